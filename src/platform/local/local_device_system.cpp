/*
 * Answers questions about the device from uname, asked once at construction, and from
 * platform.json. A permission request is only journalled: it does not change what HasPermission
 * answers.
 */
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/device_system.h"
#include "platform/journal.h"
#include "platform/platform_config.h"

namespace devava::platform {
namespace {

class LocalDeviceSystem : public DeviceSystem {
 public:
  LocalDeviceSystem() { uname(&system); }

  bool HasPermission(const std::string&) const override { return PlatformConfig::Instance().permissionsGranted; }
  void RequestPermission(const std::string& permission) override { Journal::Write("system", "permission", permission); }

  std::string DeviceName() const override { return system.nodename; }
  std::string OperatingSystem() const override {
    // For example, "Linux 6.1.0 (x86_64)".
    return fmt::format("{} {} ({})", system.sysname, system.release, system.machine);
  }

 private:
  utsname system{};
};

}  // namespace

std::unique_ptr<DeviceSystem> DeviceSystem::MakeLocal() { return std::make_unique<LocalDeviceSystem>(); }

}  // namespace devava::platform
