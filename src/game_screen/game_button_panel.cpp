/*
 * Finds the top bar's parts, turns its clicks into calls on the board and the panels, and keeps
 * the tool counts on view. OnWake resolves the handles and binds the buttons, then OnStart
 * prepares the overlay and the settings panel. A click first passes a test for gestures and extra
 * touches; hints and previews then share one spending step, which takes one from the balance or
 * opens the purchase panel. While the preview sets isshowBG, the edge and hint handlers refuse.
 */
#include "game_screen/game_button_panel.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/destroy_routation_panel.h"
#include "board/pieces/piece.h"
#include "config/ledger_reasons.h"
#include "config/player_configuration.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/layout.h"
#include "game_screen/arbiter/ui_scale_manger1.h"
#include "game_screen/top_bar_sprites.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/notice.h"
#include "rewards/coins/reward_panel.h"
#include "services/ad_manager.h"
#include "ui_kit/au_to_fade.h"
#include "ui_kit/my_on_point.h"

namespace devava {
namespace {

constexpr float kRewardWaitSeconds = 5;

struct Notice {
  std::string_view key;
  std::string_view textKey;
  std::string_view wording;
};

constexpr Notice kNotices[] = {
    {GameButtonPanel::kShowIsEdge, LanguageKey::Game_NoticeText_ShowIsEdge, "Edge Pieces Only"},
    {GameButtonPanel::kShowIsNoEdge, LanguageKey::Game_NoticeText_ShowIsNoEdge, "All Pieces"},
    {GameButtonPanel::kShowNoRoutation, LanguageKey::Game_NoticeText_ShowNoRoutation, "Rotation is Off"},
};

}  // namespace

// With the stem "tip", the icon is tipImage, its badge tipTextImage, the number tipText and the
// spinner tipRetryLoad. Badge and spinner are both children of the icon, so either can show
// without the other.
void GameButtonPanel::ToolButton::Find(Handle<Object> root, const std::string& stem) {
  button = root->Child<ui::Button>(".");
  icon = root->Child<ui::Image>(stem + "Image");
  badge = icon->Child<ui::Image>(stem + "TextImage");
  count = badge->Child<ui::Text>(stem + "Text");
  spinner = icon->Child(stem + "RetryLoad");
}

void GameButtonPanel::ToolButton::ShowBalance() const {
  const int balance = GameConfiguration::Instance().GetToolData_Count(tool);
  badge->object->SetActive(true);
  // A balance of 3 gives the count picture with the number 3; at 0 the other picture is used and
  // the number is hidden.
  badge->sprite = top_bar::kBadge.When(balance <= 0);
  count->object->SetActive(balance > 0);
  if (balance <= 0) return;
  count->SetText(std::to_string(balance));
  spinner->SetActive(false);
}

void GameButtonPanel::ToolButton::HideBadge() const {
  badge->object->SetActive(false);
  spinner->SetActive(false);
}

// The scene's parts are found while all of them are still active.
void GameButtonPanel::OnWake() {
  board = InScene<DevavaPuzzleController>("DevavaController");
  arbiter = InScene<UIScaleManger1>("ScalePanel");
  rewardPanel = InScene<RewardPanel>("RewardPanel");

  const Handle<Object> row = Child("TopButton/ButtonLayOut_Group");
  backButton = row->Child<ui::Button>("backButton");
  edgeButton = row->Child<ui::Button>("edgeButton");
  edgeIcon = edgeButton->Child<ui::Image>("edgeImage");
  settingsButton = row->Child<ui::Button>("changeBGButton");
  settingsIcon = settingsButton->Child<ui::Image>("changeBGImage");
  preview.Find(row->Child("PreviewImageButton"), "Preview");
  tip.Find(row->Child("tipButton"), "tip");
  notice = Child<AuToFade>("TopButton/NoticeImage");
  adNotice = Child<AuToFade>("TopButton/ADNoticeImage");
  // Binding comes last because it uses the handles found above.
  BindButtons();
}

void GameButtonPanel::BindButtons() {
  backButton->onClick.Add(this, [this] { BackHome(); });
  preview.button->onClick.Add(this, [this] { ShowBigImage("button"); });
  edgeButton->onClick.Add(this, [this] { DealEdge(); });
  tip.button->onClick.Add(this, [this] { DealTip(); });
  settingsButton->onClick.Add(this, [this] { ShowGameSetting(true); });

  // The hint has no lasting on state, so its second picture just follows the pointer.
  const auto pointer = tip.button->Child<MyOnPoint>(".");
  pointer->enterAction = {this, [this](const PointerEvent&) { tip.icon->sprite = top_bar::kTip.When(true); }};
  pointer->exitAction = {this, [this](const PointerEvent&) { tip.icon->sprite = top_bar::kTip.When(false); }};
}

// FindPreview comes first, since a later step hides the overlay that it finds. The settings panel
// must exist before RefreshUI, as ShowBG takes from it the style that colours the bar.
void GameButtonPanel::OnStart() {
  FindPreview();
  rewardPanel->HideRewardPanel(false);
  // The theme reaches the preview's background only while that is still active.
  CreateSettings();
  RefreshUI();
  ChangeReward();
  ShowImagePanel->object->SetActive(false);
  ShowSettingRedPoint();
}

// At 0.05 s a frame, a lock of 0.4 s lasts about eight frames; after that timefade stays below
// zero and the early return skips the work.
void GameButtonPanel::OnUpdate() {
  if (timefade < 0) return;
  timefade -= Time::Delta();
  if (timefade <= 0) doFadeIng = false;
}

// The fade lock and the open preview are logged here but not tested, so handlers that depend on
// them check them on their own.
bool GameButtonPanel::UICanClick() const {
  if (!arbiter->IsPanningOrPinching() && Input::TouchCount() < 2) return true;
  DeBug_My::Log("UINotCanClick");
  DeBug_My::Log("mode:{} touches:{} isshowBG:{} doFadeIng:{}", EnumName(arbiter->jigaseInputMode), Input::TouchCount(),
                isshowBG, doFadeIng);
  return false;
}

void GameButtonPanel::SetButtonsInteractable(bool on) {
  rewardPanel->HideRewardPanel(false);
  // Enabling includes the hint button even while the preview is open; DealTip still refuses then
  // by its own check.
  for (const auto& button : {backButton, tip.button, preview.button, edgeButton, settingsButton}) {
    button->interactable = on;
  }
}

void GameButtonPanel::BackHome() {
  if (!UICanClick() || board->GetIsAlreadyWin()) return;
  board->ShowPausePanel();
  Analytic::GameBack_Click();
}

void GameButtonPanel::DealEdge() {
  if (isshowBG || !UICanClick()) return;
  // Only switching on is checked. If the board has no edge piece to offer, the filter stays off
  // and neither the notice nor the analytics event is sent.
  if (!isEdge && !board->HaveEdgeNoLock()) {
    board->AllLockMapPieceToBlink();
    return;
  }
  SetIsEdge(!isEdge);
  Analytic::Game_Edge(isEdge);
}

void GameButtonPanel::SetIsEdge(bool on) {
  // The new state is stored before Showedge runs, so a board that asks IsEdge meanwhile gets the
  // new answer. Setting the same state twice shows one notice.
  if (std::exchange(isEdge, on) != on) Showedge(on);
}

void GameButtonPanel::Showedge(bool on) {
  ShowNotices(on ? kShowIsEdge : kShowIsNoEdge);
  edgeIcon->sprite = top_bar::kEdge.When(on);
  board->Showedge(on);
}

void GameButtonPanel::DealTip() {
  // Spend must stay last in this chain: it takes a hint from the balance, and the tests before it
  // keep a refused tap free of charge.
  if (!UICanClick() || isshowBG || board->GetIsAlreadyWin() || !Spend(tip)) return;
  ChangeReward();
  board->DealTip();
}

bool GameButtonPanel::Spend(const ToolButton& tool) {
  GameConfiguration& game = GameConfiguration::Instance();
  if (game.GetToolData_Count(tool.tool) <= 0) {
    // Compares addresses, so callers have to pass the members tip or preview themselves; a copy of
    // tip would be offered previews.
    rewardPanel->ShowRewardPanel(&tool == &tip ? Game_ToolType::Tip : Game_ToolType::Preview);
    return false;
  }
  game.SetTooldata(tool.tool, -1, reasons::kUserUse);
  return true;
}

// Once the preview is paid for it costs nothing more in this scene, so its count is hidden instead
// of refreshed.
void GameButtonPanel::ChangeReward() {
  nowCanPreview ? preview.HideBadge() : preview.ShowBalance();
  tip.ShowBalance();
}

void GameButtonPanel::ShowNotices(std::string_view key) {
  // The fade starts before the lookup, which is why an unknown key still shows a notice.
  notice->StartFade(1, 0, 0.5f, 0.5f);
  const auto known = std::ranges::find(kNotices, key, &Notice::key);
  if (known == std::end(kNotices)) return;
  notice->Child<ui::Text>("NoticeText")->SetText(Localised(known->textKey, known->wording));
}

void GameButtonPanel::ShowADNoLoadNotices() {
  ShowNotice(adNotice, Localised(LanguageKey::Game_NoticeText_ShowADNoticeError, "Network error. Please try later."),
             0.5f, 1.5f);
}

void GameButtonPanel::ShowFirstRoutation(Handle<Piece> piece) {
  const auto overlay = Instantiate<DestroyRoutationPanel>("Prefabs/GameScene/FirstRoutationPanel", InScene("Canvas"));
  overlay->SetShowPieces(piece);
  const Handle<Object> hint = overlay->Child("FirstRoutation");
  const BGStyleDataPtr style =
      GameConfiguration::Instance().GetStyleData_OneStyle(PlayerConfiguration::Instance().GameBackGroundStyleID.Get());
  // Without a style, or without its texture, the hint keeps the picture that the prefab came with.
  if (style && style->TapToRoutateTexture) {
    hint->Child<ui::Image>("TextImage")->sprite = Sprite::Of(style->TapToRoutateTexture);
  }
  hint->SetPosition(piece->GetMoveRectTransform()->Position());
  KeepCaptionOffBoard(*overlay->Child("Caption"));
}

void GameButtonPanel::KeepCaptionOffBoard(Object& caption) const {
  // Below the top bar where the board leaves room for it; on a short screen, where the board reaches up to the bar,
  // over the bar, which the overlay dims and which takes no taps while it shows. Over the board it would hide the
  // row that the player is asked to tap, and a tap on it would turn the piece below it.
  const Handle<Object> grid = InScene("GridPanelParent");
  const Rect shown = caption.WorldBounds();
  // This rectangle hides the member of the same name for the rest of the method.
  const Rect board = grid->WorldBounds();
  // Only heights are compared, and edges that just touch do not count as overlap.
  if (shown.min.y >= board.max.y || shown.max.y <= board.min.y) return;
  const Rect bar = object->WorldBounds();
  // The position need not be the centre, so their difference is kept: with the position at 100,
  // the centre at 90 and the bar's centre at 200, the caption goes to 210 and its centre to 200.
  caption.SetPosition({caption.Position().x, bar.Centre().y + (caption.Position().y - shown.Centre().y)});
}

void GameButtonPanel::ReadyShowAD() { board->ReadyShowAD(); }

void GameButtonPanel::EndShowAD() { board->EndShowAD(); }

void GameButtonPanel::ADResume() {
  board->ClosePausePanel_SendPlayEvent();
  board->ReadyClosePausePanel();
}

void GameButtonPanel::ToLoad(const ToolButton& tool) {
  tool.spinner->SetActive(true);
  tool.badge->object->SetActive(false);
  // If a wait is already running, the new routine ends at once and the first one refreshes both
  // tools. A tool that joins 3 s into the wait thus gets only the remaining 2 s.
  StartRoutine(LoadRewardResult(kRewardWaitSeconds));
}

Routine GameButtonPanel::LoadRewardResult(float maxSeconds) {
  if (std::exchange(loadingReward, true)) co_return;
  // Unscaled time lets the limit run out even when the game's own clock is slowed or stopped.
  const double end = Time::UnscaledNow() + maxSeconds;
  co_await Until([end] { return ADManager::HadCachedReward() || Time::UnscaledNow() >= end; });
  // The wait ends for either reason, so the cache is asked again; an ad that arrives right at the
  // limit still counts.
  if (!ADManager::HadCachedReward()) ShowADNoLoadNotices();
  ChangeReward();
  loadingReward = false;
}

}  // namespace devava
