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

struct PageText {
  std::vector<PageBlock> blocks;
  /// The page says dir="rtl" on its root element, as a page in Arabic does.
  bool rightToLeft = false;
};

/// The headings, paragraphs and list items of a well-formed page's body, with white space collapsed as in a browser.
/// Any other text is one paragraph, as it stands, from left to right.
PageText ReadPageText(std::string_view html);

}  // namespace devava::platform
