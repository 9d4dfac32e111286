#pragma once

#include <filesystem>
#include <vector>

#include "store/stored_rows.h"

namespace devava {

/// Makes a seed database for `DevavaDatabase::CopyInit`, in place of any file of that name. The replies must be in the
/// stored form (`DevavaDatabase::InSQLReSetString`). Throws when the file cannot be written.
void WriteSeedDatabase(const std::filesystem::path& file, const std::vector<CacheNetJson>& groups,
                       const std::vector<CacheNetJson>& categories);

}  // namespace devava
