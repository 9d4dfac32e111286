/*
 * Wires the developer buttons of the home screen and the play scene, provided that
 * `HaveTestButtonGroup` is already set when they wake. On the home screen a table ties a button to
 * its label, the player value it changes and that value's groups; a press moves the value on and
 * then redraws the labels from the stored values. The play scene's buttons solve the board, grant
 * tools or shorten the ad cool-down, whose remainder is redrawn every frame.
 */
#include "settings/developer/test_button_groups.h"

#include <algorithm>
#include <span>

#include "app/debug_my.h"
#include "board/devava_puzzle_controller.h"
#include "config/ledger_reasons.h"
#include "config/player_configuration.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"

namespace devava {
namespace {

using Player = PlayerConfiguration;

constexpr float kShortCoolDownSeconds = 10;

/// A button that steps one test's value round its groups.
struct Cycle {
  const char* button;
  const char* label;
  // A pointer to member, so that one table serves different fields; Step and ShowLabels apply it
  // to the player instance.
  Player::Text Player::*value;
  std::span<const std::string_view> groups;
};

constexpr std::string_view kAB[] = {"A", "B"};
constexpr std::string_view kABC[] = {"A", "B", "C"};
constexpr std::string_view kABDefault[] = {"A", "B", "Default"};
// The order here is the order of the presses, and "C" leads back to "NoGroup".
constexpr std::string_view kHomeOrders[] = {"NoGroup", "A", "B", "C"};

constexpr Cycle kCycles[] = {
    {"HomeOrder", "Home:", &Player::GetRefreshHomeData_1_2_7, kHomeOrders},
    {"ShengDanTest", "圣诞:", &Player::GameActivity_ShengDanJie_2021, kAB},
    {"GameDiffTest", "Diff:", &Player::GameDifficultRecord, kAB},
    {"PauseTest", "Pause:", &Player::GamePause_Test, kABC},
    {"ImageSaveTest", "share:", &Player::Win_Image_Save, kABC},
    {"EdgeTest", "Edge:", &Player::Game_Edge_Test, kAB},
    {"BGTest", "BG:", &Player::Game_BG_Test, kAB},
    {"CollectTest", "C:", &Player::Game_Collect_Test, kABDefault},
    {"AlignmentTest", "Attach:", &Player::Game_AutoAttach_Test, kABDefault},
    {"WinImageSave2Test", "Share:", &Player::Game_WinShare_Test, kABDefault},
};

/// A value outside the cycle stays as it is.
void Step(const Cycle& cycle) {
  Player::Text& value = Player::Instance().*cycle.value;
  auto group = std::ranges::find(cycle.groups, value.Get());
  if (group == cycle.groups.end()) return;
  // With kAB, "A" becomes "B"; from "B" the iterator reaches the end, and the value wraps to "A".
  value.Set(std::string(++group == cycle.groups.end() ? cycle.groups.front() : *group));
}

void BindGrant(Handle<ui::Button> button, GrantType type, int count) {
  button->onClick.Set(button, [=] { GameConfiguration::Instance().AddTools(type, count, reasons::kTest); });
}

void SetLabel(Handle<Object> button, std::string text) { button->Child<ui::Text>("Text")->SetText(std::move(text)); }

}  // namespace

void Home_TestButtonGroup::OnWake() {
  // The flag is read once, before anything is bound, so turning it on later does not give this
  // instance its handlers.
  if (!GameConfiguration::Instance().HaveTestButtonGroup) return;
  DeBug_My::ForceShow();

  const Handle<Object> group = Child("ButtonGroup");
  Child<ui::Button>("Close_Btn")->onClick.Set(this, [group] { group->SetActive(!group->IsActiveSelf()); });
  BindGrant(group->Child<ui::Button>("addcoin"), GrantType::Coin, 100);
  BindGrant(group->Child<ui::Button>("downcoin"), GrantType::Coin, -100);
  BindGrant(group->Child<ui::Button>("addtip"), GrantType::Tip, 100);
  BindGrant(group->Child<ui::Button>("addpreview"), GrantType::Preview, 1);

  group->Child<ui::Button>("BlokeOrOverall")->onClick.Set(this, [this] {
    Player::Text& mode = Player::Instance().GameMode_Bloke_Overall_Test_Local;
    // Anything but "B" becomes "B", so an unassigned mode goes to "B" first and alternates from
    // there.
    mode.Set(mode.Get() == "B" ? "A" : "B");
    ShowLabels();
  });
  for (const Cycle& cycle : kCycles) {
    // The handler keeps a reference to the table's entry, which stays good after the loop because
    // kCycles has static storage.
    group->Child<ui::Button>(cycle.button)->onClick.Set(this, [this, &cycle] {
      Step(cycle);
      ShowLabels();
    });
  }
  // The Christmas page is to play its animations again.
  group->Child<ui::Button>("ShengDanTest")->onClick.Add(this, [] {
    // Uses Add, after the loop's Set, so that one press both steps the test and resets this value.
    Player::Instance().ShengDanJieDongHuaFinish2021.Set(-1);
  });
  ShowLabels();
}

void Home_TestButtonGroup::ShowLabels() {
  const Handle<Object> group = Child("ButtonGroup");
  const Player& player = Player::Instance();
  for (const Cycle& cycle : kCycles) SetLabel(group->Child(cycle.button), cycle.label + (player.*cycle.value).Get());

  const std::string& mode = player.GameMode_Bloke_Overall_Test_Local.Get();
  const Handle<Object> modeButton = group->Child("BlokeOrOverall");
  if (strings::Trim(mode).empty()) SetLabel(modeButton, "未分配");
  // A mode that is neither blank, "A" nor "B" leaves the button's text as it was.
  if (mode == "A") SetLabel(modeButton, "P:分区");
  if (mode == "B") SetLabel(modeButton, "P:缩放");
}

void Game_TestButtonGroup::OnWake() {
  if (!GameConfiguration::Instance().HaveTestButtonGroup) return SetEnabled(false);
  Child<ui::Button>("1")->onClick.Set(
      this, [this] { StartRoutine(InScene<DevavaPuzzleController>("DevavaController")->AutoTip()); });
  BindGrant(Child<ui::Button>("2"), GrantType::Tip, 100);
  BindGrant(Child<ui::Button>("3"), GrantType::Preview, 1);
  Child<ui::Button>("4")->onClick.Set(this, [] { ADManager::SetInterstitalCD(kShortCoolDownSeconds); });
}

void Game_TestButtonGroup::OnUpdate() {
  // The cast drops the fraction: 9.7 seconds left show as 9.
  SetLabel(Child("4"), fmt::format("ad CD:\n{}", static_cast<int>(ADManager::GetInterstitalCD())));
}

}  // namespace devava
