#include "engine/anim/clip.h"

#include "engine/anim/tween.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace devava {
namespace {

template <class T>
struct Key {
  float time = 0;
  T value{};
  /// Of the way to this key.
  Ease ease = Ease::Linear;
};

/// "time: value [ease]"
template <class T>
Key<T> ParseKey(std::string_view text, Ease ease) {
  const size_t colon = text.find(':');
  if (colon == text.npos) throw std::invalid_argument("a key is written \"time: value\"");
  Key<T> key{.ease = ease};
  ParseValue(text.substr(0, colon), key.time);
  std::string_view value = strings::Trim(text.substr(colon + 1));
  if (const size_t blank = value.rfind(' '); blank != value.npos) {
    if (const auto own = ParseEnum<Ease>(PascalCase(value.substr(blank + 1)))) {
      key.ease = *own;
      value = strings::Trim(value.substr(0, blank));
    }
  }
  ParseValue(value, key.value);
  return key;
}

/// Flags and sprites change at their keys; everything else blends between them.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return next->value;
  const Key<T>& last = next[-1];
  if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, Sprite>) {
    if (next != keys.end()) {
      return Lerp(last.value, next->value, ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
    }
  }
  return last.value;
}

/// Reads the attributes of one <Track>, each of which is a track of the clip.
struct TrackReader {
  Clip& clip;
  std::string path;
  Ease ease = Ease::InOutSine;

  template <class T, class Target>
  void Add(const LayoutElement::Attribute& attribute, void (*set)(Target&, const T&)) {
    std::vector<Key<T>> keys;
    for (const std::string& text : strings::Split(attribute.value, ',')) keys.push_back(ParseKey<T>(text, ease));
    if (!std::ranges::is_sorted(keys, {}, &Key<T>::time)) throw std::invalid_argument("the keys are out of order");
    clip.length = std::max(clip.length, keys.back().time);
    clip.tracks.push_back({path, attribute.where, [](Object& object) { object.Child<Target>(""); },
                           [keys, set](Object& object, float time) {
                             if (const auto target = Object::Part<Target>(&object)) set(*target, Sample(keys, time));
                           }});
  }

  void Read(const LayoutElement::Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "position") {
      Add(
          attribute, +[](Object& o, const Vec2& at) { o.SetAnchoredPosition(at); });
      clip.tracks.back().across = Clip::Track::Across::X;
      return;
    }
    if (name == "scale")
      return Add(
          attribute, +[](Object& o, const Vec2& scale) { o.SetScale(scale); });
    if (name == "angle") {
      Add(
          attribute, +[](Object& o, const float& angle) { o.SetAngle(angle); });
      clip.tracks.back().across = Clip::Track::Across::Angle;
      return;
    }
    if (name == "active")
      return Add(
          attribute, +[](Object& o, const bool& on) { o.SetActive(on); });
    if (name == "color")
      return Add(
          attribute, +[](ui::Graphic& g, const Color& color) { g.color = color; });
    if (name == "sprite")
      return Add(
          attribute, +[](ui::Image& image, const Sprite& sprite) { image.sprite = sprite; });
    if (name == "alpha") {
      Add(attribute, SetAlpha);
      clip.tracks.back().check = [](Object& object) {
        if (!object.Get<ui::CanvasGroup>()) object.Child<ui::Graphic>("");
      };
    } else if (name != "path" && name != "ease") {
      throw std::invalid_argument("Track has no such attribute");
    }
  }

  static void SetAlpha(Object& object, const float& alpha) {
    if (const auto group = object.Get<ui::CanvasGroup>()) {
      group->alpha = alpha;
    } else if (const auto graphic = object.Get<ui::Graphic>()) {
      graphic->SetAlpha(alpha);
    }
  }
};

template <class T>
void ReadIfGiven(const LayoutElement& element, std::string_view name, T& value) {
  const auto attribute = std::ranges::find(element.attributes, name, &LayoutElement::Attribute::name);
  if (attribute != element.attributes.end()) ApplyAttribute(*attribute, [&] { ParseValue(attribute->value, value); });
}

void Expect(const LayoutElement& element, std::string_view tag, std::initializer_list<std::string_view> attributes) {
  if (element.tag != tag) throw LayoutError(element.where, element.tag + " does not belong here");
  for (const LayoutElement::Attribute& attribute : element.attributes) {
    if (std::ranges::count(attributes, attribute.name)) continue;
    throw LayoutError(attribute.where, fmt::format("{} has no attribute \"{}\"", tag, attribute.name));
  }
}

void ReadTracks(const LayoutElement& element, Clip& clip) {
  TrackReader reader{clip};
  ReadIfGiven(element, "path", reader.path);
  ReadIfGiven(element, "ease", reader.ease);
  for (const auto& attribute : element.attributes) ApplyAttribute(attribute, [&] { reader.Read(attribute); });
}

void ReadEvent(const LayoutElement& element, Clip& clip) {
  Expect(element, "Event", {"at", "name"});
  Clip::Cue& event = clip.events.emplace_back();
  ReadIfGiven(element, "at", event.time);
  ReadIfGiven(element, "name", event.name);
  clip.length = std::max(clip.length, event.time);
}

Clip ReadClip(const LayoutElement& element) {
  Expect(element, "Clip", {"name", "length", "loop"});
  Clip clip;
  for (const LayoutElement& inner : element.children) {
    inner.tag == "Track" ? ReadTracks(inner, clip) : ReadEvent(inner, clip);
  }
  std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
  ReadIfGiven(element, "name", clip.name);
  ReadIfGiven(element, "length", clip.length);
  ReadIfGiven(element, "loop", clip.loop);
  if (clip.loop && clip.length <= 0) throw LayoutError(element.where, "a clip that loops needs a length");
  return clip;
}

}  // namespace

void ParseElements(const std::vector<LayoutElement>& elements, Clips& clips) {
  clips.clear();
  for (const LayoutElement& element : elements) clips.push_back(std::make_shared<Clip>(ReadClip(element)));
}

}  // namespace devava
