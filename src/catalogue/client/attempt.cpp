#include "catalogue/client/attempt.h"

#include <algorithm>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "engine/core/strings.h"

namespace devava {
namespace {

constexpr std::string_view kErrorStrings[] = {"bad param", "bad key", "time out", "bad param."};
/// Enough to tell what an error page says; a broken download may have megabytes.
constexpr size_t kLongestReportedBody = 500;
constexpr int kFirstErrorCode = 400;

}  // namespace

bool IsErrorString(std::string_view body) { return std::ranges::count(kErrorStrings, body); }

std::string ErrorAndBody(const HttpResponse& response) {
  return fmt::format("error:{}    text:{}", response.error, response.body.substr(0, kLongestReportedBody));
}

bool Attempt::Admit() const {
  if (gate.Admit(key)) return true;
  done(GetNetDateType::CoolDown);
  return false;
}

bool Attempt::HasFailed(const HttpResponse& response, int firstStep) const {
  if (response.code == 0 || response.code >= kFirstErrorCode) StampError(firstStep);
  if (!response.error.empty()) StampError(firstStep + 1);
  return !response.Succeeded();
}

void Attempt::StampError(int step) const { gate.StampError(fmt::format("{}{} {}", label, step, scene), key); }

void Attempt::Fail(int step, std::string_view text, std::string_view logLine) const {
  const std::string cleaned = ReplaceSpicaleString(text);
  // Being offline or meeting a server that fails is no fault of the game: the request and its answer are for
  // developers.
  DeBug_My::Log("{}", strings::Fill(logLine, cleaned));
  Analytic::NetError(cleaned);
  StampError(step);
  done(GetNetDateType::Error);
}

}  // namespace devava
