#pragma once

/// The layer numbers that the game's layouts give their objects, and that hit tests and point queries look for.
namespace devava::layers {

inline constexpr int kBoardCell = 9;
inline constexpr int kTraySlot = 10;
inline constexpr int kPieceSocket = 11;
inline constexpr int kTrayPanel = 12;
inline constexpr int kMovableArea = 13;
/// Controls that a touch must not pan or zoom the board through.
inline constexpr int kProtectedArea = 14;
/// The area that pans and zooms the board. Exactly one object at any point of the board may be hit on it.
inline constexpr int kBoardTouchArea = 15;

}  // namespace devava::layers
