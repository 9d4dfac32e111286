/*
 * Sets up the home scene and passes requests between its panels. OnWake finds the overlays and
 * wires the panels, and OnEnable then starts the routine that returns the player to the right tab,
 * which relies on those handles. Tabs and popups call back here to open dialogs, show notices or
 * refresh coins and red points, and the controller hands each call to the panel concerned or to
 * all tabs. OnDestroy releases the pictures' images when the scene goes.
 */
#include "home/home_panel_controler.h"

#include "app/debug_my.h"
#include "config/player_configuration.h"
#include "engine/input/input.h"
#include "engine/scene/layout.h"
#include "events/popups/auto_popup_windows_manger.h"
#include "game_screen/dialogs/play_puzzle_panel.h"
#include "game_screen/dialogs/selection_panel.h"
#include "game_screen/dialogs/suspension_panel.h"
#include "home/navigation/bottom_navigation.h"
#include "home/no_touch_ad_panel.h"
#include "i18n/change_language.h"
#include "model/game_configuration.h"
#include "rewards/coins/coin_panel.h"
#include "services/ad_manager.h"
#include "start/loading/loading_big.h"
#include "ui_kit/au_to_fade.h"

namespace devava {
namespace {

constexpr std::string_view kTestButtons = "Prefabs/HomeScene/TestButtonGroup";

}  // namespace

// The constructor and destructor are defined here because the header only declares the popup
// manager's type, and deleting it through the unique_ptr needs the full type.
HomePanelControler::HomePanelControler() : mPopupWindowsManger(std::make_unique<AutoPopupWindows_Manger>()) {}

HomePanelControler::~HomePanelControler() = default;

void HomePanelControler::OnWake() {
  ADManager::HiddenBanner();
  Input::SetMultiTouch(false);
  // Only the value 1 counts as a new player. While this is set, the feed's tab reports no scroll
  // depth.
  thisNewPlayer = PlayerConfiguration::Instance().ShowNewPlayer.Get() == 1;

  mLoadingSmall = Child("../LoadingSmall");
  mLoadingSmall->SetActive(false);
  mLoadingBig = Child<LoadingBig>("../LoadingBig");
  mLoadingBig->ShowLoading(false);
  ChoosePanel = Child("../ChoosePanel");
  mTotast = Child<AuToFade>("../Home_Totast");
  NoADTouchPanel = Child<NoTouchADPanel>("../NoADTouchPanel");
  mPopupWindowsManger->mHomePanelControler = this;

  // Comes after the overlays are found, as wiring hands this controller to panels that may use
  // them.
  WirePanels();
  ShowNoTouchPanel(0);
  if (GameConfiguration::Instance().HaveTestButtonGroup) Instantiate(kTestButtons, object);
}

void HomePanelControler::WirePanels() {
  const auto wire = [this]<class T>(Handle<T>& panel, std::string_view path) {
    // Paths start at the parent, because the panels lie beside this object and not under it.
    panel = object->Parent()->Child<T>(path);
    // Guarded, so that trouble in one panel does not keep the others from being wired.
    Guarded(panel, [&] { panel->SetHomePanel(this, this); });
  };
  const auto wireHidden = [&](auto& panel, std::string_view path) {
    wire(panel, path);
    panel->object->SetActive(false);
  };
  wire(mGalleryPanel, "ChoosePanel/GalleryPanel");
  wire(mCateoriesPanel, "ChoosePanel/CateoriesPanel");
  wire(mMyPuzzlesPanel, "ChoosePanel/MyPuzzlesPanel");
  wire(mPlayPuzzlePanel, "PlayPuzzlePanel");
  wire(mBottomNavigationBar, "BottomNavigationBar");
  // The bar does not switch tabs itself: its selections come back through ShowHomePanel. This
  // needs the handle that was wired just above.
  mBottomNavigationBar->SelectAction = {
      this, [this](HomeTabId tab, bool fromUser, bool sendEvent) { ShowHomePanel(tab, fromUser, sendEvent); }};
  wire(mSuspensionPanel, "ChoosePanel/SuspensionPanel");
  wire(mCoinPanel, "CoinPanel");
  wireHidden(mSelectionPanel, "SelectionPanel");
  wireHidden(mDailyPanel, "DailyPanel");
  wireHidden(mActivityPanel, "ActivityPanel");
}

void HomePanelControler::OnEnable() { StartRoutine(ShowRightPanel()); }

// The next scene needs the chosen picture, and the next visit the daily card's.
void HomePanelControler::OnDestroy() {
  // Existing() may give null, and then there is nothing to release.
  const GameConfiguration* game = GameConfiguration::Existing();
  if (!game) return;
  for (const PuzzleInfoPtr& picture : game->everyPuzzleInfo) {
    // The chosen picture is matched by its id, the daily one by being the same object.
    if (picture->PuzzleSid == game->chooseMapname || picture == game->GetDailyNearlyPuzzleinfo()) continue;
    using enum PuzzleImageType;
    for (const PuzzleImageType type : {Thumbnail, PuzzleImage_1024, PuzzleImage_2048}) picture->ClearImage(type);
  }
}

void HomePanelControler::SetSelectionSource(const std::string& source, const std::string& thirdPage) {
  if (mSelectionPanel) mSelectionPanel->SetFromScene(source, thirdPage);
}

void HomePanelControler::ShowReStart(std::shared_ptr<BuildingPuzzleInfo> savedGame, const std::string& scene) {
  if (!mPlayPuzzlePanel) return;
  mPlayPuzzlePanel->object->SetActive(true);
  mPlayPuzzlePanel->SetData(std::move(savedGame), scene);
}

void HomePanelControler::ShowUnLock(const std::string& sid, Handle<Item_View> cell) {
  if (!mCoinPanel) return;
  mCoinPanel->object->SetActive(true);
  mCoinPanel->ShowUnLockPanel(sid, cell);
}

void HomePanelControler::ShowWheel(const std::string& scene) { mPopupWindowsManger->ShowWheel(scene, {}); }

void HomePanelControler::AutoPopCreate(std::string_view wentToHomeScene) {
  DeBug_My::Log("wentToHomeScene:{}", wentToHomeScene);
  // The flag is cleared before the queue is built, so any later call, whether from a return to a
  // tab or from elsewhere, ends here.
  if (!std::exchange(isCanShowAutoPop, false)) return;
  mPopupWindowsManger->AuToShowWindowsInOrders(
      {mPopupWindowsManger->isNewPlayer() ? "NewPlayer_Action" : "Wheel_Action", "WanShengJie_2021_Action",
       "ShengDanJie_2021_Action", "QingRenJie_2022_Action", "ChunJiJieRi_2022_Action"});
  mPopupWindowsManger->DoNextAction();
}

void HomePanelControler::ShowTotast(std::string_view textId, std::string_view defaultText) {
  mTotast->object->SetActive(true);
  // The text is set through the first child's ChangeLanguage; if it has none, the notice fades
  // with the text it already had.
  if (const auto label = mTotast->object->ChildAt(0)->Get<ChangeLanguage>()) label->SetData(textId, defaultText);
  mTotast->StartFade(1, 0, 1, 0);
}

void HomePanelControler::ShowNoTouchPanel(float maxTime) {
  // The limit is set first, so that it is in place when the panel becomes active.
  NoADTouchPanel->SetMaxTime(maxTime);
  NoADTouchPanel->object->SetActive(true);
}

void HomePanelControler::ReFreshCoin() {
  // Read once, so that all tabs show the same number.
  const int coins = GameConfiguration::Instance().GetCoinData();
  for (const auto& tab : Tabs()) tab->RefreshCoin(coins);
}

void HomePanelControler::RefreshWheelButtonInteractable(bool isOpen) {
  for (const auto& tab : Tabs()) tab->RefreshWheelButtonInteractable(isOpen);
}

void HomePanelControler::ReFreshWheelRedPoint() {
  for (const auto& tab : Tabs()) tab->RefreshWheelRedPoint();
}

void HomePanelControler::ReFreshCategoryNewPoint() {
  // Marks both places, the bar's button and the categories tab itself, so that they agree;
  // RefreshButtomNewPoint alone updates just the bar.
  RefreshButtomNewPoint();
  if (mCateoriesPanel) mCateoriesPanel->RefreshNewPoint();
}

void HomePanelControler::RefreshButtomNewPoint() {
  if (mBottomNavigationBar) mBottomNavigationBar->RefreshNewPoint();
}

}  // namespace devava
