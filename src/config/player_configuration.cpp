/*
 * Settles at boot the player values that depend on the clock and the app version, and compares
 * versions. Each step keeps what an earlier start stored and fills in what is unset, apart from
 * the last version, which is overwritten each time, and old style names, which are converted. The
 * values marked OnDemand are loaded here before they are read. The group of the
 * block-or-whole-picture test is drawn by a separate call, which relies on the first version that
 * the boot steps store.
 */
#include "config/player_configuration.h"

#include <algorithm>
#include <array>
#include <optional>

#include "analytics/analytic.h"
#include "app/game_times.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "platform/app_settings.h"

namespace devava {
namespace {

constexpr std::string_view kVersion = platform::AppSettings::kVersion;

bool IsBlank(std::string_view text) { return strings::Trim(text).empty(); }

/// Major, minor and patch; none for a text of fewer than three parts, which no version of the app has had.
std::optional<std::array<int, 3>> VersionParts(std::string_view version) {
  std::array<int, 3> parts{};
  const auto texts = strings::Split(version, '.');
  if (texts.size() < parts.size()) {
    logging::Warning("\"{}\" is no version of the form major.minor.patch", version);
    return std::nullopt;
  }
  for (size_t i = 0; i < parts.size(); ++i) parts[i] = strings::Parse<int>(texts[i]).value_or(0);
  return parts;
}

void LoadTime(PlayerConfiguration::Text& time, DateTime whenUnset) {
  time.Load();
  if (IsUnsetTime(time.Get())) time.Set(GameTimes::GetTime(whenUnset));
}

}  // namespace

PlayerConfiguration::PlayerConfiguration()
    : NewGameCount("KEY_NewGameCount", "user_level", [](int count) { Analytic::Property_UserLevel(count); }),
      GamePlayCount("KEY_GamePlayCount", "user_playcount", [](int count) { Analytic::Property_PlayCount(count); }),
      InstallDay("KEY_InstallDay", Clock::Now(), PreferenceLoad::OnDemand) {}

void PlayerConfiguration::InitNeedBeforeFirstAppOpenProperty() {
  ReSetPropertyByVersion();
  DealTime();
  // This has to come before DealHomeData, which reads PlayerFirstVersion: while that is empty, a
  // new player would count as one from another version.
  DealPlayerVersion();
  DealHomeData();
  DealStyleData();
}

bool PlayerConfiguration::IsNewVersionByLastOpenVersion(std::string_view version) const {
  // Before any version has been stored the last one is blank, so a first start does not count as
  // an update.
  return !IsBlank(version) && !IsBlank(PlayerLastVersion.Get()) && ComPareVersion(PlayerLastVersion.Get(), version);
}

bool PlayerConfiguration::ComPareVersion(std::string_view older, std::string_view newer) {
  const auto before = VersionParts(older), after = VersionParts(newer);
  // The arrays compare as numbers from the major part on, so 1.10.0 is later than 1.9.9, which a
  // comparison of the texts would deny. Equal versions give false.
  return before && after && *after > *before;
}

void PlayerConfiguration::ReSetPropertyByVersion() {
  // The comparison must come before the new version is stored; after that both would be equal and
  // no update would show.
  IsNewVersion = IsNewVersionByLastOpenVersion(kVersion);
  PlayerLastVersion.Set(std::string(kVersion));
}

void PlayerConfiguration::DealTime() {
  const DateTime now = Clock::Now();
  InstallDay.Load();
  Analytic::Property_InstallDay(GameTimes::GetDayDifference(InstallDay.Get(), now));

  // On the first day the wheel does not open by itself, but a festival may invite.
  LoadTime(LastCloseTurnTableTime, now);
  for (Text* invitation : {&LastCloseWanShengJie_2021_panelTime, &LastCloseShengDanJie_2021_panelTime,
                           &LastCloseQingRenJie_2022_panelTime, &LastCloseChunJiJieRi_2022_panelTime}) {
    LoadTime(*invitation, now.AddDays(-1));
  }
}

void PlayerConfiguration::DealPlayerVersion() {
  PlayerFirstVersion.Load();
  if (PlayerFirstVersion.Get().empty()) PlayerFirstVersion.Set(std::string(kVersion));
}

bool PlayerConfiguration::StartedOnAnotherVersion() const { return PlayerFirstVersion.Get() != kVersion; }

void PlayerConfiguration::DealHomeData() {
  Text& group = GetRefreshHomeData_1_2_7;
  if (!IsBlank(group.Get())) return;
  // Only a blank text gets here. An empty one becomes "NoGroup" for a player who began on another
  // version; a new player, or a text of mere spaces, gets "C".
  group.Set(StartedOnAnotherVersion() && group.Get().empty() ? "NoGroup" : "C");
  Analytic::Property_GetRefreshHomeData_1_2_7(group.Get());
}

// Earlier versions stored the style's name.
void PlayerConfiguration::DealStyleData() {
  // An id such as "2" matches neither name and stays, so this can run at each start.
  const std::string style = strings::ToLower(GameBackGroundStyleID.Get());
  if (style == "light") GameBackGroundStyleID.Set("1");
  if (style == "dark") GameBackGroundStyleID.Set("2");
}

void PlayerConfiguration::DealGameMode_Bloke_Overall_Test_Local() {
  Text& group = GameMode_Bloke_Overall_Test_Local;
  group.Load();
  if (!group.Get().empty()) return;
  // A player who began on another version gets "A" without a draw; for the others a draw below 0.5
  // gives "A" and the rest "B".
  group.Set(StartedOnAnotherVersion() || Random::Real() < 0.5f ? "A" : "B");
  Analytic::Property_GameMode_Bloke_Overall_Test(group.Get());
}

}  // namespace devava
