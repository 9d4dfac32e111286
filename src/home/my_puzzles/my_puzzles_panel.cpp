/*
 * Keeps the player's saved games and finished pictures in two lists, and shows one of them at a
 * time. OpenTab has the model load both, merges them into the pages, fills the grids, requests the
 * unknown pictures and lastly lets the top bar choose the page, which calls back into ShowItem.
 * FindObject must run before that, since it finds the grids and the bar. Closing the tab frees
 * thumbnails but keeps the records.
 */
#include "home/my_puzzles/my_puzzles_panel.h"

#include "analytics/analytic.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "home/home_panel_controler.h"
#include "home/my_puzzles/my_puzzle_cell.h"
#include "home/navigation/top_navigation.h"
#include "i18n/language_key.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "settings/setting_home.h"

namespace devava {
namespace {

constexpr int kInProgress = TopNavigation_Mine::INDEX_Inprogress;
constexpr int kCompleted = TopNavigation_Mine::INDEX_Completed;

/// Adds the records of pictures that the list lacks, and sorts it.
template <class Record>
void Merge(std::vector<std::shared_ptr<Record>>& listed, const std::vector<std::shared_ptr<Record>>& loaded) {
  // Pictures are matched by name, and a listed one keeps the record it has. With A and B listed,
  // loading B and C adds only C.
  for (const auto& record : loaded) {
    if (std::ranges::find(listed, record->puzzleName, &Record::puzzleName) == listed.end()) listed.push_back(record);
  }
  SortLatestFirst(listed);
}

void FreeThumbnails(const auto& records) {
  for (const auto& record : records) {
    // A picture that the catalogue still lacks has no thumbnail to free.
    const PuzzleInfoPtr picture = GameConfiguration::Instance().GetOnePuzzleInfo(record->puzzleName);
    if (picture) picture->ClearImage(PuzzleInfo::ImageType::Thumbnail);
  }
}

void ReFreshPhoto(const PuzzleInfoPtr& picture, Handle<UICircularScrollView> grid) {
  const auto onLoaded = [grid](GetNetDateType outcome, PuzzleInfoPtr) {
    // After an error there is nothing new to draw, so the grid is left alone.
    if (outcome != GetNetDateType::Error) grid->UpdateList();
  };
  picture->GetImageOneTime("MyPuzzlePanel ReFreshPhoto", PuzzleInfo::ImageType::Thumbnail, true, {grid, onLoaded});
}

/// Asks for the pictures that the catalogue lacks, and fills the grid again as each comes.
void GetItemData(const auto& records, const std::string& scene, Handle<UICircularScrollView> grid) {
  for (const auto& record : records) {
    // A known picture costs no request; the grid's cells load it themselves.
    if (GameConfiguration::Instance().GetOnePuzzleInfo(record->puzzleName)) continue;
    FetchPicture(scene, record->puzzleName, {grid, [grid](PuzzleInfoPtr picture) { ReFreshPhoto(picture, grid); }});
  }
}

}  // namespace

template <class Record>
void MyPuzzlesPanel::SetUpPage(Page<Record>& page, std::string_view scrollView) {
  page.grid = Child<UICircularScrollView>(scrollView);
  // The grid counts its cells from 1 and the records start at 0, so cell 1 shows `records[0]`. The
  // page is captured by reference: it is a member of this panel, and a cell must see the records
  // as they are when it is filled.
  page.grid->Init({this, [this, &page](Handle<Object> cell, int number) {
                     cell->Get<PictureCell>()->SetData(number, page.records.at(number - 1)->puzzleName, this);
                   }});
  page.grid->SetClearCallBack({this, [](Handle<Object> cell, int) { PictureCell::ClearPuzzleImage(cell); }});
  page.grid->CentreColumns();
}

void MyPuzzlesPanel::FindObject() {
  // A set `NoPuzzle` marks the wiring as done, so a repeated call changes nothing.
  if (NoPuzzle) return;
  SetUpPage(inProgress, "InProgresScrollView");
  SetUpPage(completed, "CompletedScrollView");
  NoPuzzle = Child("NoPuzzle");
  NoPuzzle->Child<ui::Button>("BackHome")->onClick.Set(this, [this] {
    // Goes through the bar as a choice of the player, so the bar's mark moves and its
    // `SelectAction` runs.
    homePanelControler->UserButtomClick(HomeTabId::Gallery);
  });
  Child<ui::Button>("MyPuzzlesButtonGroup/SettingButton")->onClick.Set(this, [this] { ShowSetting(); });
  Child<ui::Button>("MyPuzzlesButtonGroup/AchievementButton")->onClick.Set(this, [this] { ShowAchievementPanel(); });
  mTopNavigationBar_Mine = Child<TopNavigation_Mine>("TopNavigationBar");
  mTopNavigationBar_Mine->SetInitData(this);
}

void MyPuzzlesPanel::OpenTab(const ShowRightHomeData& request) {
  object->SetActive(true);
  GameConfiguration& game = GameConfiguration::Instance();
  game.GetBuildingPuzzleInfo();
  game.GetFinishPuzzleInfo();
  StartCreateItem();
  GetItemData(game.buildingPuzzleInfo, "building", inProgress.grid);
  GetItemData(game.finishPuzzleInfo, "finishing", completed.grid);
  // Any page but the completed one opens the page in progress. This comes after the grids are
  // filled, because it leads to ShowItem, which counts the cells to decide on the `NoPuzzle`
  // notice.
  mTopNavigationBar_Mine->NotFromUserClicked(request.ShowPage == kCompleted ? kCompleted : kInProgress);
}

void MyPuzzlesPanel::StartCreateItem() {
  const GameConfiguration& game = GameConfiguration::Instance();
  std::vector<FinishPuzzleInfoPtr> wins = game.finishPuzzleInfo;
  // A finished picture that is being played again is in both lists of the model. It is dropped
  // from a copy, so the model keeps the win.
  std::erase_if(wins, [&](const FinishPuzzleInfoPtr& win) { return game.GetOneISBuilding(win->puzzleName); });
  Merge(inProgress.records, game.buildingPuzzleInfo);
  Merge(completed.records, wins);
  inProgress.grid->ShowList(std::ssize(inProgress.records));
  completed.grid->ShowList(std::ssize(completed.records));
}

// The controller closes tabs that were never opened too; the lists are then empty, and only the
// object is hidden.
void MyPuzzlesPanel::CloseTab() {
  FreeThumbnails(inProgress.records);
  FreeThumbnails(completed.records);
  object->SetActive(false);
}

void MyPuzzlesPanel::ShowItem(int index) {
  // Any other number would hide both grids, so it is ignored.
  if (index != kInProgress && index != kCompleted) return;
  inProgress.grid->object->SetActive(index == kInProgress);
  completed.grid->object->SetActive(index == kCompleted);
  // A page that has never listed a picture holds no cell: its template lies outside the content.
  const Handle<Object> content = (index == kInProgress ? inProgress.grid : completed.grid)->Content();
  NoPuzzle->SetActive(content->ChildCount() == 0);
}

// The top bar holds the only record of the page shown, so this needs FindObject to have run.
int MyPuzzlesPanel::GetNowState() const { return mTopNavigationBar_Mine->mCurrentIndex; }

void MyPuzzlesPanel::FillReturnPoint(FromJumpSceneData& point) {
  point.wentToHomePageScene = GetNowState() == kCompleted ? FromJumpSceneData::Completed : FromJumpSceneData::InProgres;
}

void MyPuzzlesPanel::Send_PV_Event() {
  Analytic::Main_MyPv();
  // ShowItem leaves one grid active, so one page event follows the tab's own.
  if (inProgress.grid->object->IsActive()) Analytic::ProgressPv();
  if (completed.grid->object->IsActive()) Analytic::CompletePv();
}

void MyPuzzlesPanel::ShowSetting() {
  // Created at first use and kept; later calls only show it again.
  if (SettingPanel) return SettingPanel->object->SetActive(true);
  SettingPanel = Instantiate("Prefabs/HomeScene/SettingPanel", object)->Get<SettingHome>();
  SettingPanel->SetControll(this);
}

void MyPuzzlesPanel::CloseSetting() {
  // The bottom bar calls this at each selection, often before any settings page exists.
  if (SettingPanel) SettingPanel->CloseSettingPanel();
}

void MyPuzzlesPanel::ShowAchievementPanel() {
  ShowTotast(LanguageKey::Achievement_ComingSoon, "Coming Soon");
  Analytic::AchievementPv();
}

}  // namespace devava
