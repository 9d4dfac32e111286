#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace devava {

/// A running program, found by PATH, with its output kept. One that is still running at the end is terminated.
class Process {
 public:
  explicit Process(std::vector<std::string> arguments, std::string_view input = "");
  ~Process();

  /// The exit status; 128 and more when a signal ended it.
  int Wait();
  /// Asks it to end, and waits.
  int Terminate();

  /// What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TempFolder streams;
  int id = 0;
  std::optional<int> status;
};

/// One of the programs that are built beside the tests.
std::filesystem::path BuiltProgram(std::string_view name);

}  // namespace devava
