/*
 * Turns blueprints into objects in passes: BuildTree creates the objects and components, Configure
 * sets their values, and then the checks run. The list of parts, in creation order, ties each
 * component to its layout element and, by index, to its described properties. The roots stay
 * inactive throughout, and Build activates them at the end. If a value or a check fails, the roots
 * are destroyed and the error goes on to the caller.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/world.h"

namespace devava {
namespace {

// The element points into the blueprint, which must therefore stay in place until the checks have
// run.
struct BuiltPart {
  Handle<Component> component;
  const LayoutElement* element;
};

Handle<Object> BuildTree(const Blueprint& blueprint, Handle<Object> parent, bool isRoot,
                         std::vector<BuiltPart>& parts) {
  const Handle<Object> object = Object::Create(blueprint.name, parent);
  // A root is held back whatever its blueprint says, and Build reads that flag later. A child
  // takes its own flag at once.
  object->SetActive(!isRoot && blueprint.active);
  // Parents are finished before their children, so the layer read here is settled: below an object
  // on layer 3, a child without one gets 3. A root without one gets 0.
  object->layer = blueprint.layer.value_or(isRoot ? 0 : parent->layer);
  object->SetPlacement(blueprint.placement);
  for (const Blueprint::Part& part : blueprint.components) parts.push_back({object->Add(part.maker), &part.element});
  for (const Blueprint& child : blueprint.children) BuildTree(child, object, false, parts);
  return object;
}

void Configure(Component& component, const LayoutElement& element, Properties& properties) {
  // Must come first, as it fills the list of properties that the attributes are looked up in.
  component.Describe(properties);
  for (const LayoutElement::Attribute& attribute : element.attributes) {
    ApplyAttribute(attribute, [&] {
      // Handled apart from the described properties, so any component accepts it without naming it
      // in Describe.
      if (attribute.name == "enabled") {
        bool enabled = true;
        ParseValue(attribute.value, enabled);
        return component.SetEnabled(enabled);
      }
      const auto property = std::ranges::find(properties.values, attribute.name, &Properties::Property::name);
      if (property == properties.values.end()) throw std::invalid_argument(element.tag + " has no such attribute");
      property->parse(attribute.value, *component.object);
    });
  }
  if (element.children.empty()) return;
  if (!properties.parseElements) throw LayoutError(element.children[0].where, element.tag + " takes no elements");
  properties.parseElements(element.children);
}

void At(const std::string& where, std::string_view subject, const std::function<void()>& work) {
  try {
    // A LayoutError already knows its place and passes unchanged, so the innermost place is the
    // one reported.
    work();
  } catch (const LayoutError&) {
    throw;
  } catch (const std::exception& error) {
    throw LayoutError(where, fmt::format("{}: {}", subject, error.what()));
  }
}

}  // namespace

void ApplyAttribute(const LayoutElement::Attribute& attribute, const std::function<void()>& apply) {
  try {
    apply();
  } catch (...) {
    // The bare throw raises the current exception again inside At, which then sorts it by type.
    // This works only while the catch block is running.
    At(attribute.where, fmt::format("{}=\"{}\"", attribute.name, attribute.value), [] { throw; });
  }
}

std::vector<Handle<Object>> BuildDormant(std::span<const Blueprint> blueprints, Handle<Object> parent) {
  std::vector<Handle<Object>> roots;
  std::vector<BuiltPart> parts;
  for (const Blueprint& blueprint : blueprints) roots.push_back(BuildTree(blueprint, parent, true, parts));
  try {
    // Values are set once the whole tree stands, as they may point anywhere in it, and checked once all are set.
    std::vector<Properties> described(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      const LayoutElement& element = *parts[i].element;
      At(element.where, element.tag, [&] { Configure(*parts[i].component, element, described[i]); });
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      for (const auto& check : described[i].checks) At(parts[i].element->where, parts[i].element->tag, check);
    }
  } catch (...) {
    // Destroyed at once, not at the end of the frame, so the caller gets the error with the trees
    // already gone.
    for (const Handle<Object>& root : roots) root->DestroyNow();
    throw;
  }
  return roots;
}

std::vector<Handle<Object>> Build(std::span<const Blueprint> blueprints, Handle<Object> parent) {
  const std::vector<Handle<Object>> roots = BuildDormant(blueprints, parent);
  std::vector<Handle<Object>> active;
  for (size_t i = 0; i < roots.size(); ++i) {
    // Roots and blueprints share their order, so one index serves both. A root authored inactive
    // is still returned, just not activated.
    if (blueprints[i].active) active.push_back(roots[i]);
  }
  World::Instance().ActivateTogether(active);
  return roots;
}

}  // namespace devava
