#include "framework/core/module_base.h"

#include "engine/core/enum_names.h"
#include "framework/core/a.h"

namespace devava::zorvan {

void ModuleBase::Init() {
  logger.Log("Init", LogLevel::Debug);
  Start();
}

void ModuleBase::SetStatus(ModuleStatus newStatus) {
  if (newStatus == status) return;
  status = newStatus;
  A::Log("SetStatus : " + EnumName(status), LogLevel::Debug);
  if (status == ModuleStatus::Uninitialized) return;
  initTask.Complete(InitSucceed() ? InitResult::Success : InitResult::Failure);
}

}  // namespace devava::zorvan
