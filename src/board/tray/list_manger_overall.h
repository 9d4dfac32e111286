#pragma once

#include "board/tray/list_manger.h"

namespace devava {

/// The tray of the whole-picture mode.
class ListManger_OVERALL : public ListManger {
 protected:
  void OnStart() override { StartRoutine(UIAdapt()); }

 private:
  Routine UIAdapt();
};

}  // namespace devava
