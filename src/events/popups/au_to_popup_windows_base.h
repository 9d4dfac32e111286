#pragma once

#include "engine/scene/component.h"

namespace devava {

class AutoPopupWindows_Manger;
class HomePanelControler;

/// Base of the windows that the home popup queue shows.
class AuToPopup_Windows_Base : public Component {
 public:
  virtual void ShowWindows() {}
  virtual void SetData(AutoPopupWindows_Manger* /*manager*/, Handle<HomePanelControler> /*home*/) {}
};

}  // namespace devava
