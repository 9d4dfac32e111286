#include "framework/core/runtime_host.h"

#include "framework/core/a.h"

namespace devava::zorvan {

void RuntimeHost::Install() {
  A::Log("Zorvan Install", LogLevel::Info);
  Object::Create("Zorvan Runtime")->Add<RuntimeHost>();
}

void RuntimeHost::OnWake() {
  RegisterInstance();
  object->KeepAcrossScenes();
  AContainer::Instance().AutoRegister();
}

}  // namespace devava::zorvan
