#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/scrollbar.h"

namespace devava {

/// Scrolls a list back to its top. Its child "ShowContent" shows, and takes taps, only while the list is scrolled.
class ToTopButton : public Component {
 public:
  /// `overToMove` runs as the list nears the top, and once more when it is there.
  void SetData(Handle<ui::Scrollbar> scrollbar, Action overToMove);
  void ToTop();
  void StopToMove() { mSequence.Kill(); }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  Handle<ui::Scrollbar> mScrollbar;
  Handle<Object> mShowContent;
  Action mOverToMove_Action;
  Tween mSequence;
};

}  // namespace devava
