#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/http.h"

namespace devava {

/// One GET on the real network, as part of a set that libcurl moves along together. Private to `Http`.
class Transfer {
 public:
  static constexpr size_t kLargestBody = 32 << 20;
  static constexpr double kLongestSilence = 30;

  Transfer(CURLM* set, const std::string& url);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  /// Moves every transfer of the set along without blocking.
  static void MoveAll(CURLM* set);

  /// In frame time, so that a virtual clock times out too.
  bool HasStalled() const;

  /// Its kind is `InProgress` until the transfer has ended.
  HttpResponse response;

 private:
  static size_t OnHeader(char* bytes, size_t, size_t count, void* self);
  static size_t OnBody(char* bytes, size_t, size_t count, void* self);
  void End(CURLcode result);

  CURLM* set;
  CURL* handle;
  double lastHeard;
};

/// The response of a server that answered: a success, or a protocol error from code 400 on.
HttpResponse Answered(int code, std::string body);

}  // namespace devava
