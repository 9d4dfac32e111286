/*
 * Works XML layouts into blueprints by laying elements over each other. Load returns a known
 * layout or reads its file and passes it to Define, which resolves and stores it. Resolving an
 * object copies its template, then lays over its styles, its own attributes and its inner
 * elements, so what is written closest to the object wins. Templates and styles can refer to
 * further ones, and the shared set of open names stops such a chain when it comes back to itself.
 */
#include "engine/scene/layout_library.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/placement_attributes.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

fs::path FileOf(std::string_view folder, std::string_view path) {
  return Folders::Assets() / folder / (std::string(path) + ".xml");
}

std::vector<std::string> PathsIn(std::string_view folder) {
  std::vector<std::string> paths;
  const fs::path root = Folders::Assets() / folder;
  // With an error code given, a missing folder yields an empty list instead of an exception.
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(root, absent)) {
    // A file at ui/button.xml below the folder becomes the path "ui/button".
    if (entry.path().extension() == ".xml") paths.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  // Directory order is unspecified, so sorting keeps the result the same from run to run.
  std::ranges::sort(paths);
  return paths;
}

LayoutElement ReadXml(std::string_view folder, std::string_view path) {
  const std::string name = fmt::format("{}/{}.xml", folder, path);
  const auto xml = files::Read(FileOf(folder, path));
  if (!xml) throw LayoutError(name, "there is no such layout");
  return ParseXml(*xml, name);
}

/// Marks a template or style as being worked in, for as long as it lives.
class Opened {
 public:
  // Throws when the name is in the set already. The destructor does not run after that throw, so
  // the entry stays with the outer Opened that made it.
  Opened(std::set<std::string>& open, std::string name, std::string_view where) : open(open), name(std::move(name)) {
    if (!open.insert(this->name).second) throw LayoutError(where, this->name + " contains itself");
  }
  ~Opened() { open.erase(name); }

 private:
  std::set<std::string>& open;
  std::string name;
};

const std::string& Required(const LayoutElement& element, std::string_view attribute) {
  const std::string* value = element.Find(attribute);
  if (!value) throw LayoutError(element.where, fmt::format("{} needs \"{}\"", element.tag, attribute));
  return *value;
}

/// A descendant, as its parent's list and its place in it.
struct Place {
  // List and iterator hold until that list is changed, so a Place is for immediate use.
  std::vector<Blueprint>* siblings;
  std::vector<Blueprint>::iterator at;
};

// Follows names downward, taking the first child that matches at each step. For "a/b" the result
// is the children of a, with the iterator at b.
Place Locate(Blueprint& object, const std::string& path, const LayoutElement& asker) {
  Place place{};
  Blueprint* parent = &object;
  for (const std::string& name : strings::Split(path, '/')) {
    place = {&parent->children, std::ranges::find(parent->children, name, &Blueprint::name)};
    if (place.at == parent->children.end()) throw LayoutError(asker.where, "there is no child \"" + path + "\"");
    parent = &*place.at;
  }
  // The list is still null when the path splits into no names at all.
  if (!place.siblings) throw LayoutError(asker.where, "the path is empty");
  return place;
}

// Takes away either every component with the given tag or one child with all below it. Removing
// something that is not there is an error.
void Remove(Blueprint& object, const LayoutElement& removal) {
  if (removal.attributes.size() != 1) throw LayoutError(removal.where, "Remove takes a path or a component");
  if (const std::string* tag = removal.Find("component")) {
    const auto matches = [&](const Blueprint::Part& part) { return part.element.tag == *tag; };
    if (!std::erase_if(object.components, matches)) throw LayoutError(removal.where, "there is no component " + *tag);
  } else {
    const Place place = Locate(object, Required(removal, "path"), removal);
    place.siblings->erase(place.at);
  }
}

