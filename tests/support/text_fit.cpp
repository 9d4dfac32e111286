#include "tests/support/text_fit.h"

#include <optional>

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/may_overlap.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tools/drive/inspect.h"

namespace devava {
namespace {

/// Less than this past an edge is rounding, or a glyph's side bearing.
constexpr float kTolerance = 2;

/// Drawn at all: neither faded to nothing by itself nor by a group above it.
bool IsVisible(const Object& object, const ui::Graphic& graphic) {
  if (!graphic.IsRunning() || graphic.color.a <= 0.01f || !object.WorldTransform().IsInvertible()) return false;
  for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
    const auto group = above->Get<ui::CanvasGroup>();
    if (group && group->IsRunning() && group->alpha <= 0.01f) return false;
  }
  return true;
}

/// A drawn picture or box, not a hairline, that has the middle of the text's rectangle inside it. A label set beside
/// its icon, or below a bar that it names, is held by what holds them both.
bool Holds(const Object& object, Vec2 textCentre) {
  const auto image = object.Get<ui::Image>();
  if (!image || !image->IsRunning() || image->color.a <= 0.01f) return false;
  const Rect area = object.WorldBounds();
  return std::min(area.Width(), area.Height()) > 8 && area.Contains(textCentre);
}

struct Holder {
  Handle<Object> object;
  Rect area;
  /// What the clips above the text leave of it.
  Rect shownText;
};

Holder HolderOf(const Object& text, const Rect& drawn) {
  Holder holder{nullptr, Screen::Bounds(), drawn};
  Rect clipAboveHolder{{-1e9f, -1e9f}, {1e9f, 1e9f}};
  for (Handle<Object> above = text.Parent(); above; above = above->Parent()) {
    if (const auto clip = above->Get<ui::RectClip>(); clip && clip->IsRunning()) {
      holder.shownText = holder.shownText.Intersection(clip->Area());
      if (holder.object) clipAboveHolder = clipAboveHolder.Intersection(clip->Area());
    }
    if (!holder.object && Holds(*above, text.WorldBounds().Centre())) {
      holder.object = above;
      holder.area = above->WorldBounds();
    }
  }
  if (holder.object) holder.area = holder.area.Intersection(clipAboveHolder);
  return holder;
}

/// What the clips above the object leave of a rectangle of its.
Rect ShownOf(const Object& object, Rect area) {
  for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
    if (const auto clip = above->Get<ui::RectClip>(); clip && clip->IsRunning()) area = area.Intersection(clip->Area());
  }
  return area;
}

/// How far the rectangle runs past each edge of the other one, none where it stays inside.
Insets Past(const Rect& shown, const Rect& holder) {
  return {std::max(holder.min.x - shown.min.x, 0.0f), std::max(holder.min.y - shown.min.y, 0.0f),
          std::max(shown.max.x - holder.max.x, 0.0f), std::max(shown.max.y - holder.max.y, 0.0f)};
}

std::string DescribePast(const Insets& past) {
  return fmt::format("{:.0f} left, {:.0f} below, {:.0f} right, {:.0f} above", past.left, past.bottom, past.right,
                     past.top);
}

bool RunsPast(const Insets& past) { return std::max({past.left, past.bottom, past.right, past.top}) > kTolerance; }

Handle<ui::Text> VisibleText(const Object& object) {
  const auto text = object.Get<ui::Text>();
  return text && !text->ShownText().empty() && IsVisible(object, *text) ? text : nullptr;
}

/// The shared glow and sparkle, which fade out well inside their rectangles and may spill past what they light up, as a
/// flash over the whole board does.
bool IsSoftLight(const ui::Graphic& graphic) {
  std::string name;
  if (const auto* image = dynamic_cast<const ui::Image*>(&graphic); image && image->sprite) name = image->sprite.name;
  if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic); raw && raw->texture) name = raw->texture.Name();
  return name == "Common/Glow" || name == "Common/Sparkle";
}

