/*
 * Wraps the engine's digest so that a standard exception is logged and becomes an empty result.
 */
#include "app/md5_my.h"

#include "app/debug_my.h"
#include "engine/core/md5.h"

namespace devava::MD5_MY {

std::string Md5string(std::string_view text) {
  try {
    return Md5(text);
  } catch (const std::exception& error) {
    DeBug_My::LogError("MD5_MY.Md5string: the digest could not be made: {}", error.what());
    return {};
  }
}

}  // namespace devava::MD5_MY
