#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/scene/layout_element.h"
#include "engine/scene/object.h"

namespace devava {

class Texture;
struct Material;
struct Sprite;

// How a layout spells each type. Each throws `std::invalid_argument` with the reason. A new type gets an overload
// beside its own declaration.
void ParseValue(std::string_view text, bool& value);  // true, false
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);  // \n is a line break
void ParseValue(std::string_view text, Vec2& value);         // x y, or one number for both
void ParseValue(std::string_view text, Rect& value);         // x y width height
void ParseValue(std::string_view text, Insets& value);       // left bottom right top, or one number for all
void ParseValue(std::string_view text, Color& value);   // #RRGGBB or a shared colour's name, then an optional alpha
void ParseValue(std::string_view text, Sprite& value);  // a resource path; empty for none
void ParseValue(std::string_view text, Texture& value);
void ParseValue(std::string_view text, Material& value);

/// A colour of assets/styles, by name. Throws `std::invalid_argument` for an unknown one.
Color SharedColour(std::string_view name);

/// "top-left" as "TopLeft".
std::string PascalCase(std::string_view dashed);

/// An enumerator's name, as declared or in dashed lower case.
template <class E>
requires std::is_enum_v<E>
void ParseValue(std::string_view text, E& value) {
  auto parsed = ParseEnum<E>(text);
  if (!parsed) parsed = ParseEnum<E>(PascalCase(text));
  if (!parsed) throw std::invalid_argument("no such " + TypeName(typeid(E)));
  value = *parsed;
}

/// Entries separated by commas.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string& entry : strings::Split(text, ',')) ParseValue(strings::Trim(entry), values.emplace_back());
}

/// The authored values of one component, as its `Describe` lists them: what a layout can set and a clone copies.
///
///     void Spinner::Describe(Properties& properties) {
///       properties.Add("speed", speed);                  // <Spinner speed="90"
///       properties.Add("label", label);                  //          label="../Label"/>, a handle, by child path
///       properties.AddAction("Stop", [this] { Stop(); }); // <Button onClick="Stop"/> here or anywhere below
///     }
class Properties {
 public:
  /// Gives the clone's counterpart of an object; one outside the cloned tree is its own.
  using Counterpart = std::function<Object*(Object*)>;

  struct Property {
    std::string_view name;
    void* field;
    std::function<void(std::string_view text, Object& owner)> parse;
    std::function<void(const void* sourceField, const Counterpart&)> copy;
  };

  template <class T>
  void Add(std::string_view name, T& field) {
    values.push_back({name, &field, [&field](std::string_view text, Object& owner) { Read(text, owner, field); },
                      [&field](const void* source, const Counterpart& counterpart) {
                        Copy(*static_cast<const T*>(source), counterpart, field);
                      }});
  }

  /// A field that is read from the elements inside the component's own, by `ParseElements(elements, field)`.
  template <class T>
  void AddElements(T& field) {
    parseElements = [&field](const std::vector<LayoutElement>& elements) { ParseElements(elements, field); };
    values.push_back({"", &field, nullptr,
                      [&field](const void* source, const Counterpart&) { field = *static_cast<const T*>(source); }});
  }

  /// An operation that a layout can bind to a button by name.
  void AddAction(std::string_view name, std::function<void()> action) { actions.push_back({name, std::move(action)}); }

  /// A test of what the layout has set, run once its whole tree is built. It throws with the reason.
  void AddCheck(std::function<void()> check) { checks.push_back(std::move(check)); }

  std::vector<Property> values;
  std::function<void(const std::vector<LayoutElement>&)> parseElements;
  std::vector<std::pair<std::string_view, std::function<void()>>> actions;
  std::vector<std::function<void()>> checks;

 private:
  template <class T>
  static void Read(std::string_view text, Object&, T& field) {
    ParseValue(text, field);
  }
  template <class T>
  static void Read(std::string_view text, Object& owner, Handle<T>& field) {
    field = text.empty() ? Handle<T>() : owner.Child<T>(text);
  }
  template <class T>
  static void Read(std::string_view text, Object& owner, std::vector<Handle<T>>& field) {
    field.clear();
    for (const std::string& path : strings::Split(text, ',')) field.push_back(owner.Child<T>(strings::Trim(path)));
  }

  template <class T>
  static void Copy(const T& source, const Counterpart&, T& field) {
    field = source;
  }
  template <class T>
  static void Copy(const Handle<T>& source, const Counterpart& counterpart, Handle<T>& field) {
    if constexpr (std::is_same_v<T, Object>) {
      field = counterpart(source);
    } else {
      field = source ? Object::Part<T>(counterpart(source->object)) : Handle<T>();
    }
  }
  template <class T>
  static void Copy(const std::vector<Handle<T>>& source, const Counterpart& counterpart,
                   std::vector<Handle<T>>& field) {
    field.clear();
    for (const Handle<T>& entry : source) Copy(entry, counterpart, field.emplace_back());
  }
};

/// Copies the authored values that two components have in common. `to` is of the class of `from`, or of a base of it.
void CopyAuthoredValues(Component& from, Component& to, const Properties::Counterpart& counterpart = std::identity());

/// The action of that name on the nearest component at or above `from`; empty when none offers it.
std::function<void()> FindAction(Handle<Object> from, std::string_view name);

}  // namespace devava
