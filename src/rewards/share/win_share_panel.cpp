/*
 * Prepares the won picture for export and runs saving and sharing as routines that go through
 * overlay, composing, writing and reporting. `SetData` finds the parts and must come before
 * showing or exporting. Both routines pass through `BeginExport` and `EndExport`, which share one
 * marker of the export in hand: success clears it, failure leaves it set, and the next resume
 * event starts that export again as a retry. Disabling the panel clears the marker too, so a
 * failed export is then forgotten.
 */
#include "rewards/share/win_share_panel.h"

#include "analytics/analytic.h"
#include "app/focus_listen.h"
#include "config/player_configuration.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "pictures/other_tool.h"
#include "rewards/share/delete_shui_yin_panel.h"
#include "rewards/share/save_photo.h"
#include "rewards/win/win_scene_script.h"
#include "services/android_permission_mgr.h"

namespace devava {
namespace {

constexpr char kWatermark[] = "UITexture/Game/Win/ShareSave/FinishLogo";
constexpr int kBadgeMargin = 30;

std::string BadgeOf(int pieceCount) { return fmt::format("UITexture/FinishCount/FinishCount_{}", pieceCount); }

}  // namespace

void WinSharePanel::SetData(Handle<WinSceneScript> scene) {
  mControl = scene;
  mShowImage = Child("ShareBGImage/ShowImage");
  mSaveShareIng = Child("SaveShareIng_Panel");
  const Handle<Object> buttons = Child("ShareBGImage/ButtonGroup");
  buttons->Child<ui::Button>("CloseButton")->onClick.Set(this, [this] { ShowPanel(false); });
  mSaveButton = buttons->Child<ui::Button>("SaveButton");
  mSaveButton->onClick.Set(this, [this] { StartSave(Attempt::ByPlayer); });
  mShareButton = buttons->Child<ui::Button>("ShareButton");
  mShareButton->onClick.Set(this, [this] { StartShare(Attempt::ByPlayer); });
  if (const auto focus = FocusListen::Instance()) focus->onEvent_Resume.Add(this, [this] { ReDoSaveOrShare(); });
  // Needs `mShowImage`, which is looked up above; `GetPuzzleImage` at the end likewise needs the
  // two export buttons.
  SetUpWatermark();

  if (const auto won = GameConfiguration::Instance().GetNowPlayGameInfo()) {
    sid = won->puzzleName;
    pieceCount = PiecesCountExtension::GetPieceAllCount(won->piecesCount);
    const auto badge = mShowImage->Child<ui::Image>("FinishCount");
    badge->sprite = resources::LoadSprite(BadgeOf(pieceCount));
    badge->SetNativeSize();
  }
  GetPuzzleImage();
}

// The layout keeps the remove button hidden, so as the game stands every export carries the watermark.
void WinSharePanel::SetUpWatermark() {
  const auto dialog = Child<DeleteShuiYinPanel>("DeleteShuiYinPanel");
  const auto remove = mShowImage->Child<ui::Button>("ShuiYin/CancelShuiYin");
  remove->onClick.Set(this, [dialog] { dialog->ShowPanel(true); });
  // Both cached exports may have been composed with the watermark, so they are dropped and the
  // next save or share composes a new one.
  const auto removed = [this] {
    mHaveShuiYin = false;
    mNeedSave = mNeedShare = nullptr;
    mShowImage->Child("ShuiYin")->SetActive(false);
  };
  dialog->SetData({this, removed}, {this, [remove] { remove->object->SetActive(true); }});
}

void WinSharePanel::GetPuzzleImage() {
  const PuzzleInfoPtr puzzle = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
  // The 1024 picture is tried first, and the 2048 one only if that gave nothing. Once `source` is
  // set, later calls skip the loading and just refresh the preview and the buttons.
  for (const auto type : {PuzzleImageType::PuzzleImage_1024, PuzzleImageType::PuzzleImage_2048}) {
    if (source || !puzzle) break;
    puzzle->GetImageOneTime("WinSceneScript GetPuzzleImage", type, false);
    source = puzzle->puzzleImage.Copy();
  }
  const auto preview = mShowImage->Get<ui::RawImage>();
  preview->texture = source;
  if (source) preview->color = kWhite;
  mSaveButton->interactable = mShareButton->interactable = static_cast<bool>(source);
}

Texture WinSharePanel::GetSaveImage(Texture& cached) {
  if (cached) return cached;
  constexpr int side = SavePhoto::kSide;
  std::vector<MergeTextureData> stamps;
  if (mHaveShuiYin) {
    const Texture logo = resources::LoadTexture(kWatermark);
    // The offsets push the logo into the corner: one of 200 by 100 lands at 824, 924, so its far
    // edges meet the picture's at 1024.
    stamps.push_back({side - logo.Width(), side - logo.Height(), logo});
  }
  stamps.push_back({kBadgeMargin, kBadgeMargin, resources::LoadTexture(BadgeOf(pieceCount))});
  cached = OtherTool::MergeTexture2D(OtherTool::ResizeTexture2D(source, side, side).Copy(), stamps);
  return cached;
}

void WinSharePanel::ShowPanel(bool show) {
  const auto group = Get<ui::CanvasGroup>();
  // Stops a fade-out still running, which would otherwise work against the new fade and switch the
  // panel off at its end.
  tween::KillAll(group);
  if (!show) {
    tween::Fade(group, 0, 0.5f).OnComplete(this, [this] { ShowPanel_Immediately(false); });
    return;
  }
  ShowPanel_Immediately(true);
  // The picture may have arrived since the scene woke.
  GetPuzzleImage();
  PlayerConfiguration::Instance().GameWinShareRedPoint_1_3_8.Set(0);
  Analytic::Win_SharePhotoPanel_PV(sid);
  tween::Fade(group, 1, 0.25f);
}

void WinSharePanel::OnDisable() {
  mlastDoSaveOrShare = LastDoSaveOrShare::NoThing;
  // The panel can be disabled before `SetData` has found the overlay.
  if (mSaveShareIng) mSaveShareIng->SetActive(false);
}

void WinSharePanel::StartSave(Attempt attempt) {
  // A new press or a retry replaces the save still running, so two saves do not overlap.
  DoSave_Cor.Stop();
  DoSave_Cor = StartRoutine(DoSave(attempt));
}

void WinSharePanel::StartShare(Attempt attempt) {
  DoShare_Cor.Stop();
  DoShare_Cor = StartRoutine(DoShare(attempt));
}

Routine WinSharePanel::DoSave(Attempt attempt) {
  const bool byPlayer = attempt == Attempt::ByPlayer;
  if (byPlayer) Analytic::Win_SavePhoto(1, pieceCount, sid);
  const std::string name = BeginExport(LastDoSaveOrShare::DoSave, "DevavaSave");
  mSaveButton->interactable = false;
  // The composing and writing below run without a pause, so a frame is let through first for the
  // overlay to appear.
  co_await NextFrame();
  mSaveButton->interactable = true;

  const bool saved = SavePhoto::SavePhoto_1024(GetSaveImage(mNeedSave), true, name);
  if (saved) {
    co_await Seconds(1);
    mSaveShareIng->SetActive(false);
    mControl->ShowToast(Localised("SaveAndShare_Save_Successed", "Picture saved"));
  }
  if (byPlayer) co_await Seconds(0.25f);
  if (saved && byPlayer) Analytic::Win_SavePhoto_Success();
  EndExport(saved, attempt);
}

Routine WinSharePanel::DoShare(Attempt attempt) {
  const bool byPlayer = attempt == Attempt::ByPlayer;
  if (byPlayer) Analytic::Win_SharePhoto(1, pieceCount, sid);
  const std::string name = BeginExport(LastDoSaveOrShare::DoShare, "DevavaShare");
  co_await NextFrame();

  const bool saved = SavePhoto::SavePhoto_1024(GetSaveImage(mNeedShare), true, name);
  if (saved) {
    mControl->HideToast();
    co_await Seconds(0.5f);
  }
  // A share by the player thus waits 0.5 + 0.5 = 1 second after the writing, a retry 0.5; after a
  // failure the waits are 0.5 and none.
  if (byPlayer) co_await Seconds(0.5f);
  if (saved && byPlayer) Analytic::Win_Share_Photo_Success();
  if (saved) Shareimage::SharePhoto(name);
  EndExport(saved, attempt);
}

std::string WinSharePanel::BeginExport(LastDoSaveOrShare kind, std::string_view prefix) {
  mlastDoSaveOrShare = kind;
  mSaveShareIng->SetActive(true);
  return fmt::format("{}{}", prefix, Clock::Now().Format("yyyyMMddHHmmss"));
}

void WinSharePanel::EndExport(bool saved, Attempt attempt) {
  mSaveShareIng->SetActive(false);
  if (saved) {
    mlastDoSaveOrShare = LastDoSaveOrShare::NoThing;
    return;
  }
  if (attempt == Attempt::ByPlayer) AndroidPermissionMgr::Instance().GetAll({AndroidPermissionMgr::kWriteStorage});
  // `std::exchange` gives the earlier value: the first failure sets the flag without a toast, and
  // a later one, such as a failed retry, shows it. Nothing in this class sets the flag back.
  if (std::exchange(mDenyToBtn, true)) {
    mControl->ShowToast(Localised("SaveAndShare_Save_PermissionDenied", "Permission Denied!"));
  }
}

void WinSharePanel::ReDoSaveOrShare() {
  if (mlastDoSaveOrShare == LastDoSaveOrShare::DoShare) StartShare(Attempt::Retry);
  if (mlastDoSaveOrShare == LastDoSaveOrShare::DoSave) StartSave(Attempt::Retry);
  // The marker is used up here, after the two tests that read it.
  mlastDoSaveOrShare = LastDoSaveOrShare::NoThing;
}

}  // namespace devava
