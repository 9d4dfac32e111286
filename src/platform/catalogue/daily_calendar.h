#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/catalogue/catalogue_manifest.h"

/// The daily puzzles, all fixed by the date: March 2022 is tag 202203, and its 15th is item "20220315".
namespace devava::platform::daily {

/// The month of `today` and the three before it, newest first.
std::vector<CatalogueManifest::Tag> RecentMonths(const CatalogueManifest& manifest, DateTime today);
/// Every day of a month, the last first; empty when the id is no month's.
std::vector<CatalogueManifest::Item> Days(const CatalogueManifest& manifest, int tagId);
std::optional<CatalogueManifest::Item> FindDay(const CatalogueManifest& manifest, std::string_view itemName);

}  // namespace devava::platform::daily
