/*
 * Follows a design table from text to lookup: ParseLine cuts a line into cells, ReadCell turns a
 * cell into a value, ParseText fills rows by the header, and TableManager finds rows by key. A
 * faulty cell costs only that field, while broken quoting throws for the whole text.
 */
#include "config/table_parser.h"

#include <map>

#include "app/debug_my.h"
#include "config/table_manager.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Sample {
  // Matches no table, which the last test relies on.
  static constexpr std::string_view kTableName = "NoSuchTable";

  int a = 0;
  std::string b;
  std::vector<int> c;

  int Key() const { return a; }
  std::vector<TableField> Fields() { return {{"a", a}, {"b", b}, {"c", c}}; }
  bool operator==(const Sample&) const = default;
};

class DesignTable : public EngineTest {};

TEST_F(DesignTable, CutsLinesIntoCells) {
  // Blanks around a cell survive, as in " 3". Inside quotes a doubled quote stands for one; in an
  // unquoted cell a quote is plain text, and an unclosed one runs to the line's end.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"a,", {"a", ""}},
      {R"(7,"x,y", 3)", {"7", "x,y", " 3"}},
      {R"("b""c","")", {"b\"c", ""}},
      {R"("a",)", {"a", ""}},
      {R"(a"b)", {"a\"b"}},
      {R"("abc)", {"abc"}},
  };
  for (const auto& [line, cells] : cases) EXPECT_EQ(TableParser::ParseLine(line), cells) << line;
}

TEST_F(DesignTable, ABrokenQuoteRefusesTheWholeTable) {
  // The c after the closing quote is the fault. The reported 3 counts the header and remark lines
  // too.
  EXPECT_THAT([] { TableParser::ParseText<Sample>("a\n-\n1\n\"ab\"c"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith("[3]:")));
}

TEST_F(DesignTable, FillsFieldsByTheHeader) {
  // The line after the header is a remark and is dropped, as are blank lines. In 3||5 the empty
  // element is skipped, null empties a field, and the short row 8 leaves the rest at their
  // defaults.
  const std::pair<std::string, std::vector<Sample>> cases[] = {
      {"", {}},
      {"a,b,c\nremark", {}},
      {"a,b,c\r\n\r\nremark\r7,\"x,y\",3|5\n\n7,,3||5\n7,null,NULL\n8",
       {{7, "x,y", {3, 5}}, {7, "", {3, 5}}, {7, "", {}}, {8, "", {}}}},
      {"b,unknown,,a\n-\nx,1,2,3", {{2, "x", {}}}},
      {"A,B\n-\n1,x,4", {{1, "x", {4}}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(TableParser::ParseText<Sample>(text), rows) << text;
}

TEST_F(DesignTable, ABadCellIsLoggedAndItsRowKept) {
  DeBug_My::ForceShow();
  // The list 1|y is dropped whole, not cut to {1}.
  EXPECT_THAT(TableParser::ParseText<Sample>("a,b,c\n-\nten,x,1|y"), ElementsAre(Sample{0, "x", {}}));
  EXPECT_THAT(logLines, Contains(HasSubstr("ParseError: Column=1 Name=a Want=Int32 Get=ten Line=ten,x,1|y")));
  EXPECT_THAT(logLines, Contains(HasSubstr("Column=3 Name=c Want=Int32[]")));
}

TEST_F(DesignTable, ConvertsEveryKindOfCell) {
  enum class Speed { Slow, Fast };
  using IntMap = std::map<int, int>;
  EXPECT_EQ(ReadCell<int16_t>(" +12 "), 12);
  EXPECT_TRUE(ReadCell<bool>("-2"));
  EXPECT_EQ(ReadCell<Speed>("Fast"), Speed::Fast);
  EXPECT_EQ(ReadCell<Speed>("1"), Speed::Fast);
  EXPECT_THAT(ReadCell<std::vector<float>>("1.5,2"), ElementsAre(1.5f, 2));
  // The third number, 9, is ignored, yet too few numbers throw, as the vec3 below shows.
  EXPECT_THAT(ReadCell<std::vector<glm::vec2>>("1,2,9|3,4"), ElementsAre(glm::vec2(1, 2), glm::vec2(3, 4)));
  // The key -1.9 is cut towards zero, to -1.
  EXPECT_THAT((ReadCell<std::map<int, float>>("-1.9,0.5")), ElementsAre(std::pair(-1, 0.5f)));

  EXPECT_THROW(ReadCell<int16_t>("40000"), std::invalid_argument);
  EXPECT_THROW(ReadCell<Speed>("fast"), std::invalid_argument);
  EXPECT_THROW(ReadCell<glm::vec3>("1,2"), std::invalid_argument);
  EXPECT_THROW(ReadCell<IntMap>("1,2|1,3"), std::invalid_argument);
}

TEST_F(DesignTable, FindsTheLaterOfTwoRowsWithOneKey) {
  // Both rows with key 1 stay in the count of three.
  const TableManager<Sample> table(TableParser::ParseText<Sample>("a,b\n-\n1,first\n2\n1,later"));
  EXPECT_EQ(table.GetModel(1)->b, "later");
  EXPECT_EQ(table.GetModel(3), nullptr);
  EXPECT_EQ(table.GetAllModleCount(), 3);
  EXPECT_EQ(table.GetSomeModel(1, 10).size(), 2u);
  EXPECT_THAT(table.GetSomeModel(6, 8), IsEmpty());
}

TEST_F(DesignTable, AMissingTableIsLoggedAndEmpty) {
  EXPECT_EQ(TableManager<Sample>::Instance().GetAllModleCount(), 0);
  EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace devava
