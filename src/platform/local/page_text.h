#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devava::platform {

/// A heading or a paragraph of a web page.
struct PageBlock {
  /// "h1", "h2" or "p".
  std::string element;
  std::string text;

  bool operator==(const PageBlock&) const = default;
};

/// The headings, paragraphs and list items of a well-formed page's body, with white space collapsed as in a browser.
/// Any other text is one paragraph, as it stands.
std::vector<PageBlock> ReadPageText(std::string_view html);

}  // namespace devava::platform
