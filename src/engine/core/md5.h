#pragma once

#include <string>
#include <string_view>

namespace devava {

/// The digest as 32 lower-case hexadecimal digits. Throws `std::runtime_error` where the system forbids MD5.
std::string Md5(std::string_view bytes);

}  // namespace devava
