#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace devava::zorvan {

/// Hands out objects, the free ones first.
template <class T>
struct ObjectPool {
  std::function<std::shared_ptr<T>()> CreateFunc;
  /// The most objects that are in use at once; 0 or less for no limit.
  int Capacity = 0;
  std::deque<std::shared_ptr<T>> FreeQueue;
  std::set<std::shared_ptr<T>> UsingSet;

  /// Null when none is free and none may or can be made.
  std::shared_ptr<T> GetObject(bool allowCreate) {
    std::shared_ptr<T> object;
    if (!FreeQueue.empty()) {
      object = std::move(FreeQueue.front());
      FreeQueue.pop_front();
    } else if (allowCreate && CreateFunc && (Capacity <= 0 || std::ssize(UsingSet) < Capacity)) {
      object = CreateFunc();
    }
    if (object) UsingSet.insert(object);
    return object;
  }
};

}  // namespace devava::zorvan