/// The rectangle round all that the object and what lies below it draw, on the screen; none when they draw nothing. A
/// clear hit area larger than its icon, or a text's rectangle wider than its words, does not count.
std::optional<Rect> DrawnExtent(const Object& object) {
  std::optional<Rect> extent;
  const auto add = [&](const Rect& area) {
    extent = extent ? Rect{glm::min(extent->min, area.min), glm::max(extent->max, area.max)} : area;
  };
  for (const Handle<ui::Graphic>& graphic : object.GetAll<ui::Graphic>()) {
    if (!IsVisible(object, *graphic) || IsSoftLight(*graphic)) continue;
    if (!dynamic_cast<ui::Text*>(graphic.Pointer())) {
      add(object.WorldBounds());
    } else if (const auto text = VisibleText(object); text && !text->DrawnRect().IsEmpty()) {
      add(object.WorldTransform().Bounds(text->DrawnRect()));
    }
  }
  for (const Handle<Object>& child : object.Children()) {
    if (!child->IsActive() || !child->WorldTransform().IsInvertible()) continue;
    if (const std::optional<Rect> below = DrawnExtent(*child)) add(*below);
  }
  return extent;
}

bool DrawsSomething(const Object& object) { return DrawnExtent(object).has_value(); }

/// What a control shows of itself: its own rectangle where it draws one, or else what lies below it draws, as an icon
/// on a clear hit area.
std::optional<Rect> FaceOf(const Object& object) {
  for (const Handle<ui::Graphic>& graphic : object.GetAll<ui::Graphic>()) {
    if (IsVisible(object, *graphic) && !IsSoftLight(*graphic) && !dynamic_cast<ui::Text*>(graphic.Pointer())) {
      return object.WorldBounds();
    }
  }
  return DrawnExtent(object);
}

/// The first text shown on the object or below it, to name a button by.
std::string LabelOf(const Object& object) {
  if (const auto text = VisibleText(object)) return text->ShownText();
  for (const Handle<Object>& child : object.Children()) {
    if (!child->IsActive()) continue;
    if (std::string label = LabelOf(*child); !label.empty()) return label;
  }
  return "";
}

bool CoversTheScreen(const Rect& area) {
  const Rect screen = Screen::Bounds();
  return area.min.x <= screen.min.x + kTolerance && area.min.y <= screen.min.y + kTolerance &&
         area.max.x >= screen.max.x - kTolerance && area.max.y >= screen.max.y - kTolerance;
}

/// A translucent picture or box over the whole screen, which dims what lies behind a dialog.
bool IsScrim(const Object& object) {
  const auto image = object.Get<ui::Image>();
  return image && IsVisible(object, *image) && image->color.a < 0.95f && object.GetInParents<ui::Canvas>() &&
         CoversTheScreen(object.WorldBounds());
}

/// The object that holds a dialog: its scrim, or the parent of a scrim that holds nothing.
bool IsDialog(const Object& object) {
  if (IsScrim(object)) return true;
  for (const Handle<Object>& child : object.Children()) {
    if (child->IsActive() && child->Children().empty() && IsScrim(*child)) return true;
  }
  return false;
}

/// In canvas units, at least this wide and high is a card that holds parts, not a part.
constexpr float kCardSide = 300;

struct Part {
  Handle<Object> object;
  Rect area;
};

struct DialogParts {
  std::vector<Part> parts;
  std::vector<Part> cards;
};

/// Holds a control below it: a panel that takes taps so that they go no further, not a button.
bool HoldsControls(const Object& object) {
  return std::ranges::any_of(object.Children(), [](const Handle<Object>& child) {
    const auto control = child->Get<ui::Control>();
    return child->IsActive() && ((control && control->IsRunning()) || HoldsControls(*child));
  });
}

bool HoldsSomething(const Object& object) {
  return std::ranges::any_of(object.Children(),
                             [](const Handle<Object>& child) { return child->IsActive() && DrawsSomething(*child); });
}

