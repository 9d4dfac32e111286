#include "store/push_home_order.h"

#include "model/game_configuration.h"
#include "store/home_puzzle_info.h"

namespace devava {

void PushHomeOrder::GetHomePuzzleInfo(const std::vector<std::string>& names) {
  Homelist.clear();
  for (const std::string& name : names) {
    const HomePuzzleInfoPtr entry = GameConfiguration::Instance().GetOneHomePuzzleInfo(name);
    Homelist.push_back(entry ? entry : std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{name}));
  }
}

}  // namespace devava
