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
#include "settings/themes/theme_frame.h"
#include "tools/drive/inspect.h"
#include "ui_kit/fits_room.h"
#include "ui_kit/small_widgets.h"

namespace devava {
namespace {

/// Less than this past an edge is rounding, or a glyph's side bearing.
constexpr float kTolerance = 2;

/// Drawn at all: neither faded to nothing by itself nor by a group of its own or above it.
bool IsVisible(const Object& object, const ui::Graphic& graphic) {
  if (!graphic.IsRunning() || graphic.color.a <= 0.01f || !object.WorldTransform().IsInvertible()) return false;
  for (const Object* above = &object; above; above = above->Parent().Pointer()) {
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

/// Every cell of a list that does not scroll sideways and that runs off the screen's sides with what its list's clip
/// shows of it: a list wider than the screen, or a grid too wide for its column.
void JudgeListCells(const ui::ScrollView& view, std::vector<std::string>& findings) {
  if (view.horizontal || !view.content || !view.content->IsActive()) return;
  for (const Handle<Object>& cell : view.content->Children()) {
    if (!cell->IsActive() || !cell->WorldTransform().IsInvertible()) continue;
    const std::optional<Rect> drawn = DrawnExtent(*cell);
    if (!drawn) continue;
    const Rect shown = ShownOf(*cell, *drawn);
    if (shown.IsEmpty() || !shown.Overlaps(Screen::Bounds())) continue;
    Insets past = Past(shown, Screen::Bounds());
    past.bottom = past.top = 0;
    if (RunsPast(past)) {
      findings.push_back(fmt::format("cell ({}) of the list {} runs off the screen by {}", cell->Path(),
                                     view.object->Path(), DescribePast(past)));
    }
  }
}

/// Titles of a page, at least this size, in the top part of the screen.
constexpr float kTitleSize = 60;
constexpr float kHeaderShare = 0.25f;

/// What a dialog's card must leave in sight of the page behind it: the tab bar, and the page's title in its header.
struct Landmark {
  Handle<Object> object;
  Rect area;
  std::string what;
};

/// A card may come this share of the way over the line of a title or over a bar: a title's line is taller than its
/// letters, and a bar's shadow is none of it.
constexpr float kSpare = 0.25f;

/// A tab bar holds at least this many buttons.
constexpr int kTabs = 3;

/// An opaque bar along the bottom of the screen, from side to side, with a row of buttons.
bool IsTabBar(const Object& object) {
  const auto image = object.Get<ui::Image>();
  if (!image || !IsVisible(object, *image) || image->color.a < 0.95f) return false;
  const Rect area = object.WorldBounds();
  const Rect screen = Screen::Bounds();
  if (area.min.y > screen.min.y + kTolerance || area.min.x > screen.min.x + kTolerance ||
      area.max.x < screen.max.x - kTolerance || area.Height() >= screen.Height() / 4) {
    return false;
  }
  const auto buttons = std::ranges::count_if(object.Children(), [](const Handle<Object>& child) {
    const auto control = child->Get<ui::Control>();
    return child->IsActive() && control && control->IsRunning();
  });
  return buttons >= kTabs;
}

/// Those of the page, not of a dialog: the title of another dialog over or under this one is none.
std::vector<Landmark> PageLandmarks() {
  std::vector<Landmark> landmarks;
  const auto inDialog = [&](const Object& object) {
    for (const Object* up = &object; up; up = up->Parent().Pointer()) {
      if (IsDialog(*up)) return true;
    }
    return false;
  };
  const Rect screen = Screen::Bounds();
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    if (inDialog(*object) || !object->GetInParents<ui::Canvas>()) continue;
    if (IsTabBar(*object)) {
      landmarks.push_back({object, object->WorldBounds(), "the tab bar"});
      continue;
    }
    // A bar that dialogs keep clear of, as the game's top bar with its tools.
    if (const auto bar = object->Get<ScreenBar>(); bar && bar->IsRunning()) {
      landmarks.push_back({object, object->WorldBounds(), "a bar of the screen"});
      continue;
    }
    const auto text = VisibleText(*object);
    if (!text || text->FittedSize() < kTitleSize || object->GetInParents<ui::ScrollView>()) continue;
    const Rect drawn = ShownOf(*object, object->WorldTransform().Bounds(text->DrawnRect()));
    if (drawn.IsEmpty() || drawn.min.y < screen.max.y - screen.Height() * kHeaderShare) continue;
    landmarks.push_back({object, drawn, fmt::format("the header's title \"{}\"", text->ShownText())});
  }
  return landmarks;
}

/// A badge that lies on art covers no more than this share of the art's drawn pixels.
constexpr float kBadgeShare = 1.0f / 3;

/// The share of the art's opaque pixels that lie inside the rectangle, on the screen.
float CoveredShare(const Object& art, const ui::Image& image, const Rect& cover) {
  const Bitmap pixels = image.sprite.texture.Pixels();
  if (pixels.Width() == 0) return 0;
  const Rect uv = image.sprite.uv;
  const Rect local = art.LocalRect();
  const int x0 = static_cast<int>(uv.min.x * pixels.Width()), x1 = static_cast<int>(uv.max.x * pixels.Width());
  const int y0 = static_cast<int>(uv.min.y * pixels.Height()), y1 = static_cast<int>(uv.max.y * pixels.Height());
  int opaque = 0;
  int covered = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (pixels.Row(y)[x].a < 128) continue;
      ++opaque;
      const Vec2 share{(x + 0.5f - x0) / std::max(x1 - x0, 1), (y + 0.5f - y0) / std::max(y1 - y0, 1)};
      covered += cover.Contains(art.ToWorld(local.min + share * local.Size()));
    }
  }
  return opaque ? static_cast<float>(covered) / opaque : 0;
}

/// Art of its own colours: a sprite that is not sliced to stretch.
Handle<ui::Image> ArtOf(const Object& object) {
  const auto image = object.Get<ui::Image>();
  return image && image->sprite && image->border == Insets{} && IsVisible(object, *image) && !IsSoftLight(*image)
             ? image
             : nullptr;
}

/// A badge, a part that lies over others by design, that hides too much of the art beside it: the art shrank on a
/// short screen while the badge kept its size.
void JudgeBadge(const Object& badge, std::vector<std::string>& findings) {
  const Handle<Object> parent = badge.Parent();
  const std::optional<Rect> drawn = DrawnExtent(badge);
  if (!parent || !drawn || ArtOf(badge)) return;
  // A veil or a caption as large as a card lies over its art by design; a badge is small.
  const auto canvas = badge.GetInParents<ui::Canvas>();
  const Vec2 size = drawn->Size() / (canvas ? canvas->ScaleFactor() : 1.0f);
  if (std::max(size.x, size.y) >= kCardSide) return;
  // Its art is the smallest beside it that it lies on, not the rays or the glow behind them both.
  Handle<Object> owner;
  float ownerArea = 0;
  for (const Handle<Object>& sibling : parent->Children()) {
    if (sibling.Pointer() == &badge || !sibling->IsActive() || !sibling->WorldTransform().IsInvertible()) continue;
    const Rect area = sibling->WorldBounds();
    // A label as large as the art is a caption over it, not a badge on it.
    if (!ArtOf(*sibling) || !area.Overlaps(*drawn) ||
        drawn->Width() * drawn->Height() >= area.Width() * area.Height()) {
      continue;
    }
    if (!owner || area.Width() * area.Height() < ownerArea) {
      owner = sibling;
      ownerArea = area.Width() * area.Height();
    }
  }
  if (!owner) return;
  if (const float share = CoveredShare(*owner, *ArtOf(*owner), *drawn); share > kBadgeShare) {
    findings.push_back(
        fmt::format("badge ({}) covers {:.0f}% of its art {}", badge.Path(), share * 100, owner->Path()));
  }
}

/// Art that covers its box, cropped about its middle, shows at least this share of its width and of its height: a box
/// much taller or wider than its art loses the art's sides or its top and bottom.
constexpr float kCoverShare = 0.6f;

void JudgeCover(const Object& object, std::vector<std::string>& findings) {
  const auto art = ArtOf(object);
  if (!art || !art->cover) return;
  const Vec2 box = object.WorldBounds().Size();
  const Vec2 picture = art->sprite.size;
  if (box.x <= 0 || box.y <= 0 || picture.x <= 0 || picture.y <= 0) return;
  const float boxShape = box.x / box.y;
  const float pictureShape = picture.x / picture.y;
  const bool sides = boxShape < pictureShape;
  const float share = sides ? boxShape / pictureShape : pictureShape / boxShape;
  if (share < kCoverShare) {
    findings.push_back(fmt::format("art ({}) shows {:.0f}% of its {}, its box being too {}", object.Path(), share * 100,
                                   sides ? "width" : "height", sides ? "tall" : "wide"));
  }
}

/// Shows a theme's art in sight while at least this share of each of its areas shows.
constexpr float kArtInSight = 0.5f;
constexpr int kSamples = 24;

/// Of a board theme, each area of art that lies mostly off the screen or under what is drawn over it (the bars, the
/// tray, the board). What comes over the board too, a dialog or a panel of settings, hides the art only for a while.
void JudgeThemeArt(const ThemeFrame& frame, std::vector<std::string>& findings) {
  const Rect board = frame.BoardArea();
  const auto overBoard = [&](const Object& object, const Rect& area) {
    for (const Object* up = &object; up; up = up->Parent().Pointer()) {
      if (up->WorldBounds() == board) return false;
    }
    const Rect both = area.Intersection(board);
    return both.Width() > kTolerance && both.Height() > kTolerance;
  };
  std::vector<Rect> covers;
  bool after = false;
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    after = after || object.Pointer() == frame.object.Pointer();
    bool inFrameOrDialog = false;
    for (const Object* up = object.Pointer(); up; up = up->Parent().Pointer()) {
      inFrameOrDialog = inFrameOrDialog || up == frame.object.Pointer() || IsDialog(*up);
    }
    if (!after || inFrameOrDialog || !object->WorldTransform().IsInvertible()) continue;
    const auto image = object->Get<ui::Image>();
    if (!image || !IsVisible(*object, *image) || image->color.a < 0.9f) continue;
    if (image->sprite && image->border == Insets{}) continue;
    const Rect area = ShownOf(*object, object->WorldBounds());
    if (!area.IsEmpty() && !CoversTheScreen(area) && !overBoard(*object, area)) covers.push_back(area);
  }
  const Rect screen = Screen::Bounds();
  const std::vector<Rect> areas = frame.ArtAreas();
  for (size_t index = 0; index < areas.size(); ++index) {
    const Rect& area = areas[index];
    int seen = 0;
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        const Vec2 point = area.min + Vec2(column + 0.5f, row + 0.5f) / static_cast<float>(kSamples) * area.Size();
        seen += screen.Contains(point) &&
                std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(point); });
      }
    }
    const float share = static_cast<float>(seen) / (kSamples * kSamples);
    if (share < kArtInSight) {
      findings.push_back(fmt::format("board theme art {} of {} is out of sight, {:.0f}% hidden", index + 1,
                                     frame.object->Path(), (1 - share) * 100));
    }
  }
}

