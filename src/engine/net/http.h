#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace devava {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
  /// 0 when no response arrived.
  int code = 0;
  HttpResult kind = HttpResult::InProgress;
  /// Empty on success.
  std::string error;
  std::string body;

  bool Succeeded() const { return kind == HttpResult::Success; }
};

/// One GET request under way. Destroying it cancels the request.
///
///     const HttpResponse response = co_await HttpGet(url);
class HttpGet : public Wait {
 public:
  /// Of the requests that have to queue, those of higher priority go first.
  explicit HttpGet(std::string url, int priority = 0);
  ~HttpGet() override;

  bool IsOver() override;
  HttpResponse await_resume();

 private:
  friend class Http;
  struct Exchange;

  std::shared_ptr<Exchange> exchange;
};

/// HTTP GET, answered on the main thread and never in the frame of the request. Only http and https are spoken,
/// redirects included; certificates are verified; 30 s without progress fails; a body is at most 32 MB.
class Http : public Singleton<Http> {
 public:
  /// Answers a request in-process, given its path and query. It sets the code and the body.
  using Host = std::function<HttpResponse(const std::string& target)>;

  Http();
  ~Http() override;

  /// The request is cancelled when the callback's owner dies.
  void Get(std::string url, Callback<const HttpResponse&> answer, int priority = 0);

  /// Hands every request to that origin ("https://name") to `host` instead of the network.
  void Mount(std::string origin, Host host);

  /// True when an origin is mounted or the machine has a network, unless it has been switched off.
  bool IsReachable() const;
  /// While off, every request fails with a connection error, those to a mounted origin too.
  void SetNetworkOn(bool on);
  /// Whether the network has been left on, whatever the machine has.
  bool IsNetworkOn() const;

  /// Moves the exchanges along and delivers answers.
  void Update();
  /// For a virtual clock: blocks until the real exchanges have ended, giving each up to 250 ms in all.
  void WaitForExchanges();

 private:
  friend class HttpGet;
  class Client;

  std::unique_ptr<Client> client;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// The reverse. A "+", and a "%" without two hexadecimal digits, stay as they are.
std::string PercentDecode(std::string_view text);

}  // namespace devava
