#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/net/http.h"
#include "platform/catalogue/catalogue_manifest.h"

namespace devava::platform {

/// The server's end of the catalogue protocol: it answers the signed requests and serves the manifest's pictures.
/// The same manifest and base URL always give the same bytes, since the game takes any change for new content.
/// It may be asked from several threads at once.
class CatalogueHost {
 public:
  /// The reserved origin under which the game reaches its packaged catalogue.
  static constexpr std::string_view kPackagedOrigin = "https://catalogue.devava.invalid";

  /// `folder` holds the cut pictures, and `baseUrl` starts their addresses in the replies.
  CatalogueHost(CatalogueManifest manifest, std::filesystem::path folder, std::string baseUrl);

  /// Has `Http` answer `kPackagedOrigin` from the built assets. The seed's picture addresses lead there, so it is
  /// needed even when the game is pointed at another server.
  static void MountPackaged();

  /// Answers a path and query, at a moment given in local time and in UTC. A faulty request gets code 200 and one of
  /// the protocol's error texts; an unknown path gets 404.
  HttpResponse Answer(std::string_view target, DateTime now, DateTime utcNow) const;

  /// The bodies of good replies; nothing for an unknown id or name.
  std::optional<std::string> GroupReply(int id, DateTime today) const;
  std::optional<std::string> TagReply(int id) const;
  std::optional<std::string> ItemReply(std::string_view name) const;

  /// When set, a request whose time stamp is further than this from the host's clock gets "time out".
  std::optional<TimeSpan> maxClockSkew;

 private:
  HttpResponse AnswerPicture(std::string_view path) const;

  CatalogueManifest manifest;
  std::filesystem::path folder;
  std::string baseUrl;
};

}  // namespace devava::platform
