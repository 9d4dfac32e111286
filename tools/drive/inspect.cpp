/*
 * Turns live scene objects into plain values and JSON. The small readers look for one kind of
 * component or another and return nothing when the object has none. Record joins their results and
 * leaves out the members they had no value for, so an absent text differs from an empty one.
 */
#include "tools/drive/inspect.h"

#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace devava::inspect {

std::vector<Handle<Object>> ActiveObjects() {
  std::vector<Handle<Object>> objects;
  for (const Handle<Object>& root : World::Instance().Roots()) {
    // An inactive root is skipped together with everything below it.
    if (root->IsActive()) std::ranges::copy(root->Descendants(), std::back_inserter(objects));
  }
  return objects;
}

Vec2 CentreOf(const Object& object) { return object.ToWorld(object.LocalRect().Centre()); }

std::optional<std::string> TextOf(const Object& object) {
  // The input field is asked first, so its content wins on an object that also has a text of its
  // own.
  if (const auto field = object.Get<ui::InputField>()) return field->GetText();
  if (const auto text = object.Get<ui::Text>()) return text->GetText();
  return std::nullopt;
}

std::optional<std::string> SpriteOf(const Object& object) {
  if (const auto image = object.Get<ui::Image>()) return image->sprite ? image->sprite.name : "";
  if (const auto image = object.Get<ui::RawImage>()) return image->texture ? image->texture.Name() : "";
  return std::nullopt;
}

std::optional<bool> IsInteractable(const Object& object) {
  if (const auto control = object.Get<ui::Control>()) return control->interactable;
  return std::nullopt;
}

Json Record(const Object& object) {
  const Vec2 centre = CentreOf(object);
  // A mirrored object has a negative scale; without abs, a width of 100 at scale -2 would be
  // reported as -200.
  const Vec2 size = glm::abs(object.Size() * object.WorldScale());
  // The point x, y is the centre, not a corner, so it can be sent back as the place to tap. The
  // sizes run along the object's own sides and do not allow for its angle.
  Json record = {{"name", object.Name()},       {"path", object.Path()},
                 {"active", object.IsActive()}, {"x", json::Float(centre.x)},
                 {"y", json::Float(centre.y)},  {"w", json::Float(size.x)},
                 {"h", json::Float(size.y)},    {"angle", json::Float(object.WorldAngle())},
                 {"components", Json::array()}, {"children", Json::array()}};
  for (const auto& component : object.OwnedComponents()) record["components"].push_back(component->ClassName());
  for (const auto& child : object.OwnedChildren()) record["children"].push_back(child->Name());
  if (const auto text = TextOf(object)) record["text"] = *text;
  if (const auto sprite = SpriteOf(object)) record["sprite"] = *sprite;
  if (const auto interactable = IsInteractable(object)) record["interactable"] = *interactable;
  return record;
}

}  // namespace devava::inspect
