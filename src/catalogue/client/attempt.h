#pragma once

#include <string>
#include <string_view>

#include "catalogue/client/cool_down_table.h"
#include "catalogue/client/get_net_date_type.h"
#include "engine/core/callback.h"
#include "engine/net/http.h"

namespace devava {

/// Whether a body is one of the texts with which the server refuses a request, whatever its response code.
bool IsErrorString(std::string_view body);
/// How every failure text ends: the exchange's error and the start of its body.
std::string ErrorAndBody(const HttpResponse& response);

/// One try at a request or a download, and its ways to fail.
struct Attempt {
  CoolDownTable& gate;
  std::string key;
  /// An error stamp is labelled with this, the number of the step that failed, and the scene.
  std::string_view label;
  std::string scene;
  Callback<GetNetDateType> done;

  /// Passes the gate, or answers `CoolDown`.
  bool Admit() const;
  /// Whether the exchange failed. Stamps a bad response code as `firstStep`, and an error text as the step after.
  bool HasFailed(const HttpResponse& response, int firstStep = 0) const;
  void StampError(int step) const;
  /// Cleans the text, logs it as {0} of `logLine`, reports it to analytics, stamps the error and answers `Error`.
  void Fail(int step, std::string_view text, std::string_view logLine) const;
};

}  // namespace devava
