#pragma once

#include "engine/core/singleton.h"
#include "framework/core/a.h"

namespace devava::zorvan {

/// The one logger of the module or extension that `Setting` configures, tagged `Setting::kLogTag`.
template <class Setting>
class ModuleLogger : public Singleton<ModuleLogger<Setting>>, public TagLogger {
 public:
  ModuleLogger() : TagLogger(std::string(Setting::kLogTag), MaskOf(A::ResolveSetting<Setting>())) {}
};

}  // namespace devava::zorvan
