/*
 * Keeps the marks on the bottom bar in step with the current tab. Clicks and moves by code meet in
 * Select, which marks one button, updates the dot and closes the settings page; only a click runs
 * `SelectAction`. FindObject has to come first, as Select writes to all the buttons.
 */
#include "home/navigation/bottom_navigation.h"

#include <algorithm>
#include <limits>

#include "app/scene_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_panel_controler.h"
#include "home/navigation/bottom_button.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

/// By tab number.
constexpr std::string_view kButtonNames[] = {"Gallery", "Cateories", "MyPuzzles", "Daily"};

}  // namespace

void BottomNavigation::FindObject() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i] = Child<BottomButton>(kButtonNames[i]);
    buttons[i]->SetSelected(HomeTabId(i) == mCurrentIndex);
    Child<ui::Button>(kButtonNames[i])->onClick.Set(this, [this, i] { Clicked(HomeTabId(i)); });
  }
  mCateoriesNewPoint = Child("Cateories/NewPoint");
  // The four labels read at one size: the smallest that any of them shrinks to.
  float size = std::numeric_limits<float>::max();
  // Fitted sizes of 30, 24, 28 and 30 give 24 for all. The second loop is needed because the
  // minimum is known only after the last label.
  for (const std::string_view name : kButtonNames) size = std::min(size, Label(name)->FittedSize());
  for (const std::string_view name : kButtonNames) Label(name)->size = size;
}

Handle<ui::Text> BottomNavigation::Label(std::string_view button) { return Child(button)->Child<ui::Text>("Text"); }

void BottomNavigation::Clicked(HomeTabId tab) {
  if (tab != mCurrentIndex) Select(tab, true);
}

void BottomNavigation::Select(HomeTabId tab, bool fromUser) {
  // A tab without a button, such as the festival, leaves the mark where it is.
  if (static_cast<size_t>(tab) >= buttons.size()) return;
  mCurrentIndex = tab;
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetSelected(HomeTabId(i) == tab);
  RefreshNewPoint();
  if (fromUser) {
    // A choice by the player drops the stored ways back, and does so before the new tab opens.
    if (const auto point = SceneUtils::LastScenedata()) point->FromPageScene.clear();
    BackUtils::Instance().Cateory_One_Back.clear();
    SelectAction(tab, true, true);
  }
  if (const auto mine = homePanelControler->mMyPuzzlesPanel) mine->CloseSetting();
}

void BottomNavigation::RefreshNewPoint() {
  const GameConfiguration& game = GameConfiguration::Instance();
  // New rewards light the dot only while another tab is selected; the first condition lights it on
  // any tab.
  mCateoriesNewPoint->SetActive(!game.CateiorNetDataHaveOneFalse_Category() ||
                                (game.GetHaveNewRewardPuzzle() && mCurrentIndex != HomeTabId::Cateories));
}

}  // namespace devava