// Applies what the element itself says about the object. Names that other steps read are let
// through, and unknown ones throw, so a misspelt attribute does not go unnoticed.
void ApplyObjectAttributes(Blueprint& object, const LayoutElement& element) {
  for (const LayoutElement::Attribute& attribute : element.attributes) {
    const std::string& name = attribute.name;
    const bool usedElsewhere = name == "name" || name == "style" || IsPlacementAttribute(name) ||
                               (element.tag == "Change" ? name == "path" : name == "from" || name == "before");
    ApplyAttribute(attribute, [&] {
      if (name == "active") return ParseValue(attribute.value, object.active);
      // The layer gets a value when the attribute is written; otherwise it stays as the template
      // or style left it.
      if (name == "layer") return ParseValue(attribute.value, object.layer.emplace());
      if (!usedElsewhere) throw std::invalid_argument(element.tag + " has no such attribute");
    });
  }
  ApplyPlacementAttributes(element, object.placement);
}

// Returns the first component with the element's tag, so an element adjusts what a template
// brought along instead of adding a second one. A new part starts with no attributes; the caller
// lays them over it.
Blueprint::Part& PartFor(Blueprint& object, const LayoutElement& element) {
  for (Blueprint::Part& part : object.components) {
    if (part.element.tag == element.tag) return part;
  }
  const ComponentMaker maker = ComponentRegistry::Instance().Find(element.tag);
  if (!maker) throw LayoutError(element.where, "there is no component " + element.tag);
  return object.components.emplace_back(maker, LayoutElement{.tag = element.tag, .where = element.where});
}

}  // namespace

bool LayoutLibrary::Has(std::string_view path) const {
  return layouts.contains(path) || files::Exists(FileOf("layouts", path));
}

std::vector<std::string> LayoutLibrary::AllPaths() const { return PathsIn("layouts"); }

const std::vector<Blueprint>& LayoutLibrary::Load(std::string_view path) {
  // The reference stays good while other layouts are added, since a std::map does not move its
  // entries.
  if (const auto known = layouts.find(path); known != layouts.end()) return known->second;
  return Define(path, ReadXml("layouts", path));
}

const std::vector<Blueprint>& LayoutLibrary::Define(std::string_view path, const LayoutElement& root) {
  // Must be open before Resolve runs. If A is made from B and B from A, the second attempt to
  // define A finds its name in the set and throws instead of recursing forever.
  const Opened opened(open, fmt::format("the layout {}", path), root.where);
  return layouts.emplace(path, Resolve(root)).first->second;
}

std::vector<Blueprint> LayoutLibrary::Resolve(const LayoutElement& root) {
  // Any root other than Scene is resolved as a single object; a Scene gives one blueprint per
  // child, or none.
  if (root.tag != "Scene") return {ResolveObject(root)};
  std::vector<Blueprint> roots;
  for (const LayoutElement& element : root.children) roots.push_back(ResolveObject(element));
  return roots;
}

Blueprint LayoutLibrary::ResolveObject(const LayoutElement& element) {
  if (element.tag != "Object") throw LayoutError(element.where, "an Object belongs here, not " + element.tag);
  Blueprint object;
  if (const std::string* from = element.Find("from")) {
    // A template must have exactly one root, so a scene with several is refused. Asking Has first
    // reports a missing template at the element that names it.
    if (!Has(*from) || Load(*from).size() != 1) throw LayoutError(element.where, "there is no template " + *from);
    // This is a copy, so the changes below leave the stored template as it was.
    object = Load(*from).front();
  }
  LayOver(object, element);
  // Set here and not in LayOver, because a style's "name" attribute names the style and must not
  // rename the object.
  if (const std::string* name = element.Find("name")) object.name = *name;
  return object;
}

