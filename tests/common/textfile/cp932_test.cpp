#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/text_file.h"

namespace textfile {
namespace {

// The character that keeps byte b of a file that is no code page 932
// character.
std::string Kept(unsigned char b) {
  const char32_t c = kKeptByteBase + b;
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// Characters whose code page 932 form is the Windows one, both ways.
TEST(Cp932Test, RoundTripTable) {
  using namespace std::string_literals;
  struct Case { std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"－", "\x81\x7C"},         // full-width hyphen-minus
      {"ｱ", "\xB1"},              // half-width katakana in one byte
      {"ﾟ", "\xDF"},
      {"髙", "\xFB\xFC"},          // IBM extension
      {"～", "\x81\x60"},          // full-width tilde, not the wave dash
      {"∥", "\x81\x61"},
      {"￢", "\x81\xCA"},
      {"―", "\x81\x5C"},
      {"①Ⅰ№", "\x87\x40\x87\x54\x87\x82"},  // NEC special characters
      {"構造計算", "\x8D\x5C\x91\xA2\x8C\x76\x8E\x5A"},
      {"\\~", "\x5C\x7E"},         // ASCII stays ASCII
      {"a\r\nb\0c"s, "a\r\nb\0c"s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToCp932(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(FromCp932(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp932Test, OneWayMappings) {
  EXPECT_EQ(ToCp932("\u2212"), "\x81\x7C");    // minus sign writes as "－"
  EXPECT_EQ(ToCp932("\u00A5"), "\x5C");        // yen sign writes as 0x5C
  EXPECT_EQ(FromCp932("\xEE\xE0"), "髙");      // NEC-selected IBM extension
  EXPECT_EQ(ToCp932(FromCp932("\xED\x40")), "\xFA\x5C");
}

TEST(Cp932Test, UnencodableCharactersBecomeQuestionMarks) {
  struct Case { const char* utf8; const char* bytes; };
  const Case cases[] = {
      {"a😀b", "a?b"},
      {"한글", "??"},
      {"€", "?"},
      {"x\xFFy", "x?y"},          // malformed UTF-8
      {"\xC0\xAF", "??"},         // overlong form: two stray bytes
      {"a\xE3\x81", "a??"},       // cut-off sequence at the end
  };
  for (const Case& c : cases) EXPECT_EQ(ToCp932(c.utf8), c.bytes) << c.utf8;
}

// What the boxes whose text goes into a file refuse: every character that
// would not come back from the file as it was typed.
TEST(Cp932Test, UnkeptCharactersAreNamedOnceInOrder) {
  struct Case {
    const char* utf8;
    std::vector<std::string> unkept;
  };
  const Case cases[] = {
      {"Frame-1 (A)?", {}},                  // ASCII, a question mark of its own included
      {"ｱｲｳﾞﾟ", {}},                          // half-width katakana
      {"構造計算　柱", {}},                    // kanji and the ideographic space
      {"①㈱Ⅰ", {}},                           // NEC special characters
      {"髙﨑", {}},                            // IBM extensions
      {"～－∥￢", {}},                         // the Windows forms of the one-way pairs
      {"é", {"é"}},
      {"𠮷野家", {"𠮷"}},                     // outside the basic plane
      {"½", {"½"}},
      {"€", {"€"}},
      {"〜", {"〜"}},                         // wave dash: read back as "～"
      {"\u2212", {"\u2212"}},               // minus sign: read back as "－"
      {"\u00A5100", {"\u00A5"}},            // yen sign: read back as a backslash
      {"café ½ é 😀", {"é", "½", "😀"}},
      {"x\xFFy", {"\xFF"}},                 // a stray byte of malformed UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932Unkept(c.utf8), c.unkept) << c.utf8;
    EXPECT_EQ(Cp932Keeps(c.utf8), c.unkept.empty()) << c.utf8;
    // The check agrees with what a file really gives back.
    EXPECT_EQ(FromCp932(ToCp932(c.utf8)) == c.utf8, c.unkept.empty()) << c.utf8;
  }
}

// A byte of a file that is no character is kept, so that the file read and
// written again holds what it held; what is a character reads as one.
TEST(Cp932Test, BytesThatAreNoCharacterAreKeptAndWrittenBackAsTheyWere) {
  struct Case { std::string bytes; std::string utf8; };
  const Case cases[] = {
      {"\x80", Kept(0x80)},
      {"\xFF", Kept(0xFF)},
      {"a\x82", "a" + Kept(0x82)},                          // lead byte at the end
      {"\x82\r\n", Kept(0x82) + "\r\n"},                   // line end survives a broken lead
      {"\x85\x40z", Kept(0x85) + Kept(0x40) + "z"},          // unassigned pair: both bytes kept
      {"C:\\\x85\x5C\\x", "C:\\" + Kept(0x85) + Kept(0x5C) + "\\x"},  // its trail is no path separator
      {"\x82\xA0\xB1", "あｱ"},                               // characters stay characters
      {"\xFD\xFE\xFF,\"\xA0\"", Kept(0xFD) + Kept(0xFE) + Kept(0xFF) + ",\"" + Kept(0xA0) + "\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromCp932(c.bytes), c.utf8);
    EXPECT_EQ(ToCp932(c.utf8), c.bytes);
    EXPECT_TRUE(HoldsKeptBytes(c.utf8) || c.utf8 == "あｱ") << c.utf8;
  }
  EXPECT_FALSE(HoldsKeptBytes("あｱ構造計算 \\ ? \xEF\xA0\x80"));  // U+F800 is no kept byte
  // A kept byte that a change of the text would join to the character after
  // it does not come back as it stands: the boxes that write files refuse it.
  EXPECT_TRUE(Cp932Keeps(Kept(0x82) + "\r\n"));
  EXPECT_FALSE(Cp932Keeps(Kept(0x82) + "\xE3\x81\x82"));
}

// Every one- and two-byte file: read and written again it gives the same
// text, and where it held a byte that is no character, the same bytes (a
// character with two spellings, as the NEC-selected IBM extensions, is
// written in its Windows spelling, as a Windows program saves it).
TEST(Cp932Test, EveryShortFileReadsBackAsItWasRead) {
  for (int b0 = 0; b0 < 256; ++b0) {
    for (int b1 = -1; b1 < 256; ++b1) {
      std::string bytes(1, static_cast<char>(b0));
      if (b1 >= 0) bytes += static_cast<char>(b1);
      const std::string text = FromCp932(bytes);
      const std::string written = ToCp932(text);
      ASSERT_EQ(FromCp932(written), text) << b0 << " " << b1;
      if (HoldsKeptBytes(text)) {
        ASSERT_EQ(written, bytes) << b0 << " " << b1;
      }
    }
  }
}

TEST(Cp932Test, LongTextCrossesConversionBuffers) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += i % 7 == 0 ? "😀" : "構ｱa";
  const std::string bytes = ToCp932(utf8);
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += i % 7 == 0 ? "?" : "\x8D\x5C\xB1" "a";
  EXPECT_EQ(bytes, expected);
  std::string back;
  for (int i = 0; i < 5000; ++i) back += i % 7 == 0 ? "?" : "構ｱa";
  EXPECT_EQ(FromCp932(bytes), back);
}

}  // namespace
}  // namespace textfile

namespace textfile {
namespace {

// A short stretch of characters converts to the same bytes wherever and
// however often it recurs (the conversion of the stretches met last is
// kept): a text of such stretches in changing order, between ASCII, gives
// the bytes of its stretches one after the other, both ways, the bytes
// that are no character and the characters code page 932 has not among
// them.
TEST(Cp932Test, RecurringStretchesConvertAlikeWhereverTheyStand) {
  struct Stretch {
    std::string Utf8, Cp932;
  };
  const std::vector<Stretch> stretches = {
      {"δX=", "\x83\xc2X="},        {"［節点番号］", "\x81\x6d\x90\xdf\x93\x5f\x94\xd4\x8d\x86\x81\x6e"},
      {"ｱｲｳ", "\xb1\xb2\xb3"},      {"－", "\x81\x7c"},
      {"é", "?"},                    {Kept(0x80) + Kept(0xFD), "\x80\xfd"},
      {"θ", "\x83\xc6"},
  };
  std::string text, bytes;
  std::uint32_t state = 7;
  for (int i = 0; i < 2000; ++i) {
    state = state * 1103515245u + 12345u;
    const Stretch& s = stretches[(state >> 8) % stretches.size()];
    const std::string ascii = i % 3 == 0 ? "" : ",1." + std::to_string(i);
    text += s.Utf8 + ascii;
    bytes += s.Cp932 + ascii;
    if (i % 7 == 0) {
      text += "\r\n";
      bytes += "\r\n";
    }
  }
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ToCp932(text), bytes) << round;
    std::string appended = "a";
    AppendCp932(text, appended);
    EXPECT_EQ(appended, "a" + bytes) << round;
  }
  // Back: "é" went as "?", which reads as itself.
  std::string back = text;
  for (std::size_t at; (at = back.find("é")) != std::string::npos;) back.replace(at, std::string("é").size(), "?");
  EXPECT_EQ(FromCp932(bytes), back);
}

}  // namespace
}  // namespace textfile
