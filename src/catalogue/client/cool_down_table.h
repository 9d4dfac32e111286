#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace devava {

/// When a request for one key was last let through, and when one last failed, in seconds of `Clock::Steady`, so that
/// a calendar set back does not hold a key up.
struct NetCoolDownData {
  static constexpr double CoolDownTime_Request = 5;
  static constexpr double CoolDownTime_Error = 15;
  /// A key that was never asked for or never failed.
  static constexpr double kNever = -std::numeric_limits<double>::infinity();

  double mLastRequestTime = kNever;
  double mLastErrorTime = kNever;
};

/// The gate of one kind of request. It refuses a key until more than 5 seconds have passed since its last request, and
/// more than 15 since its last failure.
class CoolDownTable {
 public:
  /// The two log lines: `refusal` takes the key as {0} and the seconds since its failure as {1}; `failure` takes the
  /// caller's label as {0} and the key as {1}.
  CoolDownTable(std::string_view refusal, std::string_view failure) : refusal(refusal), failure(failure) {}

  /// Whether a request for the key may go now; if so, it is counted as made.
  bool Admit(const std::string& key);
  void StampError(std::string_view label, const std::string& key);

 private:
  std::string_view refusal;
  std::string_view failure;
  std::unordered_map<std::string, NetCoolDownData> records;
};

}  // namespace devava
