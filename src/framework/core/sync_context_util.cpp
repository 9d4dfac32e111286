/*
 * Queues actions from other threads and drains them on the main one.
 */
#include "framework/core/sync_context_util.h"

namespace devava::zorvan {

void SyncContextUtil::ThreadMarshaling(std::function<void()> action) {
  if (!action) return;
  SyncContextUtil& self = Instance();
  if (self.mainThread == std::this_thread::get_id()) return action();
  const std::scoped_lock guard(self.lock);
  self.posted.push_back(std::move(action));
}

void SyncContextUtil::RunPosted() {
  SyncContextUtil& self = Instance();
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock guard(self.lock);
    // Taken out under the lock but run without it, so other threads can post meanwhile; what they
    // add waits for the next call.
    due.swap(self.posted);
  }
  for (const auto& action : due) action();
}

}  // namespace devava::zorvan
