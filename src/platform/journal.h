#pragma once

#include <cstdint>
#include <fstream>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/singleton.h"

namespace devava::platform {

/// "journal.jsonl" in the data folder: what would have gone to an outside service, a line a call. It must never be
/// given a key or a token. A full journal becomes "journal.jsonl.1", replacing the one before.
///
///     Journal::Write("ads", "show", unit, {{"form", "banner"}, {"placement", placement}});
class Journal : public Singleton<Journal> {
 public:
  static constexpr std::string_view kFileName = "journal.jsonl";
  static constexpr uintmax_t kLargestSize = 5'000'000;

  static void Write(std::string_view service, std::string_view call, std::string_view name = "");
  static void Write(std::string_view service, std::string_view call, std::string_view name,
                    const nlohmann::ordered_json& params);
  /// The members of `extras` follow "params" in the line.
  static void Write(std::string_view service, std::string_view call, std::string_view name,
                    const nlohmann::ordered_json& params, const nlohmann::ordered_json& extras);

 private:
  void Append(std::string_view line);
  void Open();
  void Rotate();

  std::ofstream file;
  uintmax_t size = 0;
  bool failureLogged = false;
};

}  // namespace devava::platform
