#pragma once

#include <array>
#include <string_view>

#include "engine/anim/tween.h"
#include "home/home_tab.h"

namespace devava {

/// A bar of two pages inside a tab, with an underline that slides to the shown one. Each page is a child with a
/// "Button" and a "Text"; the underline is the tab's child "MoveLine".
class TopNavigation : public Component {
 public:
  /// Wires the bar to the tab whose `ShowItem` shows a page. It need not be active.
  void SetInitData(Handle<HomeTab> owner);
  /// The player's choice, 0 for the left page and 1 for the right; ignored when that page is shown already.
  void Clicked(int page);
  /// Shows the page without a report. Any other number does nothing.
  void NotFromUserClicked(int page);

  int mCurrentIndex = 0;

 protected:
  explicit TopNavigation(std::array<std::string_view, 2> pageNames) : pageNames(pageNames) {}
  virtual void ReportPage(int) {}

 private:
  std::array<std::string_view, 2> pageNames;
  Handle<HomeTab> tab;
  Handle<Object> MoveLine;
  Tween lineMove;
};

/// The bar of the player's puzzles; its template is "Prefabs/HomeScene/TopNavigation_Mine".
class TopNavigation_Mine : public TopNavigation {
 public:
  static constexpr int INDEX_Inprogress = 0;
  static constexpr int INDEX_Completed = 1;

  TopNavigation_Mine() : TopNavigation({"Inprogress", "Completed"}) {}

 protected:
  void ReportPage(int page) override;
};

/// The same for priced and free categories. The categories tab does not use it at present.
class TopNavigation_Cateory : public TopNavigation {
 public:
  TopNavigation_Cateory() : TopNavigation({"NoFree", "Free"}) {}
};

}  // namespace devava
