/*
 * Checks the form that copies a run of load patterns to a later place, using list indexes and
 * texts in place of a window. The three lists depend on each other: the first source decides where
 * the list of last sources starts, and the last source decides where the destinations start.
 * Choices therefore have to be made in that order, since a new first source clears what follows
 * it. OK answers either with a copy in pattern numbers counted from 1 or with a message and its
 * title.
 */
#include "frame/input/serial_copy_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame {
namespace {

// Builds a list entry with the number right-aligned to three places, such as "  3 風" or " 45". p
// may have at most three digits, because 3 - number.size() is unsigned and would wrap to a huge
// count.
std::string Entry(int p, const std::string& name = "") {
  std::string number = std::to_string(p);
  number.insert(0, 3 - number.size(), ' ');
  return name.empty() ? number : number + " " + name;
}

std::vector<std::string> Entries() {
  std::vector<std::string> e;
  for (int p = 1; p <= 50; ++p) e.push_back(Entry(p, p == 3 ? "風" : ""));
  return e;
}

TEST(SerialCopyFormTest, OpensWithRangeOneToOneAndNoDestination) {
  const SerialCopyForm form(Entries());
  EXPECT_EQ(form.FirstIndex(), 0);
  EXPECT_EQ(form.LastList().size(), 50u);
  EXPECT_EQ(form.LastIndex(), 0);
  // Destinations begin right after the last source, so with source 1 they run from 2 to 50.
  ASSERT_EQ(form.DestinationList().size(), 49u);
  EXPECT_EQ(form.DestinationList().front(), "2");
  EXPECT_EQ(form.DestinationList().back(), "50");
  EXPECT_EQ(form.DestinationIndex(), -1);
  EXPECT_EQ(form.EndNoText(), "");
  EXPECT_EQ(form.FactorText(), "1");
  EXPECT_FALSE(form.AccelerationsEnabled());
  EXPECT_EQ(form.Suffix(), "");
}

TEST(SerialCopyFormTest, ListsChain) {
  SerialCopyForm form(Entries());
  // Indexes count from the start of each list. Index 2 is pattern 3; the last sources then start
  // at 3, so index 2 is pattern 5; destinations start at 6, so index 3 is pattern 9. Three
  // patterns placed from 9 end at 11.
  form.ChooseFirst(2);  // pattern 3
  form.ChooseLast(2);   // pattern 5
  form.ChooseDestination(3);  // 9
  EXPECT_EQ(form.EndNoText(), "11");
  // A new first source empties the rest and selects itself as the last.
  form.ChooseFirst(44);
  EXPECT_EQ(form.LastList().front(), Entry(45));
  EXPECT_EQ(form.LastList().size(), 6u);
  EXPECT_EQ(form.LastIndex(), 0);
  EXPECT_EQ(form.DestinationList().front(), "46");
  EXPECT_EQ(form.DestinationIndex(), -1);
  EXPECT_EQ(form.EndNoText(), "");
  // Last source 50 leaves no destination.
  form.ChooseLast(5);
  EXPECT_TRUE(form.DestinationList().empty());
}

TEST(SerialCopyFormTest, OkRefusesInOrderAndAnswersTheCopy) {
  struct Case {
    int first, last, destination;  // list indexes, -1 leaves the list unchosen
    const char* factor;
    const char* message;  // "" for a copy
    const char* title;
  };
  // The rows also fix the order of the checks: destination first, then end number, then factor.
  // The fourth row has both a bad end and a factor of 0 and must report the end. In the third, 45
  // to 48 placed at 49 would reach 52.
  const Case cases[] = {
      {49, 0, -1, "1", "貼り付け開始荷重パターン番号が未選択です．", "貼り付け条件チェック"},
      {0, 0, -1, "1", "貼り付け開始荷重パターン番号が未選択です．", "貼り付け条件チェック"},
      {44, 3, 0, "1", "貼り付け終了荷重パターン番号が５０を越えています．", "貼り付け条件チェック"},  // 45..48 onto 49
      {44, 3, 0, "0", "貼り付け終了荷重パターン番号が５０を越えています．", "貼り付け条件チェック"},
      {0, 2, 1, "0", "荷重増加係数は０を越える値で設定してください．", "貼り付け条件チェック"},
      {0, 2, 1, "-2", "荷重増加係数は０を越える値で設定してください．", "貼り付け条件チェック"},
      {0, 2, 1, "", "荷重増加係数は０を越える値で設定してください．", "貼り付け条件チェック"},
      {0, 2, 1, "2", "", ""},
      {44, 2, 0, "0.5", "", ""},  // 45..47 onto 48..50
  };
  for (const Case& c : cases) {
    SerialCopyForm form(Entries());
    form.ChooseFirst(c.first);
    form.ChooseLast(c.last);
    form.ChooseDestination(c.destination);
    form.FactorChanged(c.factor);
    const SerialCopyForm::Answer a = form.Ok();
    if (*c.message != '\0') {
      EXPECT_FALSE(a.Copy) << c.first << " " << c.factor;
      EXPECT_EQ(a.Refused.Message, c.message) << c.first << " " << c.factor;
      EXPECT_EQ(a.Refused.Title, c.title);
    } else {
      ASSERT_TRUE(a.Copy) << a.Refused.Message;
      EXPECT_EQ(a.Copy->First, c.first + 1);
      EXPECT_EQ(a.Copy->Last, c.first + c.last + 1);
      // Destination index 0 stands for the pattern after the last source. For sources 1 to 3 and
      // index 1 this gives 0 + 2 + 2 + 1 = 5.
      EXPECT_EQ(a.Copy->Destination, c.first + c.last + 2 + c.destination);
    }
  }
}

TEST(SerialCopyFormTest, NoLastSourceIsRefusedFirst) {
  // Without entries there is no last source and no destination either; the message about the last
  // source must win, and it has a title of its own.
  SerialCopyForm form({});
  const SerialCopyForm::Answer a = form.Ok();
  EXPECT_FALSE(a.Copy);
  EXPECT_EQ(a.Refused.Message, "コピー終了荷重パターン名称が未選択です．");
  EXPECT_EQ(a.Refused.Title, "コピー条件チェック");
}

TEST(SerialCopyFormTest, FactorAndAccelerationBoxWriteTheSuffix) {
  SerialCopyForm form(Entries());
  form.FactorChanged("2");
  EXPECT_TRUE(form.AccelerationsEnabled());
  EXPECT_EQ(form.Suffix(), "(Lk=2)");
  form.AccelerationsClicked(true);
  EXPECT_EQ(form.Suffix(), "(Lka=2)");
  // The suffix takes the factor as typed, including the leading blank, not as a reformatted
  // number.
  form.FactorChanged(" 3");
  EXPECT_EQ(form.Suffix(), "(Lka= 3)");
  // Back to 1: the box is disabled, keeps its tick, the suffix goes.
  form.FactorChanged("1");
  EXPECT_FALSE(form.AccelerationsEnabled());
  EXPECT_TRUE(form.AccelerationsTicked());
  EXPECT_EQ(form.Suffix(), "");
  // A click writes the suffix whatever the factor.
  form.AccelerationsClicked(false);
  EXPECT_EQ(form.Suffix(), "(Lk=1)");
  // The user's own suffix goes to OK unchanged.
  EXPECT_TRUE(form.SuffixChanged("_x"));
  form.ChooseDestination(0);
  const SerialCopyForm::Answer a = form.Ok();
  ASSERT_TRUE(a.Copy);
  EXPECT_EQ(a.Copy->Suffix, "_x");
  EXPECT_FALSE(a.Copy->ScaleAccelerations);
  EXPECT_EQ(a.Copy->Factor, 1);
}

TEST(SerialCopyFormTest, SuffixWithSeparatorsIsEmptied) {
  for (const char* bad : {"a,b", "a，b", "a\tb", "a\rb", "a\nb"}) {
    // A new form for each text, filled with a valid suffix first, so that the empty suffix
    // afterwards shows that refusal clears the box instead of keeping the old text.
    SerialCopyForm form(Entries());
    form.SuffixChanged("ok");
    EXPECT_FALSE(form.SuffixChanged(bad)) << bad;
    EXPECT_EQ(form.Suffix(), "") << bad;
  }
}

}  // namespace
}  // namespace frame
