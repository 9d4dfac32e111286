/*
 * Wires the settings page's controls in OnStart and reports each showing from OnEnable. Help and
 * about open their panels under "Panel" and then close the page, while sound and feedback leave it
 * open. Closing only deactivates the object, so the about panel's handle is kept for the next
 * opening.
 */
#include "settings/setting_home.h"

#include "analytics/analytic.h"
#include "config/player_configuration.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "services/e_mail_manger.h"
#include "tutorial/new_player_control.h"
#include "ui_kit/slider_toggle.h"

namespace devava {
namespace {

constexpr char kTutorialTemplate[] = "Prefabs/Newplayer/NewPlayerPanel";

void SoundOnOff(bool on) {
  PlayerConfiguration::Instance().SoundOnOff.Set(on ? 1 : 0);
  Analytic::Game_Sound(on, "setting");
}

void ShowFeedBack() {
  Analytic::SettingsFeedback();
  EMailManger::OpenDefalutEmail();
}

}  // namespace

void SettingHome::OnEnable() { Analytic::SettingsPv(); }

void SettingHome::OnStart() {
  Child<ui::Button>(".")->onClick.Add(this, [this] { CloseSettingPanel(); });
  const auto sound = Child<SliderToggle>("SettingImage/SoundButton/Soundimage/Sound/SoundToggle");
  sound->onToggleChange = {this, SoundOnOff};
  // Only a stored 1 shows the switch as on; 0 or another number shows it off.
  sound->ToggleIsOn_NotIfty(PlayerConfiguration::Instance().SoundOnOff.Get() == 1);
  Child<ui::Button>("SettingImage/HelpButton")->onClick.Add(this, [this] { ShowHelp(); });
  Child<ui::Button>("SettingImage/AboutButton")->onClick.Add(this, [this] { ShowAbout(); });
  Child<ui::Button>("SettingImage/FeedBackButton")->onClick.Add(this, ShowFeedBack);
}

void SettingHome::ShowHelp() {
  Analytic::SettingsHelp();
  // A replay: it reports nothing, and leaves the first-player flags alone.
  if (const auto tutorial = Instantiate<NewPlayerControl>(kTutorialTemplate, InScene("Panel"))) {
    // A page that was given no tab passes a null controller instead of reading through an empty
    // handle.
    tutorial->setControll(myPuzzlesPanel ? myPuzzlesPanel->homePanelControler : nullptr, false, nullptr);
  }
  CloseSettingPanel();
}

void SettingHome::ShowAbout() {
  Analytic::SettingsAbout();
  // Made at the first request and reused while its handle still holds.
  if (!mAboutPanel) mAboutPanel = Instantiate("Prefabs/HomeScene/AboutPanel", InScene("Panel"));
  mAboutPanel->SetActive(true);
  CloseSettingPanel();
}

}  // namespace devava
