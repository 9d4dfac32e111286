#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace devava {

/// A function bound to an owner. Calling it does nothing when it is empty or its owner has died, and an exception
/// that escapes it ends that call alone. It may be replaced or destroyed from inside its own call.
///
///     void Fetch(Callback<bool> done);
///     Fetch({this, [this](bool ok) { Show(ok); }});
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, Function function)
      : owner(owner), function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

  /// Whether a call would run anything.
  explicit operator bool() const { return function && owner.IsAlive(); }
  const Owner& GetOwner() const { return owner; }
  /// Whether the two are copies of one callback.
  bool Is(const Callback& other) const { return function == other.function; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;
    Guarded(Owner(owner), [&] { (*running)(std::forward<Args>(args)...); });
  }

 private:
  Owner owner = nullptr;
  std::shared_ptr<Function> function;
};

using Action = Callback<>;

}  // namespace devava
