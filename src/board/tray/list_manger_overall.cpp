/*
 * Puts off the lift above the banner until the frame ends.
 */
#include "board/tray/list_manger_overall.h"

namespace devava {

Routine ListManger_OVERALL::UIAdapt() {
  co_await EndOfFrame();
  LiftAboveBanner();
}

}  // namespace devava
