#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace devava {

class BannerControl;

namespace ui {
class Button;
class Image;
}  // namespace ui

/// One dot under the banner strip, on the template "Prefabs/HomeScene/BannerButtonModel": its image "Dot", and its
/// button on the child "Button".
class BannerIndexButton : public Component {
 public:
  void SetData(Handle<BannerControl> control) { mBannerControl = control; }
  void SetSelect(bool selected);
  /// Replaces what a tap does.
  void SetButtonClickAction(Action action);
  void ClearButtonClickAction();

  Handle<BannerControl> mBannerControl;
  /// Selected, and not.
  std::array<Sprite, 2> mSelectSprite;
  Handle<ui::Image> mButtonImage;
  Handle<ui::Button> mButton;

 protected:
  void OnWake() override { FindObject(); }

 private:
  void FindObject();
};

}  // namespace devava
