/*
 * Answers by name for a class's static fields and methods, out of one shared set of fields. A call
 * takes a reading from StatusBarPlugin, stores its height and success text and returns the height;
 * the getters give back what the last such call stored. Before the first call a height is 0 and a
 * text is empty.
 */
#include "settings/prototypes/native_test_class.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/singleton.h"
#include "platform/status_bar_plugin.h"

namespace devava {
namespace {

/// The class's static fields, which last as long as the game.
struct Fields : Singleton<Fields> {
  bool missing = false;
  std::string getsuccess1;
  std::string getsuccess2;
  int height_1 = 0;
  int height_2 = 0;
};

Fields& State() { return Fields::Instance(); }

// Being [[noreturn]], it can end a function that has a result without a return statement.
[[noreturn]] void NoSuch(std::string_view kind, std::string_view name) {
  throw std::runtime_error(fmt::format("{} has no {} \"{}\"", NativeTestClass::kName, kind, name));
}

void CheckPresent() {
  if (State().missing) throw std::runtime_error(fmt::format("class {} not found", NativeTestClass::kName));
}

}  // namespace

std::string NativeTestClass::GetStaticText(std::string_view field) {
  // Checked first, so while the class is missing even a wrong name reports the class.
  CheckPresent();
  if (field == "getsuccess1") return State().getsuccess1;
  if (field == "getsuccess2") return State().getsuccess2;
  NoSuch("text field", field);
}

int NativeTestClass::GetStaticInt(std::string_view field) {
  CheckPresent();
  if (field == "height_1") return State().height_1;
  if (field == "height_2") return State().height_2;
  NoSuch("integer field", field);
}

int NativeTestClass::CallStaticInt(std::string_view method, const NativeActivity&) {
  CheckPresent();
  Fields& fields = State();
  if (method == "getStatusBarHeight") {
    const platform::StatusBarReading reading = platform::StatusBarPlugin::getStatusBarHeight();
    fields.getsuccess1 = reading.success;
    return fields.height_1 = reading.height;
  }
  // This method writes only the fields ending in 2, so the two readings can be compared.
  if (method == "getStatusHeight") {
    const platform::StatusBarReading reading = platform::StatusBarPlugin::getStatusHeight();
    fields.getsuccess2 = reading.success;
    return fields.height_2 = reading.height;
  }
  NoSuch("method", method);
}

// Leaves the fields alone, so earlier readings are there again once the class is back.
void NativeTestClass::SetMissing(bool missing) { State().missing = missing; }

}  // namespace devava
