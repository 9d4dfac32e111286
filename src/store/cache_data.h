#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace devava {

/// Keeps the catalogue server's replies in the store, so that the next start has the catalogue without a network.
/// A reply is written only when it differs from the stored one of its id, and is then marked new for the player.
class CacheData : public Singleton<CacheData> {
 public:
  /// A changed group reply also drops every cached category cover.
  void UpdateGroupInfo(int netId, const std::string& data, const std::string& version);
  void UpdateCategoryInfo(int netId, const std::string& data, const std::string& version);

  /// Empties the cache of pictures and of category covers.
  void ClearImageData();

  /// The text of every match of a regular expression.
  static std::vector<std::string> GetPathPoint(const std::string& value, const std::string& pattern);
  /// The values of the members "name" of a JSON text that consist of digits.
  static std::vector<std::string> GetIDs(const std::string& data);
};

}  // namespace devava
