/*
 * Drives the choice of source patterns to be combined into another pattern, without any dialog.
 * Rows receive an entry and a sign, and from them the object builds both a name and a list of
 * signed pattern numbers, in row order. Confirm hands out the result only if at least one source
 * is chosen. Two smaller tests cover the separator check for names and the source list without the
 * destination.
 */
#include "common/load_patterns/pattern_combine_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/text/field_text.h"

namespace load_patterns {
namespace {

// Source entries as the combination offers them for destination pattern 2:
// patterns 1, 3, 5 and 12 (pattern 12 unnamed).
const std::vector<std::string> kItems = {"  1 A", "  3 風X", "  5 B", " 12 "};

// Rows count from 0. Entry 0 is the empty one, so entry k stands for kItems[k - 1]: entry 3 is "
// 5 B", pattern 5.
struct Row {
  int row;
  int entry;
  bool plus;
};

// Rows are applied in the order given, so a later one for the same row number replaces the
// earlier, as the last case does.
struct NameCase {
  const char* what;
  std::vector<Row> rows;
  bool append;
  std::string name;
  std::vector<PatternSource> sources;
};

// A leading plus is not written but a leading minus is. An unnamed pattern adds its sign and no
// text, which is how "+-A" arises: the plus of pattern 12 followed directly by the minus of row 4.
// The same pattern may appear in several rows, and its sources are neither merged nor cancelled.
TEST(PatternCombineChoice, NameAndSourcesFollowTheRowsInOrder) {
  const NameCase cases[] = {
      {"nothing chosen", {}, false, "", {}},
      {"rows 0 and 2, plus and minus", {{0, 1, true}, {2, 3, false}}, false, "A-B", {{1, 1}, {5, -1}}},
      {"numbers appended", {{0, 1, true}, {2, 3, false}}, true, "A(ｺﾋﾟｰ1)-B(ｺﾋﾟｰ5)", {{1, 1}, {5, -1}}},
      {"a first minus stays", {{1, 2, false}, {4, 1, true}}, false, "-風X+A", {{3, -1}, {1, 1}}},
      {"the same pattern in two rows counts twice", {{0, 2, true}, {3, 2, true}}, false, "風X+風X", {{3, 1}, {3, 1}}},
      {"an unnamed two-digit pattern", {{4, 4, true}}, true, "(ｺﾋﾟｰ12)", {{12, 1}}},
      {"all five rows", {{0, 1, true}, {1, 2, true}, {2, 3, false}, {3, 4, true}, {4, 1, false}}, false,
       "A+風X-B+-A", {{1, 1}, {3, 1}, {5, -1}, {12, 1}, {1, -1}}},
      {"a row set back to the empty entry", {{0, 1, true}, {1, 3, true}, {0, 0, true}}, false, "B", {{5, 1}}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    PatternCombineChoice choice(kItems);
    for (const Row& r : c.rows) {
      choice.Choose(r.row, r.entry);
      choice.SetPlus(r.row, r.plus);
    }
    choice.SetAppendNumbers(c.append);
    EXPECT_EQ(choice.BuiltName(), c.name);
    const std::vector<PatternSource> sources = choice.Sources();
    ASSERT_EQ(sources.size(), c.sources.size());
    for (std::size_t k = 0; k < sources.size(); ++k) {
      EXPECT_EQ(sources[k].Pattern, c.sources[k].Pattern) << k;
      EXPECT_EQ(sources[k].Sign, c.sources[k].Sign) << k;
    }
  }
}

TEST(PatternCombineChoice, ConfirmNeedsASourceAndKeepsTheShownName) {
  PatternCombineChoice choice(kItems);
  // A name alone is not enough; without a source there is nothing to confirm.
  EXPECT_EQ(choice.Confirm("A"), std::nullopt);
  choice.Choose(2, 2);
  choice.SetPlus(2, false);
  choice.SetAppendNumbers(true);
  const std::optional<CombineChoice> confirmed = choice.Confirm("typed over");
  ASSERT_TRUE(confirmed.has_value());
  // The name passed in wins over the built one, which would be "-風X(ｺﾋﾟｰ3)" here.
  EXPECT_EQ(confirmed->Name, "typed over");
  EXPECT_TRUE(confirmed->AppendNumbers);
  ASSERT_EQ(confirmed->Sources.size(), 1u);
  EXPECT_EQ(confirmed->Sources[0].Pattern, 3);
  EXPECT_EQ(confirmed->Sources[0].Sign, -1);
}

// Four items and the empty entry make 0 to 4 valid, so 5 and -1 are out of range; row 7 lies
// beyond the rows as well. Such calls leave the choice as it was instead of failing.
TEST(PatternCombineChoice, EntriesOutsideTheListChooseNothing) {
  PatternCombineChoice choice(kItems);
  choice.Choose(0, 5);
  choice.Choose(1, -1);
  choice.Choose(7, 1);
  EXPECT_TRUE(choice.Sources().empty());
  EXPECT_EQ(choice.Chosen(0), 0);
}

// Both the ASCII and the full-width comma count as separators, as do tab and carriage return.
// Semicolon and full-width colon are allowed.
TEST(PatternCombineChoice, NameTextsEmptiedAsAWhole) {
  const std::pair<const char*, bool> cases[] = {
      {"風X-B", false}, {"", false},      {"a,b", true},   {"a，b", true},
      {"a\tb", true},   {"a\rb", true},   {"a;b", false},  {"全角：", false},
  };
  for (const auto& [text, refused] : cases) EXPECT_EQ(text::HasFieldSeparator(text), refused) << text;
}

// The remaining items keep their texts, numbers included. After a removal, position and pattern
// number no longer agree, so the number has to come from the text.
TEST(PatternCombineChoice, SourceItemsLeaveOutTheDestination) {
  const std::vector<std::string> list = {"  1 A", "  2 ", "  3 C"};
  EXPECT_EQ(CombineSourceItems(list, 2), (std::vector<std::string>{"  1 A", "  3 C"}));
  EXPECT_EQ(CombineSourceItems(list, 1), (std::vector<std::string>{"  2 ", "  3 C"}));
  EXPECT_EQ(CombineSourceItems(list, 3), (std::vector<std::string>{"  1 A", "  2 "}));
}

}  // namespace
}  // namespace load_patterns
