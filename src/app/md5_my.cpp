#include "app/md5_my.h"

#include <array>

#include <openssl/evp.h>

#include "app/debug_my.h"

namespace devava::MD5_MY {

std::string Md5string(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    DeBug_My::LogError("MD5 is not available");
    return {};
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace devava::MD5_MY
