#include "home/banner/banner_control.h"
#include "home/banner/banner_item.h"
#include "home/banner/my_scroll_loop.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

class Banner : public Scenario {
 protected:
  Handle<BannerControl> Strip() { return game.Get<BannerControl>("GalleryScrollView/Content/Banner"); }
  Handle<MyScrollLoop> Pager() { return Strip()->Pager(); }
  void WaitForCards(int count) {
    game.WaitUntil([&] { return Pager()->PageCount() >= count; });
  }
};

TEST_F(Banner, Look) {
  BootToHome(game);
  WaitForCards(5);
  game.Wait(2s);
  for (int i = 0; i < 5; ++i) {
    Pager()->Select(true, i);
    game.Wait(1.2s);
    game.Shot("banner-" + std::to_string(i));
  }
}

}  // namespace
}  // namespace devava
