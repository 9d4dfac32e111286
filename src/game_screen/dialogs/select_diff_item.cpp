#include "game_screen/dialogs/select_diff_item.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "i18n/language_key.h"
#include "i18n/locale_forms.h"

namespace devava {
namespace {

// Nearness is 1 in the middle, 0 at the screen's edge and negative beyond it.
constexpr float kMiddleZone = 0.6f;
constexpr float kGrowZone = 0.5f;
constexpr float kLeanZone = 0.42f;
constexpr float kOutOfSight = -0.5f;

// Measured in the design's units against half the design's width, so that a card's neighbours look alike on every
// screen, however much wider than the design it shows.
float Nearness(float offset) {
  const float nearness = 1 - std::abs(offset) / (ui::ScreenFit::Current().reference.x / 2);
  return nearness < kOutOfSight ? 0 : nearness;
}

}  // namespace

void SelectDiffItem::Describe(Properties& properties) {
  properties.Add("posdiffIn", posdiffIn);
  properties.Add("posdiffOut", posdiffOut);
  properties.Add("MaxScale", MaxScale);
  properties.Add("MinScale", MinScale);
  properties.Add("sideNear", sideNear);
  properties.Add("sideFar", sideFar);
  properties.Add("totalNear", totalNear);
  properties.Add("totalFar", totalFar);
  properties.Add("label", label);
}

void SelectDiffItem::OnWake() {
  SelectImage = Child("SelectImage");
  SelectSideImage = SelectImage->Child<ui::Image>("SideImage");
  BgImage = SelectImage->Child<ui::Image>("BGImage");
  SelectPieces = SelectImage->Child<ui::Text>("SelectPieces");
  Pieces = SelectImage->Child<ui::Text>("Pieces");
  Pieces->color = label;
}

void SelectDiffItem::SetInitData(PiecesCount size) {
  const int total = PiecesCountExtension::GetPieceAllCount(size);
  SelectPieces->SetText(std::to_string(total));
  // The word under the figure agrees with it: Russian "64 Детали" but "36 Деталей".
  Pieces->SetText(LocalisedCount(LanguageKey::Home_SelectionDifficulty_Item_Pieces, total, "Piece", "Pieces"));
}

bool SelectDiffItem::IsInTheMiddle(float offset) { return Nearness(offset) > kMiddleZone; }

void SelectDiffItem::ShowAt(float offset) {
  const float nearness = Nearness(offset);
  const float grown = std::max(0.0f, 2 * (nearness - kGrowZone));
  SelectImage->SetScale(std::lerp(MinScale, MaxScale, grown));
  SelectSideImage->color = Lerp(sideFar, sideNear, grown);
  SelectPieces->color = Lerp(totalFar, totalNear, grown);
  // The label shows only as the side image takes its colour, so no pale ghost of it stays on a passing card.
  Pieces->color = label.WithAlpha(label.a * grown);
  BgImage->SetAlpha(std::clamp(2 * nearness + 0.5f, 0.0f, 1.0f));

  const float lean =
      nearness > kLeanZone ? 2 * (1 - nearness) * posdiffOut : posdiffOut + (kLeanZone - nearness) * posdiffIn;
  SelectImage->SetAnchoredPosition({-std::copysign(lean, offset), 0});
}

}  // namespace devava
