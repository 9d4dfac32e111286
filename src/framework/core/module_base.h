#pragma once

#include <mutex>
#include <vector>

#include "framework/core/api.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

class IService;

enum class ModuleStatus { Uninitialized, Initialized, InitializeFailed };

/// Base of a module: the container makes one of each, and it lives for the run. A concrete class has a `kFullName`.
class ModuleBase : public Tracked, public IAwaitInit {
 public:
  ModuleBase(const ModuleBase&) = delete;
  ModuleBase& operator=(const ModuleBase&) = delete;

  /// Called by the container, also when the module's setting is missing or disabled.
  void Init();

  /// Completes with the first status other than `Uninitialized`.
  Task<InitResult> InitTask() const override { return initTask; }
  ModuleStatus CurrentStatus() const { return status; }
  /// Null when the asset is missing.
  const ModuleSetting* GetModuleSetting() const { return moduleSetting; }
  /// The services that have been started.
  const std::vector<IService*>& Services() const { return services; }

 protected:
  ModuleBase(const ModuleSetting* setting, const ILogger& logger) : logger(logger), moduleSetting(setting) {}

  /// The module's own start.
  virtual void Start() = 0;
  void SetStatus(ModuleStatus newStatus);
  bool InitSucceed() const { return status == ModuleStatus::Initialized; }

  const ILogger& logger;

 private:
  friend class IService;

  const ModuleSetting* moduleSetting;
  Task<InitResult> initTask;
  /// Guards the status against an outside service's thread.
  std::mutex statusLock;
  ModuleStatus status = ModuleStatus::Uninitialized;
  std::vector<IService*> services;
};

}  // namespace devava::zorvan
