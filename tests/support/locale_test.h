#pragma once

#include <string_view>

#include "tests/support/engine_test.h"

namespace devava {

/// The engine with the packaged language tables in the data folder, started in a device locale.
class LocaleTest : public EngineTest {
 protected:
  /// Starts again in that device locale, with the tables as the game copies them.
  void StartIn(std::string_view locale);
};

}  // namespace devava
