/*
 * Admits a service to its module and keeps its status.
 */
#include "framework/core/service_base.h"

#include "engine/core/enum_names.h"
#include "framework/core/a.h"

namespace devava::zorvan {

bool IService::Join(ModuleBase& module) {
  if (!serviceSetting || !serviceSetting->Enable) {
    A::Log(fmt::format("{} Disabled", fullName), LogLevel::Debug);
    return false;
  }
  if (InitSucceed()) return false;
  // A service that has not succeeded may be initialised again, so it is listed only if it is not
  // there yet.
  if (std::ranges::count(module.services, this) == 0) module.services.push_back(this);
  A::Log("Init", LogLevel::Debug);
  return true;
}

void IService::SetStatus(ServiceStatus newStatus) {
  {
    const std::scoped_lock guard(statusLock);
    if (newStatus == status) return;
    status = newStatus;
  }
  // Logs the argument, not the field, which another thread may change once the lock is released.
  A::Log("SetStatus : " + EnumName(newStatus), LogLevel::Debug);
}

}  // namespace devava::zorvan
