#include "common/basic/string_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"

namespace basic {
namespace {

// Texts that mix one-, two-, three- and four-byte characters with malformed
// UTF-8 (stray continuation bytes, a cut-off sequence, an overlong form, a
// surrogate, bytes that never start a character).
const std::vector<std::string> kMixedTexts = {
    "",
    "abc",
    "構造計算",
    "A構ｱ1😀z",
    "\xff\xfe",
    "a\xe3\x81",       // あ cut off after two bytes
    "\x81\x82x",       // stray continuation bytes
    "\xc0\xafq",       // overlong "/"
    "\xed\xa0\x80y",   // encoded surrogate
    "\xf4\x90\x80\x80",  // above U+10FFFF
};

TEST(StringFunctionsTest, CharacterCountsTable) {
  struct Case { const char* text; std::size_t len; };
  const Case cases[] = {
      {"", 0},       {"abc", 3},         {"構造abc", 5},          {"ｱｲｳ", 3},
      {"😀", 1},     {"\xff\xfe", 2},    {"a\xe3\x81", 3},         {"\x81\x82x", 3},
      {"\xc0\xaf", 2}, {"\xed\xa0\x80", 3}, {"\xf4\x90\x80\x80", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(Len(c.text), c.len) << c.text;
}

TEST(StringFunctionsTest, LeftRightMidTable) {
  struct Case { std::string got; const char* want; };
  const Case cases[] = {
      {Left("構造計算", 2), "構造"},
      {Left("構造計算", 0), ""},
      {Left("構造", 10), "構造"},
      {Right("構造計算", 2), "計算"},
      {Right("構造", 10), "構造"},
      {Right("abc", 0), ""},
      {Mid("部材No.12", 3), "No.12"},
      {Mid("部材No.12", 3, 2), "No"},
      {Mid("部材", 3), ""},
      {Mid("部材", 9, 2), ""},
      {Mid("部材", 2, 100), "材"},
      {Mid("ｱｲｳ", 2, 1), "ｲ"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFunctionsTest, StartBelowOneIsInvalidCall) {
  for (auto call : {+[] { Mid("abc", 0); }, +[] { Mid("abc", 0, 1); }, +[] { InStr("abc", "a", 0); }}) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::InvalidCall);
    }
  }
}

// Cutting a text anywhere and joining the pieces gives the text back, and the
// pieces have the lengths asked for, also when the text is malformed.
TEST(StringFunctionsTest, PiecesJoinBackForAnyText) {
  for (const std::string& s : kMixedTexts) {
    const std::size_t len = Len(s);
    for (std::size_t k = 0; k <= len + 1; ++k) {
      const std::size_t kept = std::min(k, len);
      EXPECT_EQ(Left(s, k) + Mid(s, k + 1), s) << s << " at " << k;
      EXPECT_EQ(Len(Left(s, k)), kept);
      EXPECT_EQ(Right(s, len - kept), Mid(s, kept + 1));
      EXPECT_EQ(Mid(s, 1, k), Left(s, k));
    }
  }
}

TEST(StringFunctionsTest, InStrTable) {
  struct Case { const char* s; const char* find; std::size_t start; std::size_t pos; };
  const Case cases[] = {
      {"構造計算", "計算", 1, 3},
      {"a,b,c", ",", 1, 2},
      {"a,b,c", ",", 3, 4},
      {"a,b,c", ",", 5, 0},
      {"a,b,c", ",", 9, 0},
      {"abc", "", 2, 2},
      {"", "", 1, 0},
      {"", "a", 1, 0},
      {"abc", "x", 1, 0},
      {"ｱｲｳｲ", "ｲ", 3, 4},
      {"\xff" "a", "a", 1, 2},
      {"あ", "\x81", 1, 0},       // a byte inside a character is no match
      {"\xe3\x81" "x", "\xe3", 1, 1},  // a stray byte matches itself
      {"あ", "\xe3", 1, 0},       // but not the start of a whole character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InStr(c.s, c.find, c.start), c.pos) << c.s << " / " << c.find << " from " << c.start;
  }
}

TEST(StringFunctionsTest, InStrRevTable) {
  struct Case { const char* s; const char* find; std::size_t pos; };
  const Case cases[] = {
      {"C:\\作業\\データ.ZS12", "\\", 6},
      {"a.b.c", ".", 4},
      {"abc", "x", 0},
      {"abc", "", 3},
      {"", "a", 0},
      {"aaa", "aa", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(InStrRev(c.s, c.find), c.pos) << c.s;
}

TEST(StringFunctionsTest, CaseTable) {
  EXPECT_EQ(UCase("abcXYZ ａｂｚ ＡＢ 構造ｱ ä 1"), "ABCXYZ ＡＢＺ ＡＢ 構造ｱ ä 1");
  EXPECT_EQ(LCase("ABCxyz ＡＢＺ ａｂ 構造ｱ Ä 1"), "abcxyz ａｂｚ ａｂ 構造ｱ Ä 1");
  // Neighbours of the letter ranges stay as they are.
  EXPECT_EQ(UCase("@[`{＠［｀｛"), "@[`{＠［｀｛");
  EXPECT_EQ(LCase("@[`{＠［｀｛"), "@[`{＠［｀｛");
  EXPECT_EQ(UCase("\xef\xbd" "a\xff"), "\xef\xbd" "A\xff");  // malformed bytes are left alone
}

TEST(StringFunctionsTest, TrimOnlyBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("　全角　"), "　全角　");
}

TEST(StringFunctionsTest, ReplaceTable) {
  struct Case { const char* s; const char* find; const char* with; const char* want; };
  const Case cases[] = {
      {"a,b,,c", ",", ";", "a;b;;c"},
      {"鉄骨－鉄骨", "鉄骨", "RC", "RC－RC"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"abc", "abc", "", ""},
      {"あ\xe3", "\xe3", "?", "あ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Replace(c.s, c.find, c.with), c.want) << c.s;
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
}

TEST(StringFunctionsTest, SjisByteLenTable) {
  struct Case { const char* text; std::size_t bytes; };
  const Case cases[] = {
      {"", 0},
      {"abc 1.5", 7},
      {"ｱｲｳﾞ", 4},
      {"構造計算", 8},
      {"－～∥①", 8},
      {"A構ｱ1", 5},
      {"¥", 1},      // written as 0x5C
      {"😀", 1},     // not in code page 932: written as "?"
      {"한a", 2},
      {"\xff", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SjisByteLen(c.text), c.bytes) << c.text;
}

}  // namespace
}  // namespace basic
