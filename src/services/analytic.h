#pragma once

#include <string_view>

#include "app/debug_my.h"

namespace devava {

/// The game's one door to analytics: an operation for each thing that it reports.
// INTERIM: only what the model and the catalogue client report, and nothing is sent: it is never initialised.
class Analytic {
 public:
  // Events

  static void Get_ChunJiHuoDong_Chip(int /*amount*/, int /*total*/) {}
  static void NetError(std::string_view /*text*/) {}
  static void MainHomeLoad(double /*seconds*/) {}
  static void MainHomeLoadFail(std::string_view /*type*/) {}
  static void MainListLoad(double /*seconds*/) {}
  static void MainListLoadFail(std::string_view /*type*/) {}
  static void DailyListLoad(double /*seconds*/) {}
  static void DailyLoadFail(std::string_view /*type*/) {}
  static void SubListLoad(std::string_view /*category*/, double /*seconds*/) {}
  static void SubListLoadFail(std::string_view /*category*/, std::string_view /*type*/) {}

  // User properties

  static void Property_UserLevel(int /*count*/) { Drop(); }
  static void Property_PlayCount(int /*count*/) { Drop(); }
  static void Property_InstallDay(int /*days*/) { Drop(); }
  static void Property_GetRefreshHomeData_1_2_7(std::string_view /*group*/) { Drop(); }
  static void Property_GameMode_Bloke_Overall_Test(std::string_view /*group*/) { Drop(); }
  static void Property_UserCoinGet(int /*count*/) { Drop(); }
  static void Property_SpinCount(int /*count*/) { Drop(); }
  static void Property_SpinBonusCount(int /*count*/) { Drop(); }
  static void Property_UnLockReward_Count(int /*count*/) { Drop(); }
  /// These three report the count's magnitude.
  static void Property_UserCoinCost(int /*count*/) { Drop(); }
  static void Property_Hint_Count(int /*count*/) { Drop(); }
  static void Property_Preview_Count(int /*count*/) { Drop(); }

 private:
  static void Drop() { DeBug_My::Log("initSucceed==false"); }
};

}  // namespace devava
