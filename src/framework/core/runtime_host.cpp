/*
 * Starts the framework and then runs its posted work on each update.
 */
#include "framework/core/runtime_host.h"

#include "framework/core/a.h"
#include "framework/core/sync_context_util.h"

namespace devava::zorvan {

void RuntimeHost::Install() {
  // Comes before the container is filled, so that the modules started there find the main thread
  // known.
  SyncContextUtil::Capture();
  A::Log("Zorvan Install", LogLevel::Info);
  Object::Create("Zorvan Runtime")->Add<RuntimeHost>();
}

void RuntimeHost::OnWake() {
  RegisterInstance();
  object->KeepAcrossScenes();
  AContainer::Instance().AutoRegister();
}

void RuntimeHost::OnUpdate() { SyncContextUtil::RunPosted(); }

}  // namespace devava::zorvan
