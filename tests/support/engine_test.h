#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace devava {

class Application;

/// The bare engine on a virtual clock, with an empty scene, an empty data folder and a fixed seed. The test fails if
/// an exception escapes a callback or a resource is missing; the log is shown only then.
class EngineTest : public testing::Test {
 protected:
  static inline const DateTime kStart{2022, 6, 15, 10, 0, 0};

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until the condition holds; false if it does not within that time.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Ends the application with every singleton, and starts another on the same data folder.
  void Restart();

  /// The number of faults so far, which then no longer fail the test.
  int TakeFaults();

  TempFolder data;
  std::vector<std::string> logLines;

 private:
  logging::Redirect redirect;
  std::unique_ptr<Application> application;
};

}  // namespace devava
