#pragma once

/// The layers of the play scenes' objects, as hit tests and point queries report them.
namespace devava::play_layer {

inline constexpr int kCell = 9;
inline constexpr int kTraySlot = 10;
inline constexpr int kSocket = 11;
inline constexpr int kTray = 12;
/// Controls over which the board neither pans nor zooms.
inline constexpr int kProtected = 14;
/// The area that pans and zooms the board. Exactly one object at any point of the board may be hit on it.
inline constexpr int kBoardTouch = 15;

}  // namespace devava::play_layer
