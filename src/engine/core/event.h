#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace devava {

/// A list of listeners, each dropped when its owner dies. `Raise` calls them in the order of subscription over a copy
/// of the list, so a listener may subscribe, unsubscribe and raise again.
template <class... Args>
class Event {
 public:
  void Add(Owner owner, typename Callback<Args...>::Function listener) { Add({owner, std::move(listener)}); }
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& old) { return !old; });
    listeners.push_back(std::move(listener));
  }

  /// Clears the list, then adds one listener.
  void Set(Owner owner, typename Callback<Args...>::Function listener) {
    Clear();
    Add(owner, std::move(listener));
  }

  /// Removes every listener of that owner.
  void Remove(Owner owner) {
    std::erase_if(listeners, [&](const auto& listener) { return listener.GetOwner().Is(owner); });
  }

  void Clear() { listeners.clear(); }
  bool IsEmpty() const {
    return std::ranges::none_of(listeners, [](const auto& listener) { return static_cast<bool>(listener); });
  }

  void Raise(Args... args) const {
    for (const auto& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace devava
