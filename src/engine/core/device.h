#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/singleton.h"

namespace devava {

/// What the machine tells of itself. The setters are the seams of the window, the driver and the tests.
class Device : public Singleton<Device> {
 public:
  Device();

  /// The lower-case language code, such as "de", from LC_ALL, LC_MESSAGES or LANG; "en" for none, "C" and "POSIX".
  const std::string& Language() const { return language; }
  /// The upper-case region of the same setting, such as "AT"; may be empty.
  const std::string& Region() const { return region; }
  /// Takes a locale name such as "de_AT.UTF-8".
  void SetLocale(std::string_view locale);

  bool HasFocus() const { return focused; }
  void SetFocus(bool on);

  /// Raised when the focus changes.
  Event<bool> onFocusChanged;
  /// Raised once as the application closes, while the scene still stands.
  Event<> onQuit;

 private:
  std::string language;
  std::string region;
  bool focused = true;
};

}  // namespace devava
