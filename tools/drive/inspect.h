#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

/// What the driver and the scenario tests can see of a scene.
namespace devava::inspect {

/// The active objects of the scene, kept ones included, in tree order.
std::vector<Handle<Object>> ActiveObjects();

/// The middle of its rectangle, on the screen.
Vec2 CentreOf(const Object& object);
/// What its text or input field holds.
std::optional<std::string> TextOf(const Object& object);
/// The name of its sprite or texture; empty when it shows none.
std::optional<std::string> SpriteOf(const Object& object);
std::optional<bool> IsInteractable(const Object& object);

/// The record that "get" and "tree" answer with.
nlohmann::ordered_json Record(const Object& object);

}  // namespace devava::inspect
