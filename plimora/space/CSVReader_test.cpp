/*
 * Checks the CSV reader's in-memory entry points against a table of texts and expected rows, then
 * a header line, one very long line and sources that do not exist. Expected values are variants,
 * so a cell must match in type as well as in number: 1 stands for an integer, 1.5f for a float.
 */
#include "plimora/space/CSVReader.h"

#include <gtest/gtest.h>

namespace ZARARezaz {
namespace {

using Value = CSVReader::Value;

// Only an empty first field drops a line, so the line holding one space still gives a row.
// 99999999999 is too large for a 32-bit integer and becomes a float; 1e50 is too large for a float
// as well and stays text.
TEST(CSVReaderTest, LinesFieldsAndValuesFollowTheGrammar) {
  struct Case {
    const char* name;
    std::string text;
    CSVReader::Rows rows;
  } cases[] = {
      {"two lines", "A,1,2,3\nB,4,5,6", {{"A", 1, 2, 3}, {"B", 4, 5, 6}}},
      {"one line without a break", "A,1,2,3", {{"A", 1, 2, 3}}},
      {"a trailing break adds nothing", "A,1\r\n", {{"A", 1}}},
      {"each break kind counts once", "a\r\nb\n\rc\nd\re", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
      {"blank lines and leading commas are skipped", "a\n\n,1,2\n \nb", {{"a"}, {" "}, {"b"}}},
      {"a quoted comma stays in its field", "x,\"1,5\",y", {{"x", "1,5", "y"}}},
      {"backslashes are dropped", "a\\b,\\1", {{"ab", 1}}},
      {"quotes inside stay, doubled ones too", "\"a\"\"b\",x\"y\"z", {{"a\"\"b", "x\"y\"z"}}},
      {"an odd quote after a comma keeps it", "a,b\"c", {{"a,b\"c"}}},
      {"typed values", "t,-7,+3, 12 ,1.5,-2e3,.5,1e50,inf,0x10,99999999999",
       {{"t", -7, 3, 12, 1.5f, -2000.0f, 0.5f, "1e50", "inf", "0x10", 99999999999.0f}}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CSVReader::ReadWithoutHeaderBase(c.text), c.rows);
  }
}

TEST(CSVReaderTest, AHeaderNamesTheFieldsOfLaterLines) {
  // A line shorter than the header leaves the remaining names out of the record: there is no y
  // here, not an empty one.
  EXPECT_EQ(CSVReader::ReadBase("x,y\n1"), (CSVReader::Records{{{"x", 1}}}));
  // The repeated x keeps the later column, 3 over 1, and the fourth value has no name and is
  // dropped.
  EXPECT_EQ(CSVReader::ReadBase("x,y,x\n1,a,3,4\n,skipped\n"), (CSVReader::Records{{{"x", 3}, {"y", "a"}}}));
  EXPECT_TRUE(CSVReader::ReadBase("x,y").empty());
}

// A long line of quotes and commas is where a regular-expression split recurses until the stack
// runs out; the scanner takes it in one pass. Quotes come in pairs, so every comma splits.
TEST(CSVReaderTest, AVeryLongLineSplitsWithoutRecursion) {
  std::string line;
  for (int i = 0; i < 200000; ++i) line += i % 2 == 0 ? "\"\"," : "a,";
  const CSVReader::Rows rows = CSVReader::ReadWithoutHeaderBase("x," + line);
  ASSERT_EQ(rows.size(), 1u);
  // The loop adds 200000 commas and the leading "x," one more; 200001 commas make 200002 fields,
  // the last one empty.
  EXPECT_EQ(rows[0].size(), 200002u);
}

TEST(CSVReaderTest, FilesAndAssetsThatAreMissingFail) {
  EXPECT_EQ(CSVReader::ReadWithoutHeaderFromFile("/nonexistent/points.csv").status().code(), Engine::StatusCode::NotFound);
  EXPECT_FALSE(CSVReader::Read("Tables/Missing"));
}

}  // namespace
}  // namespace ZARARezaz
