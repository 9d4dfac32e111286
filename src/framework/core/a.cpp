/*
 * Recognises internal builds by their application identifier and writes the core log.
 */
#include "framework/core/a.h"

#include "platform/app_settings.h"

namespace devava::zorvan {

bool A::IsInnerDebug() { return platform::AppSettings::Get("app_id").ends_with("inner"); }

void A::Log(std::string_view log, LogLevel level) {
  // Uses LoadSetting and not Resolve, which logs a missing key through this method and could
  // recurse without end.
  TagLogger("A_CORE", MaskOf(LoadSetting<CoreSetting>())).Log(log, level);
}

}  // namespace devava::zorvan
