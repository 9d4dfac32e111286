#pragma once

#include "engine/core/date_time.h"

namespace devava {

/// The days on which a festival is open, the same in every year. The default is never.
struct FestivalWindow {
  int month = 0;
  int firstDay = 0;
  int lastDay = 0;

  bool Contains(DateTime time) const {
    return time.Month() == month && time.Day() >= firstDay && time.Day() <= lastDay;
  }
};

inline constexpr FestivalWindow kWanShengJieWindow{};
inline constexpr FestivalWindow kShengDanJieWindow{};
inline constexpr FestivalWindow kQingRenJieWindow{.month = 2, .firstDay = 1, .lastDay = 28};
inline constexpr FestivalWindow kChunJiJieRiWindow{.month = 3, .firstDay = 11, .lastDay = 31};

}  // namespace devava
