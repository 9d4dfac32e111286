/*
 * Keeps a queue of GET requests and answers them from Update, either through libcurl or from a
 * mounted host. Each request is an exchange held by the client and, for an awaited HttpGet, by
 * that object too. Update starts transfers while slots are free, works out each exchange's outcome
 * and delivers the finished ones. An empty answer marks an exchange as done, and the next pass
 * removes it. WaitForExchanges moves the same transfers but delivers nothing.
 */
#include "engine/net/http.h"

#include <chrono>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/time.h"
#include "engine/net/transfer.h"

namespace devava {
namespace {

using namespace std::chrono_literals;

/// Transfers under way, and answers of mounted hosts in one frame.
constexpr int kMostAtOnce = 6;

HttpResponse Unanswered(std::string error) { return {0, HttpResult::ConnectionError, std::move(error)}; }

bool MachineHasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Any running interface other than loopback counts, which does not prove that a server can be
    // reached.
    found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

struct HttpGet::Exchange {
  std::string url;
  int priority = 0;
  Callback<const HttpResponse&> answer;
  // The frame of the request, in which Update will not answer it.
  int64_t frame = Time::Frame();
  /// How much longer a virtual clock may wait for it.
  std::chrono::steady_clock::duration patience = 250ms;
  std::unique_ptr<Transfer> transfer;
  HttpResponse response;

  bool IsOver() const { return response.kind != HttpResult::InProgress; }
  bool IsOnTheWire() const { return transfer && transfer->response.kind == HttpResult::InProgress; }
};

class Http::Client {
 public:
  using Exchange = HttpGet::Exchange;

  ~Client() {
    // An HttpGet may keep its exchange alive beyond the client, so the transfers are dropped
    // explicitly. They must leave the multi handle before it is cleaned up.
    for (const auto& exchange : exchanges) exchange->transfer.reset();
    if (transfers) curl_multi_cleanup(transfers);
  }

  std::shared_ptr<Exchange> Add(std::string url, int priority, Callback<const HttpResponse&> answer) {
    // Inserting before the first lower priority keeps equals in order of age: with 5, 0, 0 queued,
    // a 3 goes second and another 0 goes last.
    const auto place = std::ranges::find_if(exchanges, [&](const auto& other) { return other->priority < priority; });
    return *exchanges.insert(place, std::make_shared<Exchange>(Exchange{std::move(url), priority, std::move(answer)}));
  }

  void Update() {
    MoveTransfers();
    int hosted = 0;
    // Walks a copy, because an answer may add requests, which would invalidate the iterators. The
    // copied pointers also keep each exchange alive during its own answer.
    for (const auto& exchange : std::vector(exchanges)) {
      if (!exchange->answer || exchange->frame == Time::Frame()) continue;
      exchange->response = Outcome(*exchange, hosted);
      if (!exchange->IsOver()) continue;
      exchange->transfer.reset();
      // The answer is emptied before it is called, so the exchange already counts as delivered
      // while the callback runs.
      std::exchange(exchange->answer, nullptr)(exchange->response);
    }
  }

  void WaitForTransfers() {
    const auto isAwaited = [](const auto& exchange) { return exchange->IsOnTheWire() && exchange->patience > 0s; };
    for (MoveTransfers(); std::ranges::any_of(exchanges, isAwaited); MoveTransfers()) {
      const auto start = std::chrono::steady_clock::now();
      curl_multi_poll(transfers, nullptr, 0, /*timeout_ms=*/5, nullptr);
      const auto waited = std::chrono::steady_clock::now() - start;
      for (const auto& exchange : exchanges) {
        // The time really spent is charged, since the poll returns early on activity. Every open
        // transfer pays for it, so the loop ends even if a server stays silent.
        if (exchange->transfer) exchange->patience -= waited;
      }
    }
  }

  std::map<std::string, Host> hosts;
  bool networkOn = true;

