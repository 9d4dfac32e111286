#pragma once

#include <memory>
#include <string>

namespace devava {

/// The desktop window with its graphics context: resizable, letterboxed, and opened to fit the desktop.
/// It is made after the `Application`, and stays open until that ends.
class Window {
 public:
  /// Throws `std::runtime_error` with one clear line when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  /// Feeds the waiting events to `Input` and `Device`. False once the user has asked to close.
  bool PumpEvents();

 private:
  class Native;

  std::unique_ptr<Native> native;
};

}  // namespace devava
