#pragma once

#include "framework/core/settings.h"

namespace devava::zorvan {

/// Something that listens to the modules. The container makes it after they have started, and keeps and starts it only
/// if its setting is there and enabled. A concrete class has a `kFullName`.
class IExtension : public Tracked {
 public:
  virtual const ExtensionSetting* GetExtensionSetting() const = 0;
  virtual void Init() = 0;
};

}  // namespace devava::zorvan
