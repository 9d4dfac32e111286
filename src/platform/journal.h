#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/singleton.h"

namespace devava::platform {

/// "journal.jsonl" in the data folder: what would have gone to an outside service, a line a call. It must never be
/// given a key or a token. A full journal becomes "journal.jsonl.1", replacing the one before. A line is appended whole
/// or not at all, so a full disk leaves no half line for the next one to follow; anything in the file's place that is
/// not a regular file, such as a FIFO, is never written to, and that is said in one line.
///
///     Journal::Write("ads", "show", unit, {{"form", "banner"}, {"placement", placement}});
class Journal : public Singleton<Journal> {
 public:
  ~Journal() override;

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
  /// False, with the reason, when the file cannot be opened to be appended to.
  bool Open(std::string& whyNot);
  void Close();
  void Rotate();
  void Fail(std::string_view reason);

  int descriptor = -1;
  bool failureLogged = false;
};

}  // namespace devava::platform