/// At least this wide and high, in canvas units.
bool IsLarge(const Object& object) {
  const auto canvas = object.GetInParents<ui::Canvas>();
  const Vec2 size = object.WorldBounds().Size() / (canvas ? canvas->ScaleFactor() : 1.0f);
  return std::min(size.x, size.y) >= kCardSide;
}

/// Sorts the object into the dialog's parts and cards, and goes on below a card or what is no part itself. A button, a
/// text, a photo or a pill is one part with all that it holds. A plain box that holds nothing, art (a sprite that is
/// not sliced to stretch: a glow, a ribbon, a wheel's rim) and a backdrop over the whole screen are none.
void Gather(const Handle<Object>& handle, DialogParts& dialog) {
  const Object& object = *handle;
  if (!object.IsActive() || !object.WorldTransform().IsInvertible() || object.Get<ui::MayOverlap>() ||
      IsDialog(object)) {
    return;
  }
  const Rect area = ShownOf(object, object.WorldBounds());
  const auto part = [&](Rect shown) {
    if (!shown.IsEmpty() && !CoversTheScreen(shown)) dialog.parts.push_back({handle, shown});
  };
  const auto control = object.Get<ui::Control>();
  if (control && control->IsRunning() && !HoldsControls(object)) {
    if (const std::optional<Rect> drawn = FaceOf(object)) part(ShownOf(object, *drawn));
    return;
  }
  if (const auto text = VisibleText(object)) {
    const Rect drawn = text->DrawnRect();
    if (!drawn.IsEmpty()) part(ShownOf(object, object.WorldTransform().Bounds(drawn)));
    return;
  }
  if (const auto picture = object.Get<ui::RawImage>(); picture && IsVisible(object, *picture) && picture->texture) {
    if (!CoversTheScreen(object.WorldBounds())) {
      part(area);
      return;
    }
  }
  const auto image = object.Get<ui::Image>();
  if (image && IsVisible(object, *image) && (!image->sprite || image->border != Insets{})) {
    if (IsLarge(object)) {
      // A translucent one veils what lies under it.
      if (image->color.a >= 0.95f && !area.IsEmpty()) dialog.cards.push_back({handle, area});
    } else if (HoldsSomething(object)) {
      part(area);
      return;
    }
  }
  for (const Handle<Object>& child : object.Children()) Gather(child, dialog);
}

/// The banner ad's strip along the bottom, and where its canvas stands in the draw order.
struct AdStrip {
  Rect area{{0, 0}, {0, 0}};
  int order = -1;
};

std::optional<AdStrip> FindAdStrip(const std::vector<ui::Canvas*>& canvases) {
  const auto canvas = FindInScene<ui::Canvas>("AdBanner");
  if (!canvas || !canvas->IsRunning()) return std::nullopt;
  std::optional<AdStrip> strip;
  for (const Handle<ui::Image>& image : canvas->object->GetAllInDescendants<ui::Image>()) {
    if (!image->IsRunning() || !IsVisible(*image->object, *image)) continue;
    const Rect area = image->object->WorldBounds();
    if (!strip) strip = AdStrip{area, -1};
    strip->area = {glm::min(strip->area.min, area.min), glm::max(strip->area.max, area.max)};
  }
  if (strip) strip->order = static_cast<int>(std::ranges::find(canvases, canvas.Pointer()) - canvases.begin());
  return strip;
}

int DrawOrderOf(const Object& object, const std::vector<ui::Canvas*>& canvases) {
  const auto canvas = object.GetInParents<ui::Canvas>();
  return static_cast<int>(std::ranges::find(canvases, canvas.Pointer()) - canvases.begin());
}

/// Leaves out how far the object runs off along the way that a scroll view that holds it scrolls: it scrolls in from
/// there, as the next card of a strip does.
Insets ScrolledAway(const Object& object, Insets past) {
  for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
    const auto view = above->Get<ui::ScrollView>();
    if (!view || !view->IsRunning() || !view->content) continue;
    bool inContent = false;
    for (const Object* up = &object; up && up != above.Pointer(); up = up->Parent().Pointer()) {
      inContent = inContent || up == view->content.Pointer();
    }
    if (!inContent) continue;
    if (view->horizontal) past.left = past.right = 0;
    if (view->vertical) past.bottom = past.top = 0;
  }
  return past;
}

