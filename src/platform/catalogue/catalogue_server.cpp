/*
 * Wraps an HTTP server whose life has three steps: the constructor binds the port, Run blocks
 * while it answers through the given host, and Stop ends that from another thread. As the port is
 * bound first, Url is already valid before Run.
 */
#include "platform/catalogue/catalogue_server.h"

#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace devava::platform {
namespace {

// A JPEG starts with the bytes FF D8 and the JSON replies with a brace; the protocol's error texts
// are left as plain text.
const char* ContentType(std::string_view body) {
  if (body.starts_with("\xFF\xD8")) return "image/jpeg";
  return body.starts_with('{') ? "application/json" : "text/plain";
}

}  // namespace

CatalogueServer::CatalogueServer(const std::string& address, int port) : server(std::make_unique<httplib::Server>()) {
  // The library's default would let a second server share the port unnoticed.
  server->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // A kept connection holds one of the few worker threads, and makes `Stop` wait.
  server->set_keep_alive_max_count(1);

  const int bound = port == 0 ? server->bind_to_any_port(address) : server->bind_to_port(address, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {} of {}", port, address));
  url = fmt::format("http://{}:{}", address.find(':') == address.npos ? address : "[" + address + "]", bound);
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the complete
// type to delete it.
CatalogueServer::~CatalogueServer() = default;

void CatalogueServer::Run(Http::Host host) {
  // The host may be captured by reference because listening blocks below for as long as requests
  // are answered.
  server->set_pre_routing_handler([&host](const httplib::Request& request, httplib::Response& response) {
    const HttpResponse answer = request.method == "GET" ? host(request.target) : HttpResponse{.code = 405};
    response.status = answer.code;
    response.set_content(answer.body, ContentType(answer.body));
    return httplib::Server::HandlerResponse::Handled;
  });
  server->listen_after_bind();
}

void CatalogueServer::Stop() {
  while (!server->is_running()) std::this_thread::yield();
  server->stop();
}

}  // namespace devava::platform
