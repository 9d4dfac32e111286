#include "tests/support/text_fit.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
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
    const Rect& shown = holder.shownText;
    const Insets past{holder.area.min.x - shown.min.x, holder.area.min.y - shown.min.y, shown.max.x - holder.area.max.x,
                      shown.max.y - holder.area.max.y};
    if (std::max({past.left, past.bottom, past.right, past.top}) <= kTolerance) continue;
    const std::string path = object->Path();
    findings.push_back(fmt::format("\"{}\" ({}) runs past {} by {:.0f} left, {:.0f} below, {:.0f} right, {:.0f} above",
                                   text->ShownText(), path, holder.object ? holder.object->Path() : "the screen",
                                   std::max(past.left, 0.0f), std::max(past.bottom, 0.0f), std::max(past.right, 0.0f),
                                   std::max(past.top, 0.0f)));
  }
  return findings;
}

}  // namespace devava
