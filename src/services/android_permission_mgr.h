#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace devava {

/// Asks the player for runtime permissions. No answer is awaited: a caller checks again when it needs the permission.
class AndroidPermissionMgr : public Singleton<AndroidPermissionMgr> {
 public:
  static constexpr char kWriteStorage[] = "android.permission.WRITE_EXTERNAL_STORAGE";

  bool HasUserAuthorizedPermission(const std::string& permission) const;

  /// Asks for the permission unless it is granted.
  void Get(const std::string& permission);
  /// Asks for the missing ones, a short pause apart. A new call stops the one before it.
  void GetAll(std::vector<std::string> permissions);
  /// Runs `success` if the permission is granted now. Otherwise asks for it, after running `firstTime` if this is
  /// the first such call for it.
  void Get(const std::string& permission, const Action& success, const Action& firstTime);

 private:
  Routine AskInTurn(std::vector<std::string> permissions);
  Routine AskAgain(std::string permission);

  std::set<std::string> askedBefore;
  RoutineHandle Getpermission_Cor;
};

}  // namespace devava