// Styles come first so that the element's own attributes override them. Inner elements follow in
// written order, so a Change or Remove can reach a child added by an earlier Object.
void LayoutLibrary::LayOver(Blueprint& object, const LayoutElement& element) {
  ForEachStyleOf(element, "Object", [&](const LayoutElement& style) { LayOver(object, style); });
  ApplyObjectAttributes(object, element);
  for (const LayoutElement& inner : element.children) {
    if (inner.tag == "Object") {
      AddChild(object, inner);
    } else if (inner.tag == "Remove") {
      Remove(object, inner);
    } else if (inner.tag == "Change") {
      // The reference survives the call below, which alters the lists inside this child but not
      // the list that holds it.
      Blueprint& changed = *Locate(object, Required(inner, "path"), inner).at;
      LayOver(changed, inner);
      if (const std::string* name = inner.Find("name")) changed.name = *name;
    } else {
      LayOverComponent(PartFor(object, inner).element, inner);
    }
  }
}

void LayoutLibrary::AddChild(Blueprint& object, const LayoutElement& element) {
  const std::string* before = element.Find("before");
  // The path may lead deeper: before="panel/title" puts the new object among the children of
  // panel.
  const Place place = before ? Locate(object, *before, element) : Place{&object.children, object.children.end()};
  place.siblings->insert(place.at, ResolveObject(element));
}

// Merges by attribute name. If a style gives size="20" and colour="red" and the element gives
// size="30", the component ends with colour="red" and size="30".
void LayoutLibrary::LayOverComponent(LayoutElement& component, const LayoutElement& element) {
  ForEachStyleOf(element, element.tag, [&](const LayoutElement& style) {
    LayoutElement unnamed = style;
    // The style's own name would otherwise end up as an attribute of the component.
    std::erase_if(unnamed.attributes, [](const auto& attribute) { return attribute.name == "name"; });
    LayOverComponent(component, unnamed);
  });
  for (const LayoutElement::Attribute& attribute : element.attributes) {
    if (attribute.name == "style") continue;
    std::erase_if(component.attributes, [&](const auto& old) { return old.name == attribute.name; });
    component.attributes.push_back(attribute);
  }
  // Inner elements replace the earlier ones as a whole; an element without any keeps them.
  if (!element.children.empty()) component.children = element.children;
}

void LayoutLibrary::ForEachStyleOf(const LayoutElement& element, std::string_view tag,
                                   const std::function<void(const LayoutElement&)>& apply) {
  const std::string* names = element.Find("style");
  if (!names) return;
  // Applied in written order, so with style="big red" the second wins where both set the same
  // attribute.
  for (const std::string& name : strings::Words(*names)) {
    const std::string title = fmt::format("{} style \"{}\"", tag, name);
    const LayoutElement* style = FindStyle(tag, name);
    if (!style) throw LayoutError(element.where, "there is no " + title);
    // Stays open while the style is applied, which includes the styles it names in turn. It closes
    // before the next word, so naming one style twice in a row is no error.
    const Opened opened(open, "the " + title, element.where);
    apply(*style);
  }
}

const LayoutElement* LayoutLibrary::FindStyle(std::string_view tag, std::string_view name) {
  // The packaged sheets are read on the first look-up; later ones go straight to the table.
  if (!std::exchange(stylesRead, true)) {
    for (const std::string& path : PathsIn("styles")) AddStyles(ReadXml("styles", path));
  }
  const auto found = styles.find({std::string(tag), std::string(name)});
  return found == styles.end() ? nullptr : &found->second;
}

void LayoutLibrary::AddStyles(const LayoutElement& styleSheet) {
  for (const LayoutElement& style : styleSheet.children) {
    const std::string& name = Required(style, "name");
    if (style.tag == "Colour") Required(style, "value");
    // The key is tag and name together, so a Text and an Image may each have a style called "big".
    if (!styles.emplace(std::pair(style.tag, name), style).second) {
      throw LayoutError(style.where, fmt::format("there is a {} style \"{}\" already", style.tag, name));
    }
  }
}

// Shared colours live in the style table under the tag "Colour", and AddStyles has made sure that
// each has a value.
const std::string* LayoutLibrary::FindColour(std::string_view name) {
  const LayoutElement* colour = FindStyle("Colour", name);
  return colour ? colour->Find("value") : nullptr;
}

}  // namespace devava
