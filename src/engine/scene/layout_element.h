#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace devava {

/// A fault in a layout. The text reads "file:line: reason".
class LayoutError : public std::runtime_error {
 public:
  LayoutError(std::string_view where, std::string_view reason)
      : std::runtime_error(std::string(where) + ": " + std::string(reason)) {}
};

/// One XML element of a layout.
struct LayoutElement {
  struct Attribute {
    std::string name;
    std::string value;
    /// "file:line"
    std::string where;
  };

  std::string tag;
  std::string where;
  std::vector<Attribute> attributes;
  std::vector<LayoutElement> children;

  /// Null when it is not there.
  const std::string* Find(std::string_view attribute) const;
};

/// Reads the root element of an XML text; `file` names it in errors. Throws `LayoutError`.
LayoutElement ParseXml(std::string_view xml, std::string_view file);

}  // namespace devava
