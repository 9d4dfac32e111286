#pragma once

#include <filesystem>

#include "platform/catalogue/catalogue_manifest.h"

namespace devava {

/// Writes the database that the game's reply cache starts from: the packaged host's own reply for every group and tag
/// of the manifest. The daily group is left out, since it would go stale. Throws on failure.
void WriteSeed(const platform::CatalogueManifest& manifest, const std::filesystem::path& file);

/// The same catalogue under the test server's ids. That server has no festivals.
platform::CatalogueManifest WithTestIds(platform::CatalogueManifest manifest);

}  // namespace devava
