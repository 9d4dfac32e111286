#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

#include "engine/core/handle.h"
#include "engine/scene/object.h"

namespace devava {

/// Idle objects, or components, of one kind, waiting to be handed out again: the oldest first. What parks an item
/// (hides it, moves it aside, clears it) is the owner's, done before `GiveBack`; the pool only keeps the order, skips
/// items that were destroyed meanwhile, and holds an item at most once.
template <class T>
class IdlePool {
 public:
  /// The oldest idle item that is still alive, or null.
  Handle<T> TakeIdle() {
    return TakeIdleWhere([](const Handle<T>&) { return true; });
  }

  /// The oldest live idle item for which `fits` holds, or null; the others keep their places.
  template <class Fits>
  Handle<T> TakeIdleWhere(Fits fits) {
    std::erase_if(idle, [](const Handle<T>& item) { return !item; });
    const auto found = std::ranges::find_if(idle, fits);
    if (found == idle.end()) return nullptr;
    const Handle<T> item = *found;
    idle.erase(found);
    return item;
  }

  /// The oldest live idle item, or what `make` makes when there is none.
  template <class Make>
  Handle<T> Take(Make make) {
    const Handle<T> item = TakeIdle();
    return item ? item : make();
  }

  /// Keeps the item for later. False, and nothing kept, for null or for an item that is idle already.
  bool GiveBack(const Handle<T>& item) {
    if (!item || Holds(item)) return false;
    idle.push_back(item);
    return true;
  }

  bool Holds(const Handle<T>& item) const { return std::ranges::find(idle, item) != idle.end(); }
  /// Idle items, destroyed ones included until the next take.
  std::size_t Size() const { return idle.size(); }

 private:
  std::deque<Handle<T>> idle;
};

/// The oldest idle copy of `original`, or a new one made beside it; either comes back active at scale 1.
Handle<Object> TakeCopy(IdlePool<Object>& pool, const Handle<Object>& original);
/// Deactivates the copy, keeps it in the pool and clears the handle. Null is harmless.
void GiveBackCopy(IdlePool<Object>& pool, Handle<Object>& copy);

}  // namespace devava
