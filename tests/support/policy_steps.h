#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace devava {

/// The text of a heading, paragraph or item of a policy page ("privacy" or "terms"), counted from 0 as the in-app view
/// shows them, in the page that the game opens for the language of its texts.
std::string PolicyPageText(std::string_view page, size_t block);

}  // namespace devava
