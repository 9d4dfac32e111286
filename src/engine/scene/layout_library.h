#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/blueprint.h"

namespace devava {

/// Reads the packaged styles and layouts, each once, and works them into blueprints.
class LayoutLibrary : public Singleton<LayoutLibrary> {
 public:
  bool Has(std::string_view path) const;
  std::vector<std::string> AllPaths() const;

  /// A template's one root, or a scene's roots. Throws `LayoutError`.
  const std::vector<Blueprint>& Load(std::string_view path);
  std::vector<Blueprint> Resolve(const LayoutElement& root);
  /// Makes a layout known at a path that has not been loaded yet, in place of any packaged one.
  const std::vector<Blueprint>& Define(std::string_view path, const LayoutElement& root);

  /// How a shared colour is written; null for an unknown name.
  const std::string* FindColour(std::string_view name);
  /// Adds the styles of a `<Styles>` element to the packaged ones.
  void AddStyles(const LayoutElement& styleSheet);

 private:
  const LayoutElement* FindStyle(std::string_view tag, std::string_view name);
  void ForEachStyleOf(const LayoutElement& element, std::string_view tag,
                      const std::function<void(const LayoutElement&)>& apply);

  Blueprint ResolveObject(const LayoutElement& element);
  void LayOver(Blueprint& object, const LayoutElement& element);
  void LayOverComponent(LayoutElement& component, const LayoutElement& element);
  void AddChild(Blueprint& object, const LayoutElement& element);

  std::map<std::string, std::vector<Blueprint>, std::less<>> layouts;
  /// By tag and name.
  std::map<std::pair<std::string, std::string>, LayoutElement> styles;
  bool stylesRead = false;
  /// The templates and styles that are being worked in, to catch one that contains itself.
  std::set<std::string> open;
};

}  // namespace devava
