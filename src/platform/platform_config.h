#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace devava::platform {

/// How the stand-ins of the outside services behave: the optional "platform.json" of the data folder, read at first
/// use. A member that is absent or of the wrong kind keeps its default. Tests change the fields directly.
class PlatformConfig : public Singleton<PlatformConfig> {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  struct Ad {
    bool fill = true;
    double loadSeconds = 0.5;
    double revenue = 0;
  };

  PlatformConfig();

  /// "ads": {"interstitial": {"fill", "load_seconds", "revenue"}, "rewarded": ..., "banner": ...}
  Ad interstitial{.revenue = 0.004};
  Ad rewarded{.revenue = 0.01};
  Ad banner{.revenue = 0.0005};

  /// "remote_config": {"fetch": "success" or "failure", "values"}. A value that is not a text is held as its JSON.
  bool remoteFetchSucceeds = true;
  Texts remoteValues;

  /// "permissions": {"granted"}
  bool permissionsGranted = true;

  /// "firebase": {"available", "referrer"}
  bool firebaseAvailable = true;
  std::string referrer = "utm_source=desktop&utm_medium=organic";

  /// "facebook": {"available", "app_link"}
  bool facebookAvailable = true;
  std::string deferredAppLink;

  /// "adjust": {"attribution": {"network", "campaign", ...}}. Without one, no attribution is reported.
  std::optional<Texts> attribution;

  /// "screen": {"unsafe": {"left", "bottom", "right", "top"}}: the bands of the screen that a phone's notch and system
  /// bars would cover, in layout units. A desktop window has none.
  Insets unsafeBands;
};

}  // namespace devava::platform
