#pragma once

#include <string>

#include "catalogue/records/categorys.h"
#include "engine/scene/component.h"

namespace devava {

class HomePanelParent;

/// Base of every festival page. A page names its festival by the text of its `Activity_type` value, which it sets as
/// it wakes; the host finds a page by that name, and the return point keeps it.
class Activity_Base : public Component {
 public:
  /// The page of Halloween opens through this form; the others through the next.
  virtual void ShowThisPanel(bool /*isOpen*/, bool /*sendEvent*/) {}
  /// A `whichCategorys` that is not empty asks the page to open one of its groups at once.
  virtual void ShowThisPanel(bool /*isOpen*/, const std::string& /*whichCategorys*/, bool /*sendEvent*/) {}
  virtual void SetData(Handle<HomePanelParent> homePanelParent) { mHomePanelParent = homePanelParent; }
  /// The scroll position kept in the return point; -1 for none.
  virtual float GetFirstItemIndex() const { return -1; }
  virtual void SetContentPos(float /*content_pos*/) {}
  virtual void RefreshCoin(int /*coins*/) {}
  /// The server id of the group open in the page; 0 for none.
  virtual int GetCurrentCategorysNetID() const { return 0; }
  virtual void Send_PV_Event() {}

  std::string Activity_Name;
  Handle<HomePanelParent> mHomePanelParent;
};

/// Base of the pages that browse a festival through a carousel of its groups.
class Activity_Heng_Base : public Activity_Base {
 public:
  /// The group's localised title.
  virtual std::string GetCateiorsName(const Categorys& categorys) const;
  /// "{finished}/{all}" of the group's puzzles.
  virtual std::string GetCount(const Categorys& categorys, int& maxCount, int& finishCount) const;
  virtual int GetAllCateorItemByFinish(const Categorys& categorys) const;
  /// The carousel tells which group is now in the middle.
  virtual void SetCurrentCategorys(int /*tmpindex*/) {}
  virtual void SelectMid(int /*tmpindex*/) {}
  /// The leading groups that are finished, which the carousel leaves unlocked.
  virtual int GetFinishGroup_Info() const { return 0; }
  /// The player tapped the group at that carousel position.
  virtual void EnterActivityPanel(int /*chooseindex*/) {}
  /// The one-group grid was closed.
  virtual void HideOneSelection() {}
};

}  // namespace devava
