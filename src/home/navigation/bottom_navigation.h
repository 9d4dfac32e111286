#pragma once

#include <array>

#include "screen_kit/home_panel_parent.h"

namespace devava {

class BottomButton;
namespace ui {
class Text;
}

/// The bar of the four tabs. It reports the player's choice; code that shows a tab itself moves it without a report.
class BottomNavigation : public HomePanelParent {
 public:
  void FindObject() override;

  /// The player's choice, which is ignored when that tab is selected already.
  void Clicked(HomeTabId tab);
  /// Marks the tab as selected, and reports nothing.
  void NotFromUserClicked(HomeTabId tab) { Select(tab, false); }
  void BackHome() { Select(mCurrentIndex, false); }
  /// Updates the dot on the categories button.
  void RefreshNewPoint();

  HomeTabId mCurrentIndex = HomeTabId::Gallery;
  /// Gets the tab, `fromUser` and `sendEvent`.
  Callback<HomeTabId, bool, bool> SelectAction;

 private:
  void Select(HomeTabId tab, bool fromUser);
  Handle<ui::Text> Label(std::string_view button);

  /// By tab number.
  std::array<Handle<BottomButton>, 4> buttons;
  Handle<Object> mCateoriesNewPoint;
};

}  // namespace devava
