#pragma once

#include <filesystem>
#include <vector>

#include "platform/catalogue/catalogue_manifest.h"

namespace devava {

/// One file that is made from a picture of the manifest: a PNG if its name says so, or else a JPEG.
struct Cut {
  platform::CatalogueManifest::Picture picture;
  int width = 0;
  std::filesystem::path file;
};

/// Makes every file a link into `cache`, where cuts are named after their source, crop and width. Only those that the
/// cache lacks are cut, on all cores, and their number is returned. Several builds may share one cache.
/// Throws `std::runtime_error`.
int CutPictures(const std::vector<Cut>& cuts, const std::filesystem::path& cache);

}  // namespace devava
