#pragma once

#include "ui_kit/fade_scene.h"
#include "ui_kit/scale_scene.h"

namespace devava {

/// How most dialogs come and go: all parts fade in over 0.2 s, the panel's own image follows as a backdrop to alpha
/// 0.6, and the box pops from 0.2 over 1.1 to 1. A fade drives every listed graphic to alpha 1, so a translucent part
/// belongs in `unfaded`, or takes its translucency from its tints.
struct DialogTransition {
  /// Once, when the dialog wakes.
  void SetUp(Handle<Object> panel, Handle<Object> box, const Elements& unfaded = {}) {
    fade.SetData(PartsOf(panel, unfaded));
    fade.SetSpecialData({{panel, 0.1f, 0.2f, 0.6f}});
    scale.SetData({box});
    scale.SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
  }

  void Open(Action opened = {}) {
    fade.In_Scene(std::move(opened), 0, 0.2f);
    scale.In_Scene(nullptr, 0, 0);
  }

  void Close(Action closed, float seconds = 0.2f) { fade.Out_Scene(std::move(closed), 0, seconds); }

  FadeScene fade;
  ScaleScene scale;
};

}  // namespace devava