/// The findings of a button or card on the screen: off its edges, or drawn under the ad strip.
void JudgePlace(const std::string& what, const Object& object, const Rect& shown, const std::optional<AdStrip>& strip,
                const std::vector<ui::Canvas*>& canvases, std::vector<std::string>& findings) {
  if (!shown.Overlaps(Screen::Bounds())) return;
  if (const Insets past = ScrolledAway(object, Past(shown, Screen::Bounds())); RunsPast(past)) {
    findings.push_back(fmt::format("{} ({}) runs off the screen by {}", what, object.Path(), DescribePast(past)));
  }
  if (!strip || DrawOrderOf(object, canvases) >= strip->order) return;
  const Rect under = shown.Intersection(strip->area);
  if (under.Width() > kTolerance && under.Height() > kTolerance) {
    findings.push_back(fmt::format("{} ({}) lies under the ad strip by {:.0f}", what, object.Path(), under.Height()));
  }
}

}  // namespace

std::vector<std::string> TextsPastTheirHolders() {
  std::vector<std::string> findings;
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    const auto text = object->Get<ui::Text>();
    if (!text || text->ShownText().empty() || !IsVisible(*object, *text)) continue;
    if (!object->GetInParents<ui::Canvas>()) continue;
    const Rect local = text->DrawnRect();
    if (local.IsEmpty()) continue;
    const Rect drawn = object->WorldTransform().Bounds(local);
    const Holder holder = HolderOf(*object, drawn);
    if (holder.shownText.IsEmpty()) continue;
    const Insets past = Past(holder.shownText, holder.area);
    if (!RunsPast(past)) continue;
    findings.push_back(fmt::format("\"{}\" ({}) runs past {} by {}", text->ShownText(), object->Path(),
                                   holder.object ? holder.object->Path() : "the screen", DescribePast(past)));
  }
  return findings;
}

std::vector<std::string> PartsOffTheScreenOrOverlapping() {
  std::vector<std::string> findings;
  const std::vector<ui::Canvas*> canvases = ui::Canvas::InDrawOrder();
  const std::optional<AdStrip> strip = FindAdStrip(canvases);
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    if (!object->GetInParents<ui::Canvas>() || !object->WorldTransform().IsInvertible()) continue;
    const auto control = object->Get<ui::Control>();
    const std::optional<Rect> drawn =
        control && control->IsRunning() && !HoldsControls(*object) ? FaceOf(*object) : std::nullopt;
    if (drawn) {
      const Rect shown = ShownOf(*object, *drawn);
      // A backdrop that closes its dialog when tapped is no button to reach.
      if (!shown.IsEmpty() && !CoversTheScreen(*drawn)) {
        const std::string label = LabelOf(*object);
        JudgePlace(label.empty() ? "button" : fmt::format("button \"{}\"", label), *object, shown, strip, canvases,
                   findings);
      }
    }
    if (!IsDialog(*object)) continue;
    DialogParts dialog;
    for (const Handle<Object>& child : object->Children()) {
      if (!IsScrim(*child) || !child->Children().empty()) Gather(child, dialog);
    }
    for (const Part& card : dialog.cards) JudgePlace("card", *card.object, card.area, strip, canvases, findings);
    for (size_t first = 0; first < dialog.parts.size(); ++first) {
      for (size_t second = first + 1; second < dialog.parts.size(); ++second) {
        const Rect both = dialog.parts[first].area.Intersection(dialog.parts[second].area);
        if (both.Width() <= kTolerance || both.Height() <= kTolerance) continue;
        findings.push_back(fmt::format("{} and {} overlap by {:.0f}x{:.0f} in the dialog {}",
                                       dialog.parts[first].object->Path(), dialog.parts[second].object->Path(),
                                       both.Width(), both.Height(), object->Path()));
      }
    }
  }
  return findings;
}

}  // namespace devava
