#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace devava {

/// The limits of the board on the screen, read from the scene's four markers at the moment of asking.
class Boundary : public UniqueComponent<Boundary> {
 public:
  /// The board area as it stands, zoomed and panned: from "ScaleLT" to "ScaleRB".
  Rect GetMoveBoundary() const;
  /// The part of the screen through which it is seen: from "NoScaleLB" to "NoScaleRT".
  Rect GetNoMoveBoundary() const { return {NoScaleLB->Position(), NoScaleRT->Position()}; }
  /// Puts the moving corners on the fixed ones.
  void ResetPosLTRB();

  /// Puts a loose piece or group back into the board area, no lower than `floor`, in the block mode also into view, so
  /// that the whole of `extent` (where it lies on the screen) is within the sides and above the bottom, and its
  /// position below the top. What is larger than the area keeps its right and bottom edges within.
  void KeepInside(Handle<Object> loose, const Rect& extent, std::optional<float> floor = std::nullopt) const;

 protected:
  void OnWake() override;

 private:
  Handle<Object> ScaleLT;
  Handle<Object> ScaleRB;
  Handle<Object> NoScaleRT;
  Handle<Object> NoScaleLB;
};

}  // namespace devava
