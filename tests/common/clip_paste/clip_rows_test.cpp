/*
 * Covers the steps that turn clipboard bytes into table cells: decoding to UTF-8, splitting into
 * rows and cells, and finding a row that is too wide. Each function is tested on its own with
 * literal input, so a failure points to one step.
 */
#include "common/clip_paste/clip_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"

namespace clip {
namespace {

TEST(ClipboardTextAsUtf8, TellsUtf8FromCodePage932ByValidity) {
  const std::string japanese = "節点No\tX座標(mm)\tｴｸｾﾙ\t－\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> text;
  } cases[] = {
      {"UTF-8 as it stands", japanese, japanese},
      {"a byte-order mark is dropped", "\xEF\xBB\xBF" + japanese, japanese},
      {"plain ASCII", "1\t2\r\n", "1\t2\r\n"},
      {"code page 932, half-width katakana as single bytes", textfile::ToCp932(japanese), japanese},
      {"neither: a code page 932 lead byte without its trail byte", "A\x81", std::nullopt},
      {"neither: bytes code page 932 does not assign", "\xFD\xFE", std::nullopt},
      {"no text at all", "", ""},
  };
  // Empty input yields an empty string, which keeps nullopt for bytes that are valid in neither
  // encoding.
  for (const Case& c : cases) {
    EXPECT_EQ(ClipboardTextAsUtf8(c.bytes), c.text) << c.what;
  }
}

TEST(SplitClipRows, RowsEndAtEveryLineEndAndCellsAtTabs) {
  using Rows = std::vector<ClipRow>;
  // Quotes delimit a cell only if they open it and the closing one is followed directly by a tab,
  // a line end or the end of the text. Otherwise they are ordinary characters, and tabs and line
  // ends inside split as usual: the unclosed "abc case gives two rows. A line end closes a row
  // without opening another, so a final one adds no empty row.
  struct Case {
    const char* what;
    std::string text;
    Rows rows;
  } cases[] = {
      {"CR LF after every row", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
      {"the last row without its line end is read", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
      {"LF alone", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
      {"CR alone", "a\rb\r", {{"a"}, {"b"}}},
      {"an empty line is one empty cell", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
      {"empty cells keep their places", "\ta\t\t\r\n", {{"", "a", "", ""}}},
      {"nothing", "", {}},
      {"a quoted cell holds tabs, line breaks and doubled quotes",
       "\"x\ty\r\nz \"\"q\"\"\"\tw\r\n",
       {{"x\ty\r\nz \"q\"", "w"}}},
      {"a quoted cell at the end of the text", "1\t\"a,b\"", {{"1", "a,b"}}},
      {"quotes inside a cell are part of it", "ﾋﾞｰﾑ \"B1\"\tx\r\n", {{"ﾋﾞｰﾑ \"B1\"", "x"}}},
      {"a quote after the closing quote: the cell is not quoted", "\"B1\" 梁\tx\r\n", {{"\"B1\" 梁", "x"}}},
      {"a quote never closed", "\"abc\tx\r\ny", {{"\"abc", "x"}, {"y"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitClipRows(c.text), c.rows) << c.what;
  }
}

// A row of 100 cells fits; the first row of 101 is named, wherever it is.
TEST(FirstWideRow, NamesTheFirstRowBeyondOneHundredColumns) {
  const ClipRow fits(100, "1"), wide(101, "1");
  EXPECT_EQ(FirstWideRow({}), std::nullopt);
  EXPECT_EQ(FirstWideRow({fits, {"a"}, fits}), std::nullopt);
  // The result is a zero-based index, so a wide first row gives 0, which differs from the nullopt
  // for no wide row.
  EXPECT_EQ(FirstWideRow({wide}), 0u);
  EXPECT_EQ(FirstWideRow({fits, {""}, wide, wide}), 2u);
}

}  // namespace
}  // namespace clip
