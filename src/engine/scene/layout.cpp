/*
 * Turns a layout path or XML text into live objects: LayoutLibrary works out blueprints, Build
 * makes objects from them, and the caller gets the first root.
 */
#include "engine/scene/layout.h"

#include "engine/core/log.h"
#include "engine/scene/layout_library.h"

namespace devava {
namespace {

// A scene without any objects has no roots and gives null.
Handle<Object> FirstOf(const std::vector<Handle<Object>>& roots) { return roots.empty() ? nullptr : roots.front(); }

}  // namespace

Handle<Object> Instantiate(std::string_view path, Handle<Object> parent) {
  try {
    return FirstOf(Build(LayoutLibrary::Instance().Load(path), parent));
  } catch (const LayoutError& error) {
    // Exceptions of other types pass on to the caller.
    logging::Fault(error.what());
    return nullptr;
  }
}

Handle<Object> InstantiateXml(std::string_view xml, Handle<Object> parent) {
  // "text" takes the place of a file name in errors, as in "text:3: reason".
  return FirstOf(Build(LayoutLibrary::Instance().Resolve(ParseXml(xml, "text")), parent));
}

bool HasLayout(std::string_view path) { return LayoutLibrary::Instance().Has(path); }

std::vector<std::string> AllLayouts() { return LayoutLibrary::Instance().AllPaths(); }

void CheckLayout(std::string_view path) {
  for (const Handle<Object>& root : BuildDormant(LayoutLibrary::Instance().Load(path), nullptr)) root->DestroyNow();
}

}  // namespace devava
