#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace devava::zorvan {

/// Hands out objects, the free ones first, and keeps every one it handed out in `UsingSet`. It never takes one back
/// by itself: an owner that is done with an object may move it from `UsingSet` to `FreeQueue`. The framework cannot
/// reach the game's widget pools, so this is its own.
template <class T>
struct ObjectPool {
  std::function<std::shared_ptr<T>()> CreateFunc;
  /// The most objects that are in use at once; 0 or less for no limit.
  int Capacity = 0;
  /// Oldest first.
  std::deque<std::shared_ptr<T>> FreeQueue;
  std::set<std::shared_ptr<T>> UsingSet;

  /// A new object from the factory, or null without one.
  std::shared_ptr<T> CreateObject() const { return CreateFunc ? CreateFunc() : nullptr; }

  /// The oldest free object; else a new one when `allowCreate` is set and the pool is not full; else null.
  std::shared_ptr<T> GetObject(bool allowCreate) {
    std::shared_ptr<T> object;
    if (!FreeQueue.empty()) {
      object = std::move(FreeQueue.front());
      FreeQueue.pop_front();
    } else if (allowCreate && (Capacity <= 0 || std::ssize(UsingSet) < Capacity)) {
      object = CreateObject();
    }
    if (object) UsingSet.insert(object);
    return object;
  }
};

}  // namespace devava::zorvan
