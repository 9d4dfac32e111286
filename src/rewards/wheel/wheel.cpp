#include "rewards/wheel/wheel.h"

#include "home/home_panel_controler.h"

namespace devava {

void Wheel::SetData(Handle<HomePanelControler> home, int count, Action finish) {
  homePanelControler = home;
  WheelCount = count;
  mFinishAction = std::move(finish);
}

void Wheel::ShowUI(const std::string& /*origin*/) { object->SetActive(true); }

}  // namespace devava
