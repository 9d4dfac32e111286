#pragma once

#include <string>
#include <string_view>

namespace devava {

/// The window that the native class measures from: its safe area gives the status bar.
struct NativeActivity {};

/// Stands in for the native class "com.example.mylibtest.Test", as its static fields and calls are reached by name.
/// Each call measures the band above the safe area, keeps it in a height field and says in a text field that it
/// worked. A field or call of another name, and any read while the class is missing, throws `std::runtime_error`.
class NativeTestClass {
 public:
  static constexpr std::string_view kName = "com.example.mylibtest.Test";

  static std::string GetStaticText(std::string_view field);
  static int GetStaticInt(std::string_view field);
  static int CallStaticInt(std::string_view method, const NativeActivity& activity);

  /// As when the build does not carry the class.
  static void SetMissing(bool missing);
};

}  // namespace devava
