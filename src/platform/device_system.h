#pragma once

#include <string>

#include "platform/outside_service.h"

namespace devava::platform {

/// The operating system's runtime permissions, and what it tells of itself.
class DeviceSystem : public OutsideService<DeviceSystem> {
 public:
  static std::unique_ptr<DeviceSystem> MakeLocal();

  virtual bool HasPermission(const std::string& permission) const = 0;
  /// The system asks the player; there is no answer but a later `HasPermission`.
  virtual void RequestPermission(const std::string& permission) = 0;

  virtual std::string DeviceName() const = 0;
  virtual std::string OperatingSystem() const = 0;
};

}  // namespace devava::platform