 private:
  void MoveTransfers() {
    std::erase_if(exchanges, [](const auto& exchange) { return !exchange->answer; });
    // A finished transfer keeps its slot until Update delivers it, so waiting alone does not let
    // queued requests start.
    int open = std::ranges::count_if(exchanges, [](const auto& exchange) { return exchange->transfer != nullptr; });
    for (const auto& exchange : exchanges) {
      if (!networkOn || open >= kMostAtOnce || exchange->transfer || MountOf(exchange->url)) continue;
      if (!transfers) transfers = curl_multi_init();
      exchange->transfer = std::make_unique<Transfer>(transfers, exchange->url);
      ++open;
    }
    if (open > 0) Transfer::MoveAll(transfers);
  }

  /// Still in progress when there is none yet.
  HttpResponse Outcome(Exchange& exchange, int& hosted) {
    // Checked first, so switching the network off also fails a transfer that has ended but was not
    // delivered.
    if (!networkOn) return Unanswered("The network is off");
    if (exchange.IsOnTheWire()) return exchange.transfer->HasStalled() ? Unanswered("Request timeout") : HttpResponse();
    if (exchange.transfer) return std::move(exchange.transfer->response);

    const auto* mount = MountOf(exchange.url);
    // Without a mount the request is still queuing for a slot. With eight requests to mounted
    // hosts, six are answered in this frame and two in the next.
    if (!mount || ++hosted > kMostAtOnce) return {};
    // The 500 stands if the host fails before it returns a response.
    HttpResponse response{.code = 500};
    Guarded(&Http::Instance(), [&] { response = mount->second(exchange.url.substr(mount->first.size())); });
    // Rebuilt from the code and body alone, so any kind or error that the host set is ignored.
    return Answered(response.code, std::move(response.body));
  }

  const std::pair<const std::string, Host>* MountOf(const std::string& url) const {
    const size_t scheme = url.find("://");
    if (scheme == url.npos) return nullptr;
    const auto found = hosts.find(url.substr(0, url.find_first_of("/?", scheme + 3)));
    return found == hosts.end() ? nullptr : &*found;
  }

  /// By priority, then by age. One whose answer is empty has been delivered or cancelled.
  std::vector<std::shared_ptr<Exchange>> exchanges;
  CURLM* transfers = nullptr;
};

// The answer does nothing, but it must not be empty or the exchange would count as cancelled. The
// response is read from the exchange instead.
HttpGet::HttpGet(std::string url, int priority)
    : exchange(Http::Instance().client->Add(std::move(url), priority, {Owner::Forever(), [](const HttpResponse&) {}})) {
}

HttpGet::~HttpGet() {
  // The client still lists the exchange; the empty answer makes it skip and then remove it.
  exchange->answer = nullptr;
  exchange->transfer.reset();
}

bool HttpGet::IsOver() { return exchange->IsOver(); }
HttpResponse HttpGet::await_resume() { return std::move(exchange->response); }

Http::Http() : client(std::make_unique<Client>()) {}
Http::~Http() = default;

void Http::Get(std::string url, Callback<const HttpResponse&> answer, int priority) {
  client->Add(std::move(url), priority, std::move(answer));
}

void Http::Mount(std::string origin, Host host) { client->hosts[std::move(origin)] = std::move(host); }
bool Http::IsReachable() const { return client->networkOn && (!client->hosts.empty() || MachineHasNetwork()); }
void Http::SetNetworkOn(bool on) { client->networkOn = on; }
bool Http::IsNetworkOn() const { return client->networkOn; }
void Http::Update() { client->Update(); }
void Http::WaitForExchanges() { client->WaitForTransfers(); }

std::string PercentEncode(std::string_view text) {
  // libcurl takes a length of 0 to mean a null-terminated string, which a view need not be.
  if (text.empty()) return "";
  const std::unique_ptr<char, decltype(&curl_free)> encoded(curl_easy_escape(nullptr, text.data(), text.size()),
                                                            curl_free);
  return encoded.get();
}

std::string PercentDecode(std::string_view text) {
  if (text.empty()) return "";
  int size = 0;
  const std::unique_ptr<char, decltype(&curl_free)> decoded(
      curl_easy_unescape(nullptr, text.data(), text.size(), &size), curl_free);
  // The size is passed on because decoded bytes may include a zero, as from "%00".
  return std::string(decoded.get(), size);
}

}  // namespace devava
