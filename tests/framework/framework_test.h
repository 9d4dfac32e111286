#pragma once

#include "engine/storage/files.h"
#include "framework/core/a.h"
#include "main/framework.h"
#include "platform/platform_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_entries.h"

namespace devava::zorvan {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The engine, on which a test starts the framework once it has arranged the settings and the outside services.
class FrameworkTest : public EngineTest {
 protected:
  static platform::PlatformConfig& Outside() { return platform::PlatformConfig::Instance(); }

  /// Starts the framework, and lets every outside service answer.
  void Start(Registry registry = FrameworkRegistry()) {
    StartFramework(std::move(registry));
    Step(10);
  }

  std::string DataFile(const std::string& name) const { return files::Read(data.Path() / name).value_or("absent"); }
};

}  // namespace devava::zorvan
