#pragma once

#include "engine/render/screen.h"
#include "platform/platform_config.h"

namespace devava::platform {

/// The part of the screen that no notch or system bar covers, in layout units: the window's own, less the bands that
/// platform.json gives a phone. On a desktop, the whole screen.
inline Rect SafeArea() { return PlatformConfig::Instance().unsafeBands.Shrink(Screen::SafeArea()); }

}  // namespace devava::platform
