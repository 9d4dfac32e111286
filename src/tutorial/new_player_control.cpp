#include "tutorial/new_player_control.h"

#include "home/home_panel_controler.h"

namespace devava {

void NewPlayerControl::setControll(Handle<HomePanelControler> home, bool isFirstPlayer_, Action finish) {
  homePanelControler = home;
  isFirstPlayer = isFirstPlayer_;
  mFinishAction = std::move(finish);
}

}  // namespace devava
