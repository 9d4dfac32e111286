/*
 * Runs one GET on a libcurl easy handle that belongs to a shared multi handle. The constructor
 * sets it up and adds it; MoveAll then drives all transfers of the set without blocking, while the
 * callbacks gather the body and note when data last came. End turns the result into the response,
 * whose kind stays InProgress until then. The set must outlive its transfers, as the destructor
 * removes the handle from it.
 */
#include "engine/net/transfer.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace devava {

Transfer::Transfer(CURLM* set, const std::string& url)
    : set(set), handle(curl_easy_init()), lastHeard(Time::UnscaledNow()) {
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, so a server cannot lead the request to another
  // protocol.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE, static_cast<long>(kLargestBody));
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "DevavaPuzzle/" DEVAVA_VERSION);
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 256L << 10);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  // libcurl keeps this address, here and below, so a Transfer must stay where it was built.
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  // A handle that was not added never reports its end, so the transfer is ended here.
  if (curl_multi_add_handle(set, handle) != CURLM_OK) End(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
  curl_multi_remove_handle(set, handle);
  curl_easy_cleanup(handle);
}

void Transfer::MoveAll(CURLM* set) {
  int count = 0;
  curl_multi_perform(set, &count);
  while (const CURLMsg* message = curl_multi_info_read(set, &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->End(message->data.result);
  }
}

// Only silence counts: a slow transfer goes on as long as bytes keep coming.
bool Transfer::HasStalled() const { return Time::UnscaledNow() - lastHeard >= kLongestSilence; }

size_t Transfer::OnHeader(char*, size_t, size_t count, void* self) {
  static_cast<Transfer*>(self)->lastHeard = Time::UnscaledNow();
  return count;
}

size_t Transfer::OnBody(char* bytes, size_t, size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // Tested before appending, so the body never exceeds the limit. The error ends the transfer with
  // CURLE_WRITE_ERROR, which End reports as too large.
  if (transfer.response.body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  transfer.response.body.append(bytes, count);
  transfer.lastHeard = Time::UnscaledNow();
  return count;
}

void Transfer::End(CURLcode result) {
  long status = 0;
  // Stays 0 when no response arrived.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  const int code = status;
  if (result == CURLE_OK) {
    response = Answered(code, std::move(response.body));
  } else if (result == CURLE_FILESIZE_EXCEEDED || result == CURLE_WRITE_ERROR) {
    response = {code, HttpResult::DataProcessingError, "The response is too large"};
  } else {
    response = {code, HttpResult::ConnectionError, curl_easy_strerror(result)};
  }
}

HttpResponse Answered(int code, std::string body) {
  // Codes from 400 up fail but keep their body: a 404 gives "HTTP status 404" along with the page.
  if (code >= 400) return {code, HttpResult::ProtocolError, fmt::format("HTTP status {}", code), std::move(body)};
  return {code, HttpResult::Success, "", std::move(body)};
}

}  // namespace devava
