/*
 * Gives carousel pages their default group title and progress, counted afresh from the game's
 * records on each call.
 */
#include "events/core/activity_base.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "home/categories/category_rules.h"
#include "model/game_configuration.h"

namespace devava {

std::string Activity_Heng_Base::GetCateiorsName(const Categorys& categorys) const {
  // The qualifier is needed: without it the name would find this method, which would call itself
  // without end.
  return devava::GetCateiorsName(categorys);
}

// With 3 of 12 finished it returns "3/12" and sets both outputs; an empty group gives "0/0".
std::string Activity_Heng_Base::GetCount(const Categorys& categorys, int& maxCount, int& finishCount) const {
  maxCount = static_cast<int>(categorys.oneCategorys.size());
  finishCount = GetAllCateorItemByFinish(categorys);
  return strings::Fill("{0}/{1}", finishCount, maxCount);
}

int Activity_Heng_Base::GetAllCateorItemByFinish(const Categorys& categorys) const {
  const GameConfiguration& game = GameConfiguration::Instance();
  return static_cast<int>(std::ranges::count_if(
      categorys.oneCategorys, [&](const OneCategory& entry) { return game.GetOneIsFinishOver(entry.PuzzleSid); }));
}

}  // namespace devava
