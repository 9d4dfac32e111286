#include "settings/themes/theme_frame.h"

#include <algorithm>

#include "engine/render/shape.h"
#include "engine/scene/properties.h"
#include "engine/storage/resources.h"

namespace devava {
namespace {

/// "Themes/Ocean/BG" -> "Themes/Ocean/Side".
std::string SidePath(std::string_view backgroundPath) {
  const size_t slash = backgroundPath.rfind('/');
  return std::string(backgroundPath.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) + "Side";
}

}  // namespace

void ThemeFrame::Describe(Properties& properties) {
  properties.Add("background", background);
  properties.Add("room", room);
  properties.Add("board", board);
  properties.Add("tray", tray);
  properties.Add("topBand", topBand);
  properties.Add("bottomBand", bottomBand);
  properties.Add("gap", gap);
  properties.Add("minSide", minSide);
}

void ThemeFrame::OnWake() {
  left = Child<ui::Image>("Left");
  right = Child<ui::Image>("Right");
  right->object->SetScale({-1, 1});
  for (const auto& image : {left, right}) image->object->SetActive(false);
}

void ThemeFrame::SetTheme(std::string_view backgroundPath) {
  const std::string path = SidePath(backgroundPath);
  side = resources::HasPicture(path) ? resources::LoadSprite(path) : Sprite{};
  for (const auto& image : {left, right}) image->sprite = side;
  besideBoard = false;
  OnLayout();
}

Rect ThemeFrame::BandOnScreen(Vec2 rows) const {
  const Texture& picture = background->texture;
  const Rect drawn = background->object->WorldBounds();
  const Rect shown = background->cover
                         ? CoveringPart(background->uv, glm::abs(background->uv.Size()) * picture.Size(), drawn.Size())
                         : background->uv;
  // Rows count down from the picture's top; its texture's coordinates run up from its bottom.
  const auto screenY = [&](float row) {
    const float v = 1 - row / static_cast<float>(picture.Height());
    return drawn.min.y + (v - shown.min.y) / shown.Height() * drawn.Height();
  };
  return {{drawn.min.x, screenY(rows.y)}, {drawn.max.x, screenY(rows.x)}};
}

void ThemeFrame::OnLayout() {
  if (!side || !background || !background->texture || !room || !board) {
    for (const auto& image : {left, right}) image->object->SetActive(false);
    besideBoard = false;
    return;
  }
  Rect roomArea = room->WorldBounds();
  // The tray rises above a banner into the room's foot, and hides what lies under it.
  if (tray && tray->IsActive()) roomArea.min.y = std::clamp(tray->WorldBounds().max.y, roomArea.min.y, roomArea.max.y);
  const Rect boardArea = board->WorldBounds();
  const float scale = object->WorldScale().y;
  const Rect top = BandOnScreen(topBand);
  const Rect bottom = BandOnScreen(bottomBand);
  // A band keeps its place while at least half of it shows between the board and the bar beyond it: the room there
  // must be tall enough, and the band must lie in it, which it does not where the picture is cropped otherwise than on
  // the design's shape, as on a wider screen.
  const auto inSight = [](const Rect& band, float low, float high) {
    return std::min(band.max.y, high) - std::max(band.min.y, low) >= band.Height() / 2;
  };
  const bool bandsShow =
      inSight(top, boardArea.max.y, roomArea.max.y) && inSight(bottom, roomArea.min.y, boardArea.min.y);
  const float sideRoom = std::min(boardArea.min.x - roomArea.min.x, roomArea.max.x - boardArea.max.x) - 2 * gap * scale;
  besideBoard = !bandsShow && sideRoom >= minSide * scale;
  for (const auto& image : {left, right}) image->object->SetActive(besideBoard);
  if (!besideBoard) return;
  const Vec2 size = Vec2(sideRoom, boardArea.Height()) / scale;
  const float offset = (boardArea.Width() / 2 + gap * scale + sideRoom / 2);
  const Vec2 middle = boardArea.Centre();
  for (const auto& [image, x] : {std::pair{left, middle.x - offset}, std::pair{right, middle.x + offset}}) {
    image->object->SetSize(size);
    image->object->SetPosition({x, middle.y});
  }
}

std::vector<Rect> ThemeFrame::ArtAreas() const {
  if (!side || !background || !background->texture) return {};
  if (besideBoard) return {left->object->WorldBounds(), right->object->WorldBounds()};
  return {BandOnScreen(topBand), BandOnScreen(bottomBand)};
}

}  // namespace devava
