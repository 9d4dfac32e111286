#pragma once

#include <mutex>
#include <string_view>

#include "framework/core/module_base.h"

namespace devava::zorvan {

enum class ServiceStatus { Uninitialized, Initialized, InitializeFailed };

/// What all services share, whatever their module.
class IService : public Tracked {
 public:
  /// `setting` is null when the module's asset is missing.
  IService(std::string_view fullName, const ServiceSetting* setting, std::string logTag, const ILogger& moduleLogger)
      : logger(std::move(logTag), MaskOf(setting), moduleLogger), fullName(fullName), serviceSetting(setting) {}
  IService(const IService&) = delete;
  IService& operator=(const IService&) = delete;

  ServiceStatus CurrentStatus() const { return status; }

 protected:
  /// Joins the module's services; false when the service is disabled or has started already.
  bool Join(ModuleBase& module);
  virtual void SetStatus(ServiceStatus newStatus);
  bool InitSucceed() const { return status == ServiceStatus::Initialized; }

  const ServiceLogger logger;

 private:
  std::string_view fullName;
  const ServiceSetting* serviceSetting;
  std::mutex statusLock;
  ServiceStatus status = ServiceStatus::Uninitialized;
};

/// Base of a service: the part of a module that talks to one outside SDK. Its module owns it.
template <class TModule>
class ServiceBase : public IService {
 public:
  using IService::IService;

  void Init(TModule& owningModule) {
    if (!Join(owningModule)) return;
    Module = &owningModule;
    Start();
  }

 protected:
  /// The service's own start.
  virtual void Start() = 0;

  TModule* Module = nullptr;
};

}  // namespace devava::zorvan
