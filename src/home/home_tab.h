#pragma once

#include <optional>

#include "app/from_jump_scene_data.h"
#include "screen_kit/home_panel_parent.h"

namespace devava {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// A page that the controller switches between: the four tabs of the bottom bar, and the festival page. The controller
/// moves the bar, closes the other tabs and the start dialog, and reports the page view; the rest is the tab's.
class HomeTab : public HomePanelParent {
 public:
  /// Shows the tab, and in it the page, category or festival that the request names, with the entrance it asks for.
  virtual void OpenTab(const ShowRightHomeData& request) = 0;
  /// Hides the tab and frees its pictures. It is called on every tab, shown or not, before one opens.
  virtual void CloseTab() = 0;

  /// Adds the page, third page and scroll position to come back to. The record already names the tab.
  virtual void FillReturnPoint(FromJumpSceneData&) {}
  /// Scrolls back to the position of a return point, and hides the big loading overlay.
  virtual void SetCreateCount(std::optional<float>) {}

  /// Of a tab with a top bar: shows that page's list; the page shown.
  virtual void ShowItem(int) {}
  virtual int GetNowState() const { return 0; }
  /// Updates the marks on new content.
  virtual void RefreshNewPoint() {}
  /// Closes the settings page, if the tab has one.
  virtual void CloseSetting() {}

  // These do nothing on a tab that has not called `SetUpHeader`.
  virtual void RefreshCoin(int coins);
  void RefreshWheelRedPoint();
  void RefreshWheelButtonInteractable(bool isOpen);

 protected:
  /// Wires the children "CoinRightUp" and "WheelButton" (the templates of those names in Prefabs/HomeScene). The wheel
  /// is told that it was opened from `wheelScene`.
  void SetUpHeader(std::string wheelScene);

 private:
  Handle<ui::Text> CoinCount;
  Handle<ui::Button> WheelButton;
};

}  // namespace devava
