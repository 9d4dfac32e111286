/*
 * Reduces an XHTML page to a flat list of text blocks, in document order, by querying its parsed
 * tree.
 */
#include "platform/local/page_text.h"

#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace devava::platform {
namespace {

std::string TextOf(pugi::xml_node element) {
  std::string text;
  for (const pugi::xpath_node& run : element.select_nodes(".//text()")) text += run.node().value();
  // Splitting into words and joining them again turns line breaks and indentation into single
  // spaces.
  return fmt::to_string(fmt::join(strings::Words(text), " "));
}

}  // namespace

PageText ReadPageText(std::string_view html) {
  pugi::xml_document page;
  // parse_ws_pcdata keeps text that is only white space; without it "<b>One</b> <i>two</i>" would
  // read "Onetwo".
  if (!page.load_buffer(html.data(), html.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
    return {.blocks = {{"p", std::string(html)}}};
  }
  PageText text{.rightToLeft = std::string_view(page.document_element().attribute("dir").value()) == "rtl"};
  for (const pugi::xpath_node& match : page.select_nodes("//body//*[self::h1 or self::h2 or self::p or self::li]")) {
    const std::string element = match.node().name();
    const std::string words = TextOf(match.node());
    text.blocks.push_back(element == "li" ? PageBlock{"p", "• " + words} : PageBlock{element, words});
  }
  return text;
}

}  // namespace devava::platform
