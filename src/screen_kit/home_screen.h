#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "screen_kit/show_right_home_data.h"
#include "store/building_puzzle_info.h"

namespace devava {

class Item_View;

/// What the panels of the home scene ask of the scene's controller, which sits above them: its tabs, its dialogs and
/// its notices.
class HomeScreen : public Component {
 public:
  virtual void ShowHomePanel(const ShowRightHomeData& request) = 0;
  virtual void ShowHomePanel(HomeTabId tab, bool fromUser, bool sendEvent) = 0;
  /// Marks the current tab in the bottom bar again.
  virtual void BackHome() = 0;
  /// Saves the return point, and the source that the game's events will report.
  virtual void SetCurrentSceneData() = 0;
  /// Tells the start dialog where it is being opened from.
  virtual void SetSelectionSource(const std::string& source, const std::string& thirdPage) = 0;
  virtual void ShowReStart(std::shared_ptr<BuildingPuzzleInfo> savedGame, const std::string& scene) = 0;
  virtual void ShowUnLock(const std::string& sid, Handle<Item_View> cell) = 0;
  virtual void ShowTotast(std::string_view textId, std::string_view defaultText) = 0;
  /// Swallows all touches for that long; with 0, for a frame.
  virtual void ShowNoTouchPanel(float maxTime) = 0;
};

}  // namespace devava
