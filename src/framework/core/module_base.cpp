#include "framework/core/module_base.h"

#include "engine/core/enum_names.h"
#include "framework/core/a.h"

namespace devava::zorvan {

void ModuleBase::Init() {
  logger.Log("Init", LogLevel::Debug);
  Start();
}

void ModuleBase::SetStatus(ModuleStatus newStatus) {
  {
    const std::scoped_lock guard(statusLock);
    if (newStatus == status) return;
    status = newStatus;
    A::Log("SetStatus : " + EnumName(status), LogLevel::Debug);
  }
  // Outside the lock, because what awaits the task may change the status again.
  if (newStatus == ModuleStatus::Uninitialized) return;
  initTask.Complete(newStatus == ModuleStatus::Initialized ? InitResult::Success : InitResult::Failure);
}

}  // namespace devava::zorvan
