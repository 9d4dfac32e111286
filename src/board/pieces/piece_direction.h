#pragma once

namespace devava {

/// How a piece or a group is turned: quarter turns counter-clockwise from upright. Saved boards hold it by number.
enum class PieceDirection { TOP, LEFT, DOWN, RIGHT, MAX };

namespace PieceDirectionExtension {

/// How long the quarter turn of a tap takes, and for how long it keeps further taps from turning anything.
inline constexpr float kTurnSeconds = 0.2f;
inline constexpr float kTurnGateSeconds = kTurnSeconds + 0.1f;

/// The angle in degrees; 0 for a value that is no direction.
constexpr float GetPieceRoutationZ(PieceDirection direction) {
  const bool turned = direction > PieceDirection::TOP && direction < PieceDirection::MAX;
  return turned ? 90.0f * static_cast<int>(direction) : 0;
}

/// A quarter turn further.
constexpr PieceDirection Next(PieceDirection direction) {
  return static_cast<PieceDirection>((static_cast<int>(direction) + 1) % static_cast<int>(PieceDirection::MAX));
}

}  // namespace PieceDirectionExtension
}  // namespace devava
