/*
 * Plain data handed to the handlers of ad events. The record is shared with the module, so a
 * handler that keeps it sees later changes too.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ad/ad_record.h"
#include "platform/ad_info.h"

namespace devava::zorvan {

struct AdEventArgs {
  std::string AdUnitIdentifier;
  std::shared_ptr<zorvan::AdRecord> AdRecord;
};

struct AdInfoEventArgs : AdEventArgs {
  /// Absent for a load failure.
  std::optional<platform::AdInfo> AdInfo;
};

struct AdErrorInfoEventArgs : AdInfoEventArgs {
  platform::AdErrorInfo ErrorInfo;
};

struct AdRewardEventArgs : AdInfoEventArgs {
  platform::AdReward Reward;
};

}  // namespace devava::zorvan
