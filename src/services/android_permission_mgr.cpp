/*
 * Checks and requests runtime permissions through the platform's DeviceSystem. The one-argument
 * Get is the plain check and request; the three-argument one adds callbacks and a later repeat
 * through AskAgain. GetAll runs AskInTurn as a routine and keeps its handle, so that the next call
 * can stop it.
 */
#include "services/android_permission_mgr.h"

#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "platform/device_system.h"

namespace devava {
namespace {

constexpr double kPauseSeconds = 0.25;

platform::DeviceSystem& System() { return platform::DeviceSystem::Instance(); }

}  // namespace

bool AndroidPermissionMgr::HasUserAuthorizedPermission(const std::string& permission) const {
  return System().HasPermission(permission);
}

void AndroidPermissionMgr::Get(const std::string& permission) {
  if (HasUserAuthorizedPermission(permission)) return logging::Info("AndroidPermissionMgr 3:{}", permission);
  logging::Info("AndroidPermissionMgr 1:{}", permission);
  System().RequestPermission(permission);
  logging::Info("AndroidPermissionMgr 2:{}", permission);
}

void AndroidPermissionMgr::GetAll(std::vector<std::string> permissions) {
  Getpermission_Cor.Stop();
  DeBug_My::Log("Get PermissionMgr");
  Getpermission_Cor = CoroutineManger::Start(this, AskInTurn(std::move(permissions)));
}

// The list is taken by value because the routine outlives the call that started it. The pause
// follows a granted permission too, so three entries take 0.75 seconds even if nothing is asked.
Routine AndroidPermissionMgr::AskInTurn(std::vector<std::string> permissions) {
  for (const std::string& permission : permissions) {
    if (!HasUserAuthorizedPermission(permission)) {
      DeBug_My::Log("AndroidPermissionMgr 1:{}", permission);
      System().RequestPermission(permission);
      DeBug_My::Log("AndroidPermissionMgr 2:{}", permission);
    }
    co_await Seconds(kPauseSeconds);
  }
}

void AndroidPermissionMgr::Get(const std::string& permission, const Action& success, const Action& firstTime) {
  if (HasUserAuthorizedPermission(permission)) return success();
  // The insertion succeeds only for a name not yet in the set. The set lives in memory, so
  // firstTime can run again after a restart.
  if (askedBefore.insert(permission).second) firstTime();
  System().RequestPermission(permission);
  CoroutineManger::Start(this, AskAgain(permission));
}

// Uses the one-argument Get, which starts no routine, so the request is repeated at most once.
Routine AndroidPermissionMgr::AskAgain(std::string permission) {
  co_await Seconds(kPauseSeconds);
  Get(permission);
}

}  // namespace devava
