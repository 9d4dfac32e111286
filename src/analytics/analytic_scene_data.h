#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace devava {

/// Where the current game came from and how its screen was entered: the "from" and "type" of the game's events.
///
///     AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_Home;
class AnalyticSceneData : public Singleton<AnalyticSceneData> {
 public:
  static constexpr char From_Home[] = "home";
  static constexpr char From_List[] = "list";
  static constexpr char From_Next[] = "next";
  static constexpr char From_My[] = "my";
  static constexpr char From_Daily[] = "daily";
  static constexpr char From_Activity[] = "event";
  static constexpr char From_Banner[] = "banner";
  static constexpr char From_GamePause[] = "pause";
  static constexpr char From_FloatWindow[] = "floatwindow";

  static constexpr char Type_new[] = "new";
  static constexpr char Type_Continue[] = "continue";
  static constexpr char Type_Restart[] = "restart";
  static constexpr char Type_AD[] = "ad";
  static constexpr char Type_OnResume[] = "onresume";

  /// The types of `Analytic::MyItem_Click`.
  static constexpr char MyType_Progress[] = "progress";
  static constexpr char MyType_Complete[] = "complete";

  /// Both keep their last value across games and screens.
  std::string FromData;
  std::string TypeData;
};

}  // namespace devava