/// How much the layout that fits a short screen shrinks the text: 1 where none does, or where a part between keeps the
/// screen's own scale.
float FitScaleOf(const Object& text) {
  for (const Object* above = &text; above; above = above->Parent().Pointer()) {
    if (above->Get<KeepsScreenScale>()) return 1;
    if (const auto fit = above->Get<FitsHeight>(); fit && fit->IsRunning()) return above->Scale().y;
  }
  return 1;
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
    // Where a layout shrinks to fit a short screen, its texts are given the least size; one that its rectangle shrinks
    // below that again lacks the room that its art should have given it.
    const float scale = FitScaleOf(*object), fitted = text->FittedSize();
    if (scale < 1 && fitted < text->size - 0.5f && fitted * scale < FitsHeight::kLeastTextSize - 0.5f) {
      findings.push_back(fmt::format("\"{}\" ({}) is drawn at {:.1f}, under the least {:.0f}, where its screen shrinks",
                                     text->ShownText(), object->Path(), fitted * scale, FitsHeight::kLeastTextSize));
    }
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
    if (const auto view = object->Get<ui::ScrollView>(); view && view->IsRunning()) JudgeListCells(*view, findings);
    if (object->Get<ui::MayOverlap>()) JudgeBadge(*object, findings);
    JudgeCover(*object, findings);
    if (const auto frame = object->Get<ThemeFrame>(); frame && frame->IsRunning()) JudgeThemeArt(*frame, findings);
    if (!IsDialog(*object)) continue;
    DialogParts dialog;
    for (const Handle<Object>& child : object->Children()) {
      if (!IsScrim(*child) || !child->Children().empty()) Gather(child, dialog);
    }
    for (const Part& card : dialog.cards) JudgePlace("card", *card.object, card.area, strip, canvases, findings);
    const std::vector<Landmark> landmarks = dialog.cards.empty() ? std::vector<Landmark>{} : PageLandmarks();
    for (const Part& card : dialog.cards) {
      // A card from side to side is a page of its own, as the wheel's, not a card over the page.
      if (card.area.Width() >= Screen::Bounds().Width() - kTolerance) continue;
      for (const Landmark& landmark : landmarks) {
        const Rect both = card.area.Intersection(landmark.area);
        if (both.Width() <= kTolerance || both.Height() <= std::max(kTolerance, landmark.area.Height() * kSpare)) {
          continue;
        }
        findings.push_back(fmt::format("card ({}) covers {} ({}) by {:.0f}x{:.0f}", card.object->Path(), landmark.what,
                                       landmark.object->Path(), both.Width(), both.Height()));
      }
    }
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
