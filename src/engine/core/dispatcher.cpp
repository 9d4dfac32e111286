/*
 * Holds posted work back until its frame and time have come, then runs it once.
 */
#include "engine/core/dispatcher.h"

#include "engine/core/time.h"

namespace devava {

void Dispatcher::Post(Action work, double seconds) {
  posted.push_back({std::move(work), Time::UnscaledNow() + seconds, Time::Frame()});
}

void Dispatcher::Update() {
  std::vector<Action> due;
  std::erase_if(posted, [&](const Posted& entry) {
    if (entry.frame == Time::Frame() || Time::UnscaledNow() + Time::kSlack < entry.due) return false;
    due.push_back(entry.work);
    return true;
  });
  // Runs after the erasing, because work may post again and so change the list.
  for (const Action& work : due) work();
}

}  // namespace devava
