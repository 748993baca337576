// The workbook of the spreadsheet pastes: cells, sheet names, the paste of
// tab-separated texts, and the .xlsx file read back from its XML parts and
// by openpyxl.

#include "common/xlsx/sheet_book.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"
#include "tests/common/xlsx/xlsx_read_back.h"
#include "tests/support/temp_folder.h"

namespace xlsx {
namespace {

namespace fs = std::filesystem;

// A 1 x 1 PNG image.
std::string TinyPng() {
  // The bytes are unsigned because values such as 0x89 would be a narrowing error in a braced list
  // of signed char. The length is passed with sizeof because the data holds zero bytes, at which a
  // string built from the pointer alone would end.
  static const unsigned char png[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
      0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
      0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

// Positions are zero-based with the row first, so H3 is {2, 7}. Columns count in base 26 without a
// zero: XFD is 24*676 + 6*26 + 4 = 16384, hence index 16383, the last one accepted. Lower-case
// letters count too, and the whole text must be a cell name: a blank or a sign inside it gives
// nullopt.
TEST(SheetCells, CellNamesReadAsRowAndColumnWithinTheSheet) {
  struct Case {
    const char* text;
    std::optional<SheetCellPos> cell;
  };
  const Case cases[] = {
      {"A1", SheetCellPos{0, 0}},        {"H3", SheetCellPos{2, 7}},       {"z10", SheetCellPos{9, 25}},
      {"AA1", SheetCellPos{0, 26}},      {"XFD1048576", SheetCellPos{1048575, 16383}},
      {"XFE1", std::nullopt},            {"A1048577", std::nullopt},       {"A0", std::nullopt},
      {"A", std::nullopt},               {"3", std::nullopt},              {"", std::nullopt},
      {"ABCD1", std::nullopt},           {"A-1", std::nullopt},            {"A 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSheetCell(c.text), c.cell) << c.text;
}

TEST(SheetCells, ControlCharactersBecomeBlanksAndLongTextsAreCut) {
  // The literal is split before the e because a hex escape takes every hex digit that follows;
  // unsplit, \x01e would be one character. Each control character gives exactly one blank, 0x7F
  // included.
  EXPECT_EQ(SheetCellText("a\rb\nc\td\x01" "e\x7F"), "a b c d e ");
  EXPECT_EQ(SheetCellText("=SUM(A1:A3)"), "=SUM(A1:A3)") << "formula-looking texts are kept as they are";
  // Each 鉄 takes three bytes in UTF-8, so a limit counted in bytes would keep about a third of the
  // characters and fail the comparison below.
  std::string longText;
  for (std::size_t i = 0; i < kSheetCellChars + 5; ++i) longText += "鉄";
  EXPECT_EQ(basic::Len(SheetCellText(longText)), kSheetCellChars);
}

// Leading blanks are accepted but trailing ones are not. The refused list includes texts that
// strtod would take, such as inf, nan and 0x10, and 1e999, which overflows a double.
TEST(SheetCells, OnlyPlainDecimalNumbersReadAsNumbers) {
  struct Case {
    const char* text;
    bool number;
    double value;
  };
  const Case cases[] = {{" 1500", true, 1500},      {"-12.5", true, -12.5},  {" 1.5E+07", true, 1.5e7},
                        {"+3", true, 3},             {" -.5", true, -0.5},    {"1-2", false, 0},
                        {"=1+1", false, 0},          {"-1+1", false, 0},      {"inf", false, 0},
                        {"nan", false, 0},           {"0x10", false, 0},      {"", false, 0},
                        {"  ", false, 0},            {"1.5 ", false, 0},      {"12*", false, 0},
                        {"@A1", false, 0},           {"1e999", false, 0}};
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(SheetNumber(c.text, v), c.number) << c.text;
    // The value is compared only for accepted texts; what a refused text leaves in v is not pinned
    // down here.
    if (c.number) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(SheetNames, ForbiddenCharactersLengthAndApostrophesAreMended) {
  struct Case {
    const char* name;
    const char* sanitised;
  };
  // Forbidden characters are replaced one for one by an underscore, so the length stays the same;
  // an empty name becomes Sheet. History gets an underscore because Excel reserves that name. The
  // last two names, of 34 and 32 characters, are cut to 31, the second of them far above 31 bytes.
  const Case cases[] = {
      {"Sheet2_  1 長期", "Sheet2_  1 長期"},
      {"a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h"},
      {"'quoted'", "_quoted_"},
      {"tab\there", "tab_here"},
      {"", "Sheet"},
      {"History", "History_"},
      {"0123456789012345678901234567890123", "0123456789012345678901234567890"},
      {"地震荷重ケース地震荷重ケース地震荷重ケース地震荷重ケース地震荷重", "地震荷重ケース地震荷重ケース地震荷重ケース地震荷重ケース地震荷"},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitiseSheetName(c.name), c.sanitised) << c.name;
}

TEST(SheetNames, OutputNamesAreTheSheetAndThePatternShortenedFromTheLeftOfTheLabel) {
  // The blanks at the front of the label are kept, since the whole name still fits.
  EXPECT_EQ(OutputSheetName("Sheet2", "  1 長期"), "Sheet2_  1 長期");
  // 7 + 1 + 23 = 31 characters still fit.
  EXPECT_EQ(OutputSheetName("Sheet12", "  3 abcdefghijklmnopqrs"), "Sheet12_  3 abcdefghijklmnopqrs");
  // A 40-character label on Sheet12: S12_ and the label's last 27 characters.
  const std::string label = " 12 " + std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  // The label is 4 + 36 = 40 characters long. S12_ takes 4 of the 31 allowed, which leaves 27, so
  // the first 13 are dropped.
  ASSERT_EQ(label.size(), 40u);
  const std::string name = OutputSheetName("Sheet12", label);
  EXPECT_EQ(name, "S12_" + label.substr(13));
  EXPECT_EQ(name.size(), 31u);
  // Characters, not bytes, are counted.
  const std::string japanese = OutputSheetName("Sheet3", " 50 地震荷重ケース地震荷重ケース地震荷重ケース地震荷重ケース");
  // The label has 32 characters, and S3_ leaves room for 28, so exactly the four of " 50 " go. The
  // result is 31 characters but 87 bytes.
  EXPECT_EQ(japanese, "S3_地震荷重ケース地震荷重ケース地震荷重ケース地震荷重ケース");
  EXPECT_EQ(basic::Len(japanese), 31u);
}

// A tab moves one column to the right, and CR LF moves one row down and back to the column of the
// start cell, not to column A.
TEST(SheetBookPaste, TextIsSpreadFromTheCellByTabsAndLines) {
  SheetBook book;
  book.PasteText(0, SheetCellPos{2, 1}, "a\tb\tc\r\n\r\nd\t\te\r\n");
  const auto& cells = book.Sheets()[0].Cells;
  // Comparing the whole map also proves that no cell with an empty text is stored: row 3 and cell
  // {4, 2} must be absent, not merely blank.
  const std::map<SheetCellPos, std::string> expected = {
      {{2, 1}, "a"}, {{2, 2}, "b"}, {{2, 3}, "c"}, {{4, 1}, "d"}, {{4, 3}, "e"}};
  EXPECT_EQ(cells, expected) << "the empty line and the empty field write nothing; no row after the last CR LF";

  // A second paste over it: empty fields clear, a last line without CR LF counts.
  book.PasteText(0, SheetCellPos{2, 1}, "x\t\tz\r\nlast");
  // The b at {2, 2} is gone because an empty field between tabs clears its cell. The cells of row
  // 4 stay, as this paste reaches only rows 2 and 3.
  const std::map<SheetCellPos, std::string> after = {
      {{2, 1}, "x"}, {{2, 3}, "z"}, {{3, 1}, "last"}, {{4, 1}, "d"}, {{4, 3}, "e"}};
  EXPECT_EQ(book.Sheets()[0].Cells, after);

  // A lone line feed is no line break: it stays in its cell as a blank.
  book.PasteText(0, SheetCellPos{}, "one\ntwo");
  EXPECT_EQ(book.Sheets()[0].Cells.at(SheetCellPos{}), "one two");
}

// The first field of each refused text would still fit, so these cases tell a range check made
// before writing from one made on the way.
TEST(SheetBookPaste, ATextPastTheSheetsEdgeIsRefusedAndChangesNothing) {
  SheetBook book;
  book.PasteText(0, SheetCellPos{kSheetRows - 1, 0}, "keep");
  EXPECT_THROW(book.PasteText(0, SheetCellPos{kSheetRows - 1, 0}, "a\r\nb"), std::out_of_range);
  EXPECT_THROW(book.PasteText(0, SheetCellPos{0, kSheetColumns - 1}, "a\tb"), std::out_of_range);
  // One cell in all means that the "a" of the second paste was not left behind in the last column,
  // and "keep" below shows that the first paste did not overwrite its cell.
  EXPECT_EQ(book.Sheets()[0].Cells.size(), 1u);
  EXPECT_EQ(book.Sheets()[0].Cells.at(SheetCellPos{kSheetRows - 1, 0}), "keep");
}

// A new book already has one sheet. AddSheet returns the zero-based index of the new sheet, makes
// it the active one and names it with the index plus one.
TEST(SheetBookNames, AddedSheetsCountOnAndNamesStayUnique) {
  SheetBook book;
  EXPECT_EQ(book.AddSheet(), 1u);
  EXPECT_EQ(book.AddSheet(), 2u);
  EXPECT_EQ(book.Sheets()[1].Name, "Sheet2");
  EXPECT_EQ(book.Sheets()[2].Name, "Sheet3");
  EXPECT_EQ(book.Active(), 2u);

  book.Rename(1, "sheet3");  // another sheet's name in another case
  EXPECT_EQ(book.Sheets()[1].Name, "sheet3 (2)");
  // The sheet being renamed must be left out of the search for equal names, or it would clash with
  // itself and become "Sheet3 (2)".
  book.Rename(2, "Sheet3");  // its own name again
  EXPECT_EQ(book.Sheets()[2].Name, "Sheet3");
  // The 40 letters are cut to 31 for sheet 1. Sheet 2 then clashes with that cut name, and as "
  // (2)" needs 4 characters, its base shrinks to 27. The suffix has to be counted before the cut,
  // since cutting afterwards would remove it and bring the clash back.
  const std::string longName(40, 'x');
  book.Rename(1, longName);
  book.Rename(2, longName);
  EXPECT_EQ(book.Sheets()[1].Name, std::string(31, 'x'));
  EXPECT_EQ(book.Sheets()[2].Name, std::string(27, 'x') + " (2)");
  EXPECT_EQ(book.Sheets()[2].Name.size(), 31u);
  EXPECT_THROW(book.Rename(9, "x"), std::out_of_range);
}

// Index 0 is the sheet the book starts with, so the first pattern goes to index 1 and is called
// Sheet2. The last two patterns share a label, yet their names differ through the sheet number in
// front.
TEST(PatternSheets, EachPatternGetsASheetNamedAfterIt) {
  SheetBook book;
  const SheetPasteCells cells{SheetCellPos{2, 0}, SheetCellPos{2, 7}};
  AddPatternSheet(book, PatternSheet{"  1 長期", "x\r\n", TinyPng()}, cells);
  AddPatternSheet(book, PatternSheet{"  2 X:地震/正", "y\r\n", {}}, cells);
  AddPatternSheet(book, PatternSheet{"  2 X:地震/正", "z\r\n", {}}, cells);
  ASSERT_EQ(book.Sheets().size(), 4u);
  EXPECT_EQ(book.Sheets()[1].Name, "Sheet2_  1 長期");
  EXPECT_EQ(book.Sheets()[2].Name, "Sheet3_  2 X_地震_正");
  EXPECT_EQ(book.Sheets()[3].Name, "Sheet4_  2 X_地震_正");
  EXPECT_EQ(book.Sheets()[1].Cells.at(SheetCellPos{2, 0}), "x");
  ASSERT_EQ(book.Sheets()[1].Pictures.size(), 1u);
  EXPECT_EQ(book.Sheets()[1].Pictures[0].At, (SheetCellPos{2, 7}));
  // An empty image string stands for no picture; it is not handed on as an unreadable one.
  EXPECT_TRUE(book.Sheets()[2].Pictures.empty());
}

// GoogleTest constructs a new fixture object for each test, so folder_ is set up separately every
// time and files of the same name in two tests do not share an object's state.
class SheetBookFile : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_{"sheet_book"};
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }
};

TEST_F(SheetBookFile, TheFileHoldsEveryCellWhereThePastePutItAndFormulaTextsAsStrings) {
  SheetBook book;
  const std::size_t sheet = book.AddSheet();
  const std::string text =
      "節点\tX(m)\t名称\r\n"
      "  1\t 1.5\t=SUM(A1:A3)\r\n"
      "  2\t-2.25\t+A1\r\n"
      "  3\t 1.5E+07\t-A1\r\n"
      "  4\t 0\t@A1\r\n"
      "  5\t-\t'x\r\n";
  // The text is pasted at {2, 1}, which is B3 in the file, so its six lines fill rows 3 to 8 of
  // columns B to D.
  book.PasteText(sheet, SheetCellPos{2, 1}, text);
  book.PastePicture(sheet, SheetCellPos{2, 7}, TinyPng());
  // Renaming comes after both pastes: cells and pictures belong to the sheet's index and must
  // follow it to the new name.
  book.Rename(sheet, "Sheet2_  1 長期");
  const std::string path = Path("book.xlsx");
  book.Write(path);

  const std::vector<testsupport::XlsxSheet> read = testsupport::ReadXlsxSheets(path);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Name, "Sheet1");
  EXPECT_TRUE(read[0].Cells.empty()) << "the sheet a new workbook starts with stays empty";
  EXPECT_FALSE(read[0].Active);
  EXPECT_EQ(read[1].Name, "Sheet2_  1 長期");
  EXPECT_TRUE(read[1].Active) << "the file opens on the pasted sheet";
  using Cell = std::pair<char, std::string>;
  // Number texts lose their blanks and notation: "  1" is stored as 1 and " 1.5E+07" as 15000000.
  // A lone minus sign is no number and stays a string, as do texts starting with =, +, - or @.
  const std::map<std::string, Cell> expected = {
      {"B3", {'s', "節点"}},        {"C3", {'s', "X(m)"}},   {"D3", {'s', "名称"}},
      {"B4", {'n', "1"}},           {"C4", {'n', "1.5"}},    {"D4", {'s', "=SUM(A1:A3)"}},
      {"B5", {'n', "2"}},           {"C5", {'n', "-2.25"}},  {"D5", {'s', "+A1"}},
      {"B6", {'n', "3"}},           {"C6", {'n', "15000000"}}, {"D6", {'s', "-A1"}},
      {"B7", {'n', "4"}},           {"C7", {'n', "0"}},      {"D7", {'s', "@A1"}},
      {"B8", {'n', "5"}},           {"C8", {'s', "-"}},      {"D8", {'s', "'x"}},
  };
  // The reader marks a formula with the kind f, so one formula among these cells would break the
  // equality.
  EXPECT_EQ(read[1].Cells, expected) << "no cell holds a formula";
  EXPECT_EQ(read[1].Pictures, std::vector<std::string>{"H3"});
  // openpyxl, an independent reader, reads the same texts.
  EXPECT_EQ(read[1].Openpyxl.at("D4"), "=SUM(A1:A3)");
  EXPECT_EQ(read[1].Openpyxl.at("D7"), "@A1");
  EXPECT_EQ(read[1].Openpyxl.at("B3"), "節点");
}

TEST_F(SheetBookFile, PatternWorkbooksHaveASheetPerPatternInOrder) {
  const std::string path = Path("batch.xlsx");
  WritePatternWorkbook(path,
                       {PatternSheet{"  1 長期", "a\tb\r\n", TinyPng()}, PatternSheet{"  2 [X]", "c\r\n", {}},
                        PatternSheet{"  3 " + std::string(40, 'y'), "d\r\n", {}}},
                       SheetPasteCells{SheetCellPos{2, 0}, SheetCellPos{2, 7}});
  const std::vector<testsupport::XlsxSheet> read = testsupport::ReadXlsxSheets(path);
  // Three patterns and the untouched first sheet make four.
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[1].Name, "Sheet2_  1 長期");
  EXPECT_EQ(read[2].Name, "Sheet3_  2 _X_");
  // This label has 4 + 40 characters. S4_ leaves 28, all taken from its end, so both the pattern
  // number and 12 of the letters are lost.
  EXPECT_EQ(read[3].Name, "S4_" + std::string(28, 'y'));
  EXPECT_EQ(read[1].Cells.at("B3"), (std::pair<char, std::string>{'s', "b"}));
  EXPECT_EQ(read[1].Pictures, std::vector<std::string>{"H3"});
  EXPECT_EQ(read[2].Cells.at("A3"), (std::pair<char, std::string>{'s', "c"}));
  EXPECT_TRUE(read[2].Pictures.empty());
  // Each added sheet becomes active, so the file opens on the last pattern.
  EXPECT_TRUE(read[3].Active);
}

// directory_iterator gives entries in no fixed order; sorting makes the lists comparable.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A save killed half way (here by the signal of a file size limit) leaves
// nothing in the system's temporary folder: the workbook is built beside its
// target under the temporary-name rule, and the next save removes it.
TEST_F(SheetBookFile, AKilledSaveLeavesOnlyWhatTheNextSaveRemoves) {
  const fs::path systemTemp = folder_.Path() / "system-temp";
  const fs::path out = folder_.Path() / "out";
  fs::create_directories(systemTemp);
  fs::create_directories(out);
  SheetBook book;
  std::string text;
  // The 2000 rows make the saved file far larger than the 1024 bytes allowed below, so the save
  // cannot finish under the limit.
  for (int row = 0; row < 2000; ++row) text += "行" + std::to_string(row) + "\t" + std::to_string(row * 1.5) + "\r\n";
  book.PasteText(0, SheetCellPos{}, text);

  // The save runs in a child process, so the changed TMPDIR, the size limit and the fatal signal
  // do not touch the test program. The child has its own copy of the book, and the parent's stays
  // usable for the second save.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TMPDIR", systemTemp.c_str(), 1);
    struct rlimit small {1024, 1024};
    // A write past the limit raises SIGXFSZ. The default action is restored next because an
    // ignored signal stays ignored across fork; the write would then just fail with an error and
    // the child would live on.
    setrlimit(RLIMIT_FSIZE, &small);
    signal(SIGXFSZ, SIG_DFL);
    try {
      book.Write((out / "book.xlsx").string());
    } catch (...) {
    }
    // If the save is not killed, the child must stop here: returning would run the remaining tests
    // a second time. _exit also skips the exit handlers and buffered output copied from the
    // parent. A normal exit makes the WIFSIGNALED check fail.
    _exit(0);
  }
  int status = 0;
  // Waiting also reaps the child, so its process id is released before the leftover is judged to
  // be of an ended process.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save must have been killed";
  EXPECT_EQ(Entries(systemTemp), std::vector<std::string>{}) << "nothing left in the system's temporary folder";
  const std::vector<std::string> left = Entries(out);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(textfile::IsTempFileOfEndedProcess(left[0])) << left[0];

  book.Write((out / "next.xlsx").string());
  // The leftover was meant for book.xlsx while this save writes next.xlsx, so the cleaning covers
  // the target's folder and not just the same target name.
  EXPECT_EQ(Entries(out), std::vector<std::string>{"next.xlsx"});
  EXPECT_EQ(testsupport::ReadXlsxSheets((out / "next.xlsx").string()).at(0).Cells.at("A1"),
            (std::pair<char, std::string>{'s', "行0"}));
}

TEST_F(SheetBookFile, AFailedWriteLeavesNoFileAndNewPathsDoNotReplaceOldFiles) {
  SheetBook book;
  book.PasteText(0, SheetCellPos{}, "x");
  // The folder "missing" is never created, so the save has no place to put its file.
  const std::string nowhere = Path("missing/book.xlsx");
  EXPECT_THROW(book.Write(nowhere), std::exception);
  EXPECT_FALSE(fs::exists(nowhere));
  // A picture the library cannot read fails the write as a whole.
  book.PastePicture(0, SheetCellPos{}, "not an image");
  // PastePicture takes the bytes without complaint; the failure appears only when the workbook is
  // written, and then no file with the cells alone may remain.
  EXPECT_THROW(book.Write(Path("bad.xlsx")), std::exception);
  EXPECT_FALSE(fs::exists(Path("bad.xlsx")));

  // The braces zero the fields that strptime does not set.
  std::tm t{};
  ASSERT_NE(strptime("2026-12-07 09:05:03", "%Y-%m-%d %H:%M:%S", &t), nullptr);
  const std::string folder = folder_.Path().string();
  const std::string first = NewSheetBookPath(folder, t);
  EXPECT_EQ(first, folder + "/エクセル貼り付け_20261207_090503.xlsx");
  // NewSheetBookPath only proposes a path and creates nothing. The file has to exist before the
  // next call with the same time moves on to _2, and likewise to _3.
  textfile::WriteFileAtomic(first, "x");
  const std::string second = NewSheetBookPath(folder, t);
  EXPECT_EQ(second, folder + "/エクセル貼り付け_20261207_090503_2.xlsx");
  textfile::WriteFileAtomic(second, "x");
  EXPECT_EQ(NewSheetBookPath(folder, t), folder + "/エクセル貼り付け_20261207_090503_3.xlsx");
  // The names it gives, and only those, are a paste's workbooks.
  for (const std::string& path : {first, second}) EXPECT_TRUE(IsSheetBookName(fs::path(path).filename().string())) << path;
  // Refused are a name without a stamp, another extension, a blank in the stamp and anything with
  // a folder part, even where the rest fits the pattern.
  for (const char* other : {"エクセル貼り付け_.xlsx", "エクセル貼り付け_2026.xls", "エクセル貼り付け_2026 1.xlsx",
                            "x/エクセル貼り付け_2026.xlsx", "sample.ZS12", "エクセル貼り付け_../a.xlsx"}) {
    EXPECT_FALSE(IsSheetBookName(other)) << other;
  }
}

}  // namespace
}  // namespace xlsx
