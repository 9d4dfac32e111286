/*
 * Lets a developer into the developer mode by a typed phrase. Confirm hashes the input and
 * compares it with a setting: a match turns the mode on, and anything else asks for a rewarded ad.
 * ShowTestPanel needs no phrase when the app's own identifier matches a setting. Both ways in end
 * in TurnDeveloperModeOn, which closes the panel.
 */
#include "settings/developer/test_panel.h"

#include "app/debug_my.h"
#include "app/md5_my.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"
#include "services/ad_manager.h"

namespace devava {
namespace {

using platform::AppSettings;

constexpr int kFixVersion = 1;

/// A setting that was left empty matches nothing.
bool MatchesSetting(std::string_view value, std::string_view key) {
  const std::string& expected = AppSettings::Get(key);
  return !expected.empty() && value == expected;
}

}  // namespace

void TestPanel::OnWake() {
  mInputField = Child<ui::InputField>("InputField");
  Child<ui::Button>("ButtonGroup/ClearButton")->onClick.Set(this, [this] { mInputField->SetText(""); });
  Child<ui::Button>("ButtonGroup/ConfirmButton")->onClick.Set(this, [this] { Confirm(); });
  Child<ui::Button>("ButtonGroup/CloseButton")->onClick.Set(this, [this] { Close(); });
  Child<ui::Text>("PackName")->SetText(fmt::format("{} :{}", AppSettings::Get("app_id"), kFixVersion));
}

void TestPanel::ShowTestPanel() {
  object->SetActive(true);
  if (MatchesSetting(AppSettings::Get("app_id"), "internal_app_id")) TurnDeveloperModeOn();
}

void TestPanel::Confirm() {
  if (MatchesSetting(MD5_MY::Md5string(mInputField->GetText()), "developer_digest")) {
    TurnDeveloperModeOn();
  } else {
    DoAD();
  }
}

void TestPanel::TurnDeveloperModeOn() {
  // Set before the group is made, because the button groups read it as they wake and bind nothing
  // while it is false.
  GameConfiguration::Instance().HaveTestButtonGroup = true;
  // Made once; a later success shows the same group again.
  if (!TestButtonGroup) TestButtonGroup = Instantiate("Prefabs/HomeScene/TestButtonGroup", InScene("Panel"));
  TestButtonGroup->SetActive(true);
  Close();
}

void TestPanel::DoAD() {
  // Captured before the ad is asked for, so the log tells whether one was cached beforehand.
  const auto log = [cached = ADManager::HadCachedReward()](bool succeed, ADManager::FailReason) {
    DeBug_My::Log("{}----->{}", cached ? "触发加载" : "重新加载", succeed ? "成功" : "失败");
  };
  ADManager::ShowReward("rewarded_PassWord", {this, log});
}

}  // namespace devava
