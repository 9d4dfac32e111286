/*
 * Parses XML with pugixml and copies it into a tree of LayoutElement values, each stamped with its
 * file and line. The reader visits nodes in document order, which lets one running newline count
 * serve the whole text.
 */
#include "engine/scene/layout_element.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace devava {
namespace {

class XmlReader {
 public:
  XmlReader(std::string_view xml, std::string_view file) : xml(xml), file(file) {}

  LayoutElement Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(Where(result.offset), result.description());
    return Convert(document.document_element());
  }

 private:
  /// Offsets only grow, so lines are counted once.
  std::string Where(ptrdiff_t offset) {
    // Resumes where the last call stopped. In "<A>" followed by a newline and "<B/>", B has offset
    // 5, so the newline at index 3 has been passed and the line is 2.
    for (; counted < std::min<ptrdiff_t>(offset, xml.size()); ++counted) line += xml[counted] == '\n';
    return fmt::format("{}:{}", file, line);
  }

  LayoutElement Convert(pugi::xml_node node) {
    LayoutElement element{.tag = node.name(), .where = Where(node.offset_debug())};
    // The parser reports text between tags as a node of its own, which has no place in a layout.
    if (node.type() != pugi::node_element) throw LayoutError(element.where, "text outside an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // pugixml accepts repeated attributes, so they are caught here, against those already
      // copied.
      if (element.Find(attribute.name())) {
        throw LayoutError(element.where, fmt::format("\"{}\" is given twice", attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child));
    return element;
  }

  // Both views borrow the caller's text, which must outlive the reader.
  std::string_view xml;
  std::string_view file;
  ptrdiff_t counted = 0;
  int line = 1;
};

}  // namespace

const std::string* LayoutElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

LayoutElement ParseXml(std::string_view xml, std::string_view file) { return XmlReader(xml, file).Read(); }

}  // namespace devava
