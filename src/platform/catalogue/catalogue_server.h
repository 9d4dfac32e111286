#pragma once

#include <memory>
#include <string>

#include "engine/net/http.h"

namespace httplib {
class Server;
}

namespace devava::platform {

/// Puts a host on the network, over plain HTTP.
class CatalogueServer {
 public:
  /// Opens the port, or any free one for 0. Throws `std::runtime_error` when it cannot.
  CatalogueServer(const std::string& address, int port);
  ~CatalogueServer();

  /// Such as "http://127.0.0.1:8080".
  const std::string& Url() const { return url; }

  /// Answers requests until `Stop`. The host is called from several threads.
  void Run(Http::Host host);
  /// Ends `Run`, from another thread; waits for it to have begun.
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
};

}  // namespace devava::platform
