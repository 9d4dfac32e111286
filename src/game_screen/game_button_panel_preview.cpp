// The top bar's preview overlay.
#include "analytics/analytic.h"
#include "board/devava_puzzle_controller.h"
#include "engine/anim/tween.h"
#include "game_screen/arbiter/preview_scale_manger.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/top_bar_sprites.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr float kFadeSeconds = 0.4f;

// Carries pan and zoom from one holder to the other, so that the picture stays put when the
// preview replaces the board or gives way to it.
void CopyView(const Object& from, Object& to) {
  to.SetPivot(from.Pivot());
  to.SetPosition(from.Position());
  to.SetScale(from.Scale());
}

}  // namespace

void GameButtonPanel::FindPreview() {
  ShowImagePanel = InScene<ui::Image>("ShowImagePanel");
  MovePanel = ShowImagePanel->Child("BoardRoom/BoardFit/MovePanel");
  ShowImage = MovePanel->Child<ui::RawImage>("ShowImage");
  MovePanel->Child<PreviewScaleManger>(".")->Init();
  // Asks for the picture already at start, so that it may be there by the first opening.
  GetShowTexture();
}

void GameButtonPanel::ShowBigImage(std::string_view from) {
  if (doFadeIng) return;
  // The lock is taken before the other checks, so a tap refused for a gesture or an empty balance
  // also holds the button for 0.4 s.
  doFadeIng = true;
  timefade = kFadeSeconds;
  if (!UICanClick()) return;
  if (!nowCanPreview) {
    if (!Spend(preview)) return;
    // Set before ChangeReward, which reads it to hide the badge. From a balance of 2, the first
    // opening leaves 1 and later ones take nothing.
    nowCanPreview = true;
    ChangeReward();
  }

  isshowBG = !isshowBG;
  tip.button->interactable = !isshowBG;
  preview.icon->sprite = top_bar::kPreview.When(isshowBG);
  if (isshowBG) {
    OpenPreview();
  } else {
    ClosePreview();
    Analytic::Game_Preview_Off_ByFrom(from);
  }
  Analytic::Game_Preview(isshowBG);
}

void GameButtonPanel::OpenPreview() {
  GetShowTexture();
  // Made transparent before it is activated, so that the background fades in without a flash.
  ShowImagePanel->color = kWhite.WithAlpha(0);
  ShowImagePanel->object->SetActive(true);
  tween::Fade(ShowImagePanel, 1, kFadeSeconds);
  tween::Fade(ShowImage, 1, kFadeSeconds);
  CopyView(*board->GetScalePanel(), *MovePanel);
}

void GameButtonPanel::ClosePreview() {
  tween::Fade(ShowImagePanel, 0, kFadeSeconds);
  tween::Fade(ShowImage, 0, kFadeSeconds).OnComplete(this, [this] {
    // The lock can run out a frame before the fade does, so the preview may be open again.
    if (!isshowBG) ShowImagePanel->object->SetActive(false);
  });
  // The view goes back to the board, which therefore keeps any panning and zooming done in the
  // preview.
  CopyView(*MovePanel, *board->GetScalePanel());
}

void GameButtonPanel::GetShowTexture() {
  // The board's own photo is preferred; otherwise the piece count decides which size is loaded.
  if (const Texture photo = board->GetNowPhoto()) {
    ShowImage->texture = photo;
    return;
  }
  const GameConfiguration& game = GameConfiguration::Instance();
  const PuzzleInfoPtr puzzle = game.GetOnePuzzleInfo(game.chooseMapname);
  if (!puzzle) return;
  const bool small = PiecesCountExtension::IsSmallOrEqual16_16(game.piecesCount);
  puzzle->GetImageOneTime(small ? "GameButtonPanel GetShowTexture_1024" : "GameButtonPanel GetShowTexture_2048",
                          small ? PuzzleImageType::PuzzleImage_1024 : PuzzleImageType::PuzzleImage_2048, true,
                          {this, [this, puzzle](GetNetDateType, PuzzleInfoPtr) {
                             // A load that brings no image leaves the current texture in place.
                             if (puzzle->puzzleImage) ShowImage->texture = puzzle->puzzleImage;
                           }});
}

}  // namespace devava
