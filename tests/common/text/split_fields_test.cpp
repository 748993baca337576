/*
 * Drives the two splitters, the field container they return and the extension cutter with inputs
 * and expected results. The table-driven split tests share SplitCase and ExpectFields: a row's
 * line goes through a splitter, its leading fields are compared, the remaining ones must be empty,
 * and Rest() must hold what was left unsplit. The index test works on a container that no split
 * has filled.
 */
#include "common/text/split_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic/basic_error.h"

namespace text {
namespace {

// Fields 1 to `count` after a split, with `expected` first and empty fields
// after it.
void ExpectFields(const SplitFields& fields, const std::vector<std::string>& expected, int count,
                  const std::string& line) {
  // Field numbers start at 1 and the vector at 0, hence the i - 1 below. Entries of `expected`
  // beyond `count` are not compared, so a row must not list more than that.
  for (int i = 1; i <= count; ++i) {
    const std::string want = i <= static_cast<int>(expected.size()) ? expected[static_cast<std::size_t>(i - 1)] : "";
    EXPECT_EQ(fields[i], want) << "field " << i << " of " << line;
  }
}

struct SplitCase {
  std::string line;
  std::string delim;
  std::vector<std::string> fields;  // the leading fields; the rest are empty
  std::string rest;                 // what the split left of the line
};

TEST(SplitTest, SplitToArrayFillsTwelveFields) {
  const SplitCase cases[] = {
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", ",", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
       "13,14,15"},
      {"1,2,3,4,5,6,7,8,9,10,11,12", ",", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, ""},
      {"a,,b", ",", {"a", "", "b"}, ""},
      {" 1.5 ,\"x\",", ",", {" 1.5 ", "\"x\"", ""}, ""},  // blanks and quotes stay
      {"", ",", {}, ""},
      {"no delimiter", ",", {"no delimiter"}, ""},
      {"a,b", "", {"a,b"}, ""},                               // an empty delimiter is never found
      {"a::b::c", "::", {"a", ":b", ":c"}, ""},               // only the first character is skipped
      {"梁,柱,壁", ",", {"梁", "柱", "壁"}, ""},
      {"梁、柱、壁", "、", {"梁", "柱", "壁"}, ""},             // a delimiter of several bytes
  };
  for (const SplitCase& c : cases) {
    const SplitFields fields = SplitToArray(c.line, c.delim);
    ExpectFields(fields, c.fields, 12, c.line);
    // The delimiter that ends the twelfth field is dropped: fifteen numbers leave "13,14,15",
    // without a leading comma, and exactly twelve leave nothing.
    EXPECT_EQ(fields.Rest(), c.rest) << c.line;
    for (int i = 13; i <= SplitFields::kLast; ++i) EXPECT_EQ(fields[i], "") << c.line;  // never written
    EXPECT_EQ(fields[0], "");
  }
}

TEST(SplitTest, SplitToArrayWithACountFillsThatManyFields) {
  const SplitFields fifteen = SplitToArray("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", ",", 15);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(fifteen[i], std::to_string(i));
  EXPECT_EQ(fifteen[16], "");
  EXPECT_EQ(fifteen.Rest(), "16,17");
  const SplitFields three = SplitToArray("a,b,c,d", ",", 3);
  EXPECT_EQ(three[3], "c");
  EXPECT_EQ(three.Rest(), "d");
  // One past the last field, 30: such a count is refused, not cut down to fit.
  EXPECT_THROW((void)SplitToArray("a", ",", 31), basic::RuntimeError);
}

TEST(SplitTest, SplitCsvLineRemovesOneQuotePair) {
  std::string thirtyTwo;
  for (int i = 1; i <= 32; ++i) thirtyTwo += (i > 1 ? "," : "") + std::to_string(i);
  std::vector<std::string> firstThirty;
  for (int i = 1; i <= 30; ++i) firstThirty.push_back(std::to_string(i));

  const SplitCase cases[] = {
      {"1,\"A\",,\"B C\"", ",", {"1", "A", "", "B C"}, ""},
      {"\"A,B\"", ",", {"A", "B"}, ""},                     // the splitting ignores quotes
      {"\",\"\",\"\"\"", ",", {"", "", "\""}, ""},          // ", "" and """: one pair only
      {"\"say \"\"hi\"\"\"", ",", {"say \"\"hi\"\""}, ""},   // doubled quotes stay doubled
      {"\"open, close\"", ",", {"open", " close"}, ""},
      {" \"x\" ", ",", {" \"x\" "}, ""},                    // quotes behind blanks stay
      {"\"データ\",\"梁\"", ",", {"データ", "梁"}, ""},
      {thirtyTwo, ",", firstThirty, "31,32"},
  };
  for (const SplitCase& c : cases) {
    // The quote at either end of a field goes even without its partner: the line "A,B" in quotes
    // splits into "A and B", each with one quote, and gives A and B.
    const SplitFields fields = SplitCsvLine(c.line, c.delim);
    ExpectFields(fields, c.fields, SplitFields::kLast, c.line);
    EXPECT_EQ(fields.Rest(), c.rest) << c.line;
  }
}

TEST(SplitFieldsTest, IndexOutsideTheFieldsIsAnError) {
  SplitFields fields;
  // The const reference selects the const operator[], so both the writing and the reading access
  // are tested at the bounds.
  const SplitFields& view = fields;
  EXPECT_NO_THROW(fields[0]);
  EXPECT_NO_THROW(view[30]);
  for (int index : {-1, 31, 1000}) {
    try {
      fields[index] = "x";
      ADD_FAILURE() << "wrote field " << index;
    } catch (const basic::RuntimeError& e) {
      EXPECT_EQ(e.code(), basic::ErrorCode::SubscriptOutOfRange);
    }
    EXPECT_THROW(view[index], basic::RuntimeError);
  }
}

// An extension goes when three or four characters follow its dot and a name stands before it, one
// extension per call: DATA.ZS12.CSV gives DATA.ZS12. In x.あ a single character of three UTF-8
// bytes follows the dot; counted in bytes it would pass for a three-letter extension and be cut.
TEST(CutExtensionTest, CutsFourAndThreeLetterExtensions) {
  struct Case {
    const char* name;
    const char* cut;
  };
  const Case cases[] = {
      {"DATA.ZS12", "DATA"},       {"DATA.CSV", "DATA"},     {"DATA.HTML", "DATA"},
      {"A.CSV", "A"},              {"AB.ZS12", "AB"},        {"DATA.Z", "DATA.Z"},
      {"DATA.TOOLONG", "DATA.TOOLONG"}, {".CSV", ".CSV"},     {"ABCD", "ABCD"},
      {"", ""},                    {"DA.TA.CSV", "DA.TA"},   {"DATA.ZS12.CSV", "DATA.ZS12"},
      {"骨組.ZS12", "骨組"},        {"構造データ.CSV", "構造データ"},
      // Positions count characters, not bytes.
      {"x.あ", "x.あ"},
      {"ab.あ", "ab.あ"},
      {"abc.データ", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutExtension(c.name), c.cut) << c.name;
}

}  // namespace
}  // namespace text
