#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/table_parser.h"
#include "engine/core/singleton.h"

namespace devava {

/// The rows of one design table, read on first use and never changed. Beside `Fields()`, a row type has
/// `kTableName` and `int Key() const`.
///
///     if (const BoxItemModel* box = BoxItemModelMgr::Instance().GetModel(boxId)) ...
template <class Row>
class TableManager : public Singleton<TableManager<Row>> {
 public:
  TableManager() : TableManager(TableParser::Parse<Row>(TableName())) {}
  explicit TableManager(std::vector<Row> rows) : mModelArray(std::move(rows)) {
    for (size_t i = 0; i < mModelArray.size(); ++i) mKeyModelDict[mModelArray[i].Key()] = i;
  }

  static constexpr std::string_view TableName() { return Row::kTableName; }

  /// The last row with that key, or null.
  const Row* GetModel(int key) const {
    const auto found = mKeyModelDict.find(key);
    return found == mKeyModelDict.end() ? nullptr : &mModelArray[found->second];
  }

  /// In the table's order.
  const std::vector<Row>& GetAllModel() const { return mModelArray; }
  template <class Test>
  std::vector<Row> GetAllModel(Test test) const {
    std::vector<Row> rows;
    std::ranges::copy_if(mModelArray, std::back_inserter(rows), test);
    return rows;
  }
  int GetAllModleCount() const { return std::ssize(mModelArray); }

  /// The rows from index `start` up to but not including `end`, as far as the table has them.
  std::span<const Row> GetSomeModel(size_t start, size_t end) const {
    end = std::min(end, mModelArray.size());
    start = std::min(start, end);
    return std::span(mModelArray).subspan(start, end - start);
  }

 private:
  std::vector<Row> mModelArray;
  std::unordered_map<int, size_t> mKeyModelDict;
};

}  // namespace devava
