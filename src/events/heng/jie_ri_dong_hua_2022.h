#pragma once

#include "engine/anim/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Button;
class CanvasGroup;
class Image;
class RawImage;
}  // namespace ui

/// The overlay of an opened festival chest: the chest flies from the tapped point to its place while the template's own
/// clip opens it and shows the reward picture; the collect button fades the overlay away, hands control back and ends
/// it. It stores nothing: the page has recorded the reward.
class JieRiDongHua_2022 : public Component {
 public:
  /// Sets the picture of the flying chest; without it the template's stays.
  void SetBaoXiangImage(const Sprite& sprite);
  /// Starts the overlay at the tapped point's world position; `finish` runs once the player has collected.
  void SetBaoXiangStartMove(float x, float y, float z, Action finish, const Texture& photo);
  void SetPhoto(const Texture& photo);
  /// The collect button: works once.
  void FinishGet();

 protected:
  void OnWake() override { FindObject(); }

 private:
  void FindObject();

  Handle<Object> mBaoXiang;
  Handle<Object> mBaoXiang_EndPos;
  Handle<ui::Button> mGet_Btn;
  Handle<ui::CanvasGroup> mCanvasGroup;
  Handle<ui::Image> BoxImage;
  Handle<ui::RawImage> ShowImage;
  Action mFinishAction;
  bool collected = false;
};

/// The overlay of the Christmas pages, which keeps its template's chest.
class ShengDanJieDongHua_2021 : public JieRiDongHua_2022 {};

}  // namespace devava
