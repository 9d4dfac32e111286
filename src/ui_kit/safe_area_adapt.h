#pragma once

#include <string>

#include "engine/scene/component.h"

namespace devava {

/// Once, in its first frame, lowers its panel's top edge below the platform's unsafe band at the top of the screen.
/// With both markers set, it then moves the panel by the height from `OtherEdge` up to `MyBottom`.
class SafeAreaAdapt : public Component {
 public:
  /// For debugging: logs the selected object, when there is one, and how input is taken.
  static void PrintEvent();
  /// The safe area, for debugging.
  std::string PrintR() const;

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Object> MyBottom;
  Handle<Object> OtherEdge;
  Rect r;
  bool firstUpdate = false;
};

}  // namespace devava
