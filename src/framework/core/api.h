#pragma once

#include "engine/core/task.h"

namespace devava::zorvan {

/// Base of an interface under which the container hands out a module. Each has a `kFullName` for its messages.
class IAPI {
 public:
  virtual ~IAPI() = default;
};

enum class InitResult { Success, Failure };

/// Every module is one: `dynamic_cast<IAwaitInit*>(api)`.
class IAwaitInit {
 public:
  virtual ~IAwaitInit() = default;
  virtual Task<InitResult> InitTask() const = 0;
};

}  // namespace devava::zorvan
