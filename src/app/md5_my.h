#pragma once

#include <string>
#include <string_view>

namespace devava::MD5_MY {

/// The digest as 32 lower-case hexadecimal digits; empty, and logged, when it cannot be computed.
std::string Md5string(std::string_view text);

}  // namespace devava::MD5_MY
