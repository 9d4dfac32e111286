#pragma once

#include "engine/ui/scroll_view.h"

namespace devava {

class UIScaleManger1;

/// The tray's scroll view. It holds still while several fingers make a gesture.
class MyGameScrollView : public ui::ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnWake() override;

 private:
  bool CanDrag() const;

  Handle<UIScaleManger1> scalePanel;
};

}  // namespace devava
