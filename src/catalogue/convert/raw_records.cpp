/*
 * Answers questions about position and membership in the raw records by a linear search through
 * their lists, with -1 for a value that is not there.
 */
#include "catalogue/convert/raw_records.h"

#include <algorithm>

#include <fmt/format.h>

namespace devava {
namespace {

// The first match counts: 8 in {5, 8, 8} gives 1.
int PositionOf(const auto& list, const auto& value) {
  const auto found = std::ranges::find(list, value);
  return found == list.end() ? -1 : found - list.begin();
}

}  // namespace

int newGroupinfo::GetOrderByid(int tagId) const { return PositionOf(category, tagId); }

std::string newcategoryInfo::GetGroupName(std::string_view itemName) const {
  return GetInGroupOrder(itemName) == -1 ? "" : name;
}

int newcategoryInfo::GetInGroupOrder(std::string_view itemName) const {
  return thems ? PositionOf(*thems, itemName) : -1;
}

std::string newcategoryInfo::GetContent() const { return thems ? fmt::to_string(fmt::join(*thems, ",")) : ""; }

}  // namespace devava
