#pragma once

#include <string>

namespace devava::platform {

/// What the ad-mediation SDK tells of a loaded or shown ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string placement;
  /// Currency units for one impression.
  double revenue = 0;
};

/// Reported to analytics by name.
enum class AdErrorCode { Unspecified, NoFill, InvalidAdUnitId, NoNetwork, AdNotReady, AdAlreadyShowing };

struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

}  // namespace devava::platform
