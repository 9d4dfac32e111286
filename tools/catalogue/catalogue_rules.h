#pragma once

#include <string>
#include <vector>

#include "platform/catalogue/catalogue_manifest.h"

namespace devava {

/// What the game's screens count on in the production catalogue, and what a change of the manifest could break
/// without the game noticing: one sentence for each broken rule, or none. docs/pictures.md lists the rules.
std::vector<std::string> BrokenRules(const platform::CatalogueManifest& manifest);

}  // namespace devava
