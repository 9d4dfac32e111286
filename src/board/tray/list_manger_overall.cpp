#include "board/tray/list_manger_overall.h"

namespace devava {
namespace {

/// The tray's picture reaches this far above it, with its shadow.
constexpr float kOverhang = 10;

}  // namespace

Routine ListManger_OVERALL::UIAdapt() {
  co_await EndOfFrame();
  Child("ListImage")->SetHeight(LiftAboveBanner() + object->Height() + kOverhang);
}

}  // namespace devava
