#pragma once

namespace devava {

/// The outcome of a catalogue request or of loading a picture.
enum class GetNetDateType {
  None,
  /// The request's key is still cooling down; nothing was sent.
  CoolDown,
  /// The exchange failed, or its answer was of no use.
  Error,
  /// It had been loaded before.
  AlreadyHave,
  /// It arrived, and is in the game model.
  GetByNet,
};

}  // namespace devava
