#pragma once

#include <string>

#include "platform/safe_area.h"

namespace devava::platform {

/// One way of measuring the phone's status bar.
struct StatusBarReading {
  /// Whether the way worked, in the plug-in's words.
  std::string success;
  /// What the call answered, and the height that the plug-in kept.
  int answer = 0;
  int height = 0;
};

/// Stands in for the native class "com.example.mylibtest.Test". Both of its ways give the band above the safe area.
struct StatusBarPlugin {
  static StatusBarReading getStatusBarHeight() {
    const int height = Screen::Height() - static_cast<int>(SafeArea().max.y);
    return {"true", height, height};
  }
  static StatusBarReading getStatusHeight() { return getStatusBarHeight(); }
};

}  // namespace devava::platform
