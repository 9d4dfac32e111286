#pragma once

#include "screen_kit/home_panel_parent.h"

namespace devava {

/// The settings page of the player's puzzles tab, "Prefabs/HomeScene/SettingPanel": sound, help, about and feedback.
class SettingHome : public Component {
 public:
  /// The tab that opened the page.
  void SetControll(Handle<HomePanelParent> tab) { myPuzzlesPanel = tab; }
  void CloseSettingPanel() { object->SetActive(false); }

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowHelp();
  void ShowAbout();

  Handle<HomePanelParent> myPuzzlesPanel;
  Handle<Object> mAboutPanel;
};

}  // namespace devava
