/*
 * These tests follow a report template from the cells of its file to the settings the program uses
 * and back again through the editor. The first group applies the cell table to an OutTemplate
 * record, and the layout test compares the lookup functions with the real file. The editor group
 * reads the same table into editor values, stores those back into the table and checks which texts
 * can be saved. Nearly all of them start from the installed standard template, so changing that
 * file changes expected values here. Cells are addressed by line and field, both counted from 1.
 */
#include "frame/document/out_template.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/shell/out_template_check.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

// The standard template installed with the program (code page 932, CR LF).
OutTemplateTable DefaultCells() {
  OutTemplateTable t;
  // The file is read anew at each call, so a test may edit its own table without affecting the
  // others.
  ReadOutTemplateRows(testsupport::ProgramDir() + "/Template/Default.ZSS", t);
  return t;
}

// The record starts out default-constructed, so two results can be compared as wholes: they differ
// only through what the tables fed in.
OutTemplate Applied(const OutTemplateTable& t) {
  OutTemplate r;
  ApplyOutTemplate(t, r);
  return r;
}

// Spot checks over the whole span of the table: first and last sections, switches, headings, marks
// and colours. A shift of one line or field in the mapping would show up in one of them.
TEST(OutTemplateRecord, TheStandardTemplateGivesItsSettings) {
  const OutTemplate r = Applied(DefaultCells());
  EXPECT_EQ(r.Title, "標準");
  for (int k = 1; k <= 41; ++k) EXPECT_EQ(r.NotOutFlg[k], 0) << k;
  EXPECT_EQ(r.Komoku[1], "基本データ");
  EXPECT_EQ(r.Komoku[7], "節点変位・変位角");
  EXPECT_EQ(r.Komoku[26], "詳細：合成応力");
  EXPECT_EQ(r.Komoku[27], "詳細：備考");
  EXPECT_EQ(r.Komoku[28], "材料集計");
  EXPECT_EQ(r.Komoku[41], "伝達力データ");
  EXPECT_EQ(r.ColW[1][5], 100);
  EXPECT_EQ(r.ColW[2][6], 25);
  EXPECT_EQ(r.ColW[10][9], 25);
  EXPECT_EQ(r.ColW[39][9], 30);
  EXPECT_EQ(r.ColW[41][1], 35);
  EXPECT_EQ(r.ColW[41][9], 28);
  EXPECT_EQ(r.OutLevel[6], 80);
  EXPECT_EQ(r.MaxMark[1], "*");
  EXPECT_EQ(r.MaxMark[2], "◎");
  EXPECT_EQ(r.OutPutCol1[2], 255);
  EXPECT_EQ(r.OutPutCol1[4], 160);
  EXPECT_EQ(r.OutPutCol2[3], 200);
  EXPECT_EQ(r.OutMat, 0);
}

// Each value cell lands in its own field and in no other.
TEST(OutTemplateRecord, EachValueCellFeedsItsField) {
  using Get = std::function<std::string(const OutTemplate&)>;
  // Turns a numeric getter into one returning text, so that the case table needs a single expected
  // column for numbers and strings alike. The getter is captured by value because the result
  // outlives this call.
  const auto num = [](auto f) { return Get([f](const OutTemplate& r) { return std::to_string(f(r)); }); };
  struct Case {
    int line, field;
    const char* text;
    Get get;
    const char* expected;
  };
  // On a width line the width of column d stands in field d + 1, after the caption: cell (7, 8) is
  // ColW[2][7], and cell (128, 10) is ColW[41][9]. Switches, headings and marks have no such
  // regular step, hence the individual rows. In the numeric rows at the end, 12.5 gives 12 and
  // 13.5 gives 14, and 40000, too large for a signed 16-bit integer, gives 0.
  const Case cases[] = {
      {1, 2, "構造計算書", [](const OutTemplate& r) { return r.Title; }, "構造計算書"},
      {2, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg[1]; }), "1"},
      {20, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg[5]; }), "1"},
      {71, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg[19]; }), "1"},
      {125, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg[40]; }), "1"},
      {126, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg[41]; }), "1"},
      {5, 4, "1", num([](const OutTemplate& r) { return r.NotOutKomoku[2]; }), "1"},
      {117, 6, "詳細備考", [](const OutTemplate& r) { return r.Komoku[27]; }, "詳細備考"},
      {122, 2, "1", num([](const OutTemplate& r) { return r.NotOutKomoku[28]; }), "1"},
      {122, 4, "集計", [](const OutTemplate& r) { return r.Komoku[28]; }, "集計"},
      {126, 6, "継手", [](const OutTemplate& r) { return r.Komoku[41]; }, "継手"},
      {17, 8, "1", num([](const OutTemplate& r) { return r.OutMat; }), "1"},
      {42, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg2[1]; }), "1"},
      {44, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg2[3]; }), "1"},
      {60, 2, "1", num([](const OutTemplate& r) { return r.NotOutFlg2[7]; }), "1"},
      {50, 4, "55", num([](const OutTemplate& r) { return r.OutLevel[3]; }), "55"},
      {60, 4, "66", num([](const OutTemplate& r) { return r.OutLevel[6]; }), "66"},
      {44, 4, "★", [](const OutTemplate& r) { return r.MaxMark[2]; }, "★"},
      {51, 7, "+", [](const OutTemplate& r) { return r.MaxMark[3]; }, "+"},
      {45, 2, "1", num([](const OutTemplate& r) { return r.OutPutCol1[1]; }), "1"},
      {45, 8, "7", num([](const OutTemplate& r) { return r.OutPutCol1[4]; }), "7"},
      {46, 6, "9", num([](const OutTemplate& r) { return r.OutPutCol2[3]; }), "9"},
      {7, 8, "44", num([](const OutTemplate& r) { return r.ColW[2][7]; }), "44"},
      {73, 10, "33", num([](const OutTemplate& r) { return r.ColW[22][9]; }), "33"},
      {124, 2, "21", num([](const OutTemplate& r) { return r.ColW[39][1]; }), "21"},
      {128, 10, "29", num([](const OutTemplate& r) { return r.ColW[41][9]; }), "29"},
      // Numbers: leading number, halves to even, letters 0, blanks kept in texts.
      {4, 2, "12.5", num([](const OutTemplate& r) { return r.ColW[1][1]; }), "12"},
      {4, 2, "13.5", num([](const OutTemplate& r) { return r.ColW[1][1]; }), "14"},
      {4, 2, " 31mm", num([](const OutTemplate& r) { return r.ColW[1][1]; }), "31"},
      {4, 2, "abc", num([](const OutTemplate& r) { return r.ColW[1][1]; }), "0"},
      {4, 2, "40000", num([](const OutTemplate& r) { return r.ColW[1][1]; }), "0"},
      {2, 6, "  基本", [](const OutTemplate& r) { return r.Komoku[1]; }, "  基本"},
  };
  const OutTemplateTable base = DefaultCells();
  const OutTemplate before = Applied(base);
  for (const Case& c : cases) {
    // Each case edits a fresh copy, so an edit cannot carry over into the next case.
    OutTemplateTable t = base;
    t.Cell(c.line, c.field) = c.text;
    OutTemplate r = Applied(t);
    EXPECT_EQ(c.get(r), c.expected) << c.line << "," << c.field << " " << c.text;
    // Nothing else moved: putting the one field back gives the standard record.
    OutTemplateTable back = t;
    back.Cell(c.line, c.field) = base.Cell(c.line, c.field);
    EXPECT_EQ(Applied(back), before) << c.line << "," << c.field;
  }
}

TEST(OutTemplateRecord, ATableWithoutTransferLinesOutputsThatSectionWithItsDefaults) {
  OutTemplateTable t = DefaultCells();
  // These three cells hold values unlike the defaults, so reading them in spite of the missing
  // label would be noticed.
  t.Cell(126, 2) = "1";
  t.Cell(126, 4) = "1";
  t.Cell(128, 3) = "50";
  t.Cell(126, 1) = "";  // an older template: line 126 is not the transfer-force line
  const OutTemplate r = Applied(t);
  EXPECT_EQ(r.NotOutFlg[41], 0);
  EXPECT_EQ(r.NotOutKomoku[41], 0);
  EXPECT_EQ(r.Komoku[41], "伝達力データ");
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(r.ColW[41][d], 23) << d;

  // The label present but the width line empty: widths 0.
  OutTemplateTable empty = DefaultCells();
  for (int f = 1; f <= 10; ++f) empty.Cell(128, f) = "";
  const OutTemplate e = Applied(empty);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(e.ColW[41][d], 0) << d;
}

// With the 08 tag an empty or zero width is completed to 25, while a width already given, such as
// 30, stays. With the 11 tag an empty cell simply means 0.
TEST(OutTemplateRecord, OldTemplatesGetTheNodeTablesLastTwoWidths) {
  struct Case {
    const char* tag;
    const char* cell;
    int expected;
  };
  const Case cases[] = {
      {"ZENK3D08", "", 25}, {"ZENK3D08", "0", 25}, {"ZENK3D08", "30", 30}, {"ZENK3D11", "", 0}, {"ZENK3D11", "30", 30},
  };
  for (const Case& c : cases) {
    OutTemplateTable t = DefaultCells();
    t.Cell(1, 4) = c.tag;
    t.Cell(7, 7) = c.cell;
    t.Cell(7, 8) = c.cell;
    const OutTemplate r = Applied(t);
    EXPECT_EQ(r.ColW[2][6], c.expected) << c.tag << " '" << c.cell << "'";
    EXPECT_EQ(r.ColW[2][7], c.expected) << c.tag << " '" << c.cell << "'";
  }
}

// Applying a table writes into the record it is given and does not clear it first. The distinct
// numbers 11 to 15 show that entries without a cell come through untouched.
TEST(OutTemplateRecord, FieldsWithoutCellsKeepTheirValues) {
  OutTemplate r;
  r.ColW[27][1] = 11;  // comment sections have no widths
  r.ColW[38][1] = 12;
  r.ColW[40][1] = 13;
  r.ColW[1][6] = 14;  // past the last of section 1's five columns
  // Section 2 takes its widths from cells up to column 7, so column 8 is the first one left alone.
  r.ColW[2][8] = 15;
  ApplyOutTemplate(DefaultCells(), r);
  EXPECT_EQ(r.ColW[27][1], 11);
  EXPECT_EQ(r.ColW[38][1], 12);
  EXPECT_EQ(r.ColW[40][1], 13);
  EXPECT_EQ(r.ColW[1][6], 14);
  EXPECT_EQ(r.ColW[2][8], 15);
}

TEST(OutTemplateCells, TheHeadingGroupsAndWidthLinesAreWhereTheFileHasThem) {
  const OutTemplateTable t = DefaultCells();
  // Every heading group's text cell follows a "項目名=" label, except group 28's.
  for (const int g : kKomokuGroups) {
    const OutTemplateCell c = KomokuTextCell(g);
    ASSERT_NE(c.Line, 0) << g;
    EXPECT_EQ(t.Cell(c.Line, c.Field - 1), "項目名=") << g;
  }
  for (int g = 29; g <= 40; ++g) EXPECT_EQ(KomokuSwitchCell(g).Line, 0) << g;
  // Every section's width line is labelled so and has as many widths as columns.
  for (int s = 1; s <= 41; ++s) {
    const int w = OutTemplateWidthLine(s);
    // The sections without columns have no width line, which is also reported as 0.
    if (s == 27 || s == 38 || s == 40) {
      EXPECT_EQ(w, 0) << s;
      continue;
    }
    EXPECT_EQ(t.Cell(w, 1), "カラム幅") << s;
    // The n widths fill fields 2 to n + 1. For section 1 with five columns, field 6 must be filled
    // and field 7 empty.
    const int n = OutTemplateItemCount(s);
    EXPECT_FALSE(t.Cell(w, n + 1).empty()) << s;
    // Nine columns reach field 10, the last field these tests use, so there is no following cell
    // to look at.
    if (n < 9) {
      EXPECT_TRUE(t.Cell(w, n + 2).empty()) << s;
    }
  }
}

// The editor's read: texts as they stand, numbers in their shortest form.
TEST(OutTemplateEditor, NumberBoxesShowTheCellsNumberUnrounded) {
  // The editor keeps the fraction that applying the template rounds away: "12.50" is shown as
  // 12.5, whereas the record would get 12. Text without a leading number is shown as 0.
  const std::pair<const char*, const char*> cases[] = {
      {"012", "12"}, {"12.50", "12.5"}, {"", "0"}, {"abc", "0"}, {" 7x", "7"}, {".5", "0.5"},
  };
  for (const auto& [cell, shown] : cases) {
    OutTemplateTable t = DefaultCells();
    // A width, a level and a colour are set together because all three kinds of number box follow
    // the same rule.
    t.Cell(4, 2) = cell;
    t.Cell(60, 4) = cell;
    t.Cell(46, 8) = cell;
    const OutTemplateEditorValues v = EditorValuesFromTable(t);
    EXPECT_EQ(v.ColW[1][1], shown) << cell;
    EXPECT_EQ(v.OutLevel[6], shown) << cell;
    EXPECT_EQ(v.OutPutCol2[4], shown) << cell;
  }
}

TEST(OutTemplateEditor, ReadShowsTheFileAndTheTransferDefaultsOfAnOlderFile) {
  OutTemplateTable t = DefaultCells();
  t.Cell(1, 6) = "コメント一";
  t.Cell(1, 7) = "コメント二";
  t.Cell(2, 6) = "  見出し";
  t.Cell(7, 7) = "";  // no old-template completion in the editor
  t.Cell(1, 4) = "ZENK3D08";
  OutTemplateEditorValues v = EditorValuesFromTable(t);
  EXPECT_EQ(v.Title, "標準");
  EXPECT_EQ(v.Comment[0], "コメント一");
  EXPECT_EQ(v.Comment[1], "コメント二");
  EXPECT_EQ(v.Komoku[1], "  見出し");
  // Applying this same table would give 25 here because of the 08 tag; the editor shows what the
  // file holds.
  EXPECT_EQ(v.ColW[2][6], "0");
  EXPECT_EQ(v.ColW[41][9], "28");

  // Any other text in the label cell counts as a missing label, just as an empty one does. The
  // switch set to 1 on the next line must then be ignored.
  t.Cell(126, 1) = "旧";
  t.Cell(126, 2) = "1";
  v = EditorValuesFromTable(t);
  EXPECT_EQ(v.NotOutFlg[41], 0);
  EXPECT_EQ(v.NotOutKomoku[41], 0);
  EXPECT_EQ(v.Komoku[41], "伝達力データ");
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(v.ColW[41][d], "23") << d;
}

// Read then save without a change: the same value, label and name cells,
// the tag with version 11.
TEST(OutTemplateEditor, StoringWhatWasReadChangesOnlyTheTag) {
  OutTemplateTable read = DefaultCells();
  read.Cell(4, 2) = "012";  // shown as 12, saved as shown
  // Storing writes into an existing table, so the comparison below also covers the cells that it
  // leaves alone.
  OutTemplateTable saved = read;
  StoreEditorValues(EditorValuesFromTable(read), "ZENK3D", saved);
  for (int line = 1; line <= 128; ++line) {
    for (int f = 1; f <= 10; ++f) {
      // The two cells expected to change are skipped here and checked after the loop.
      if (line == 1 && f == 4) continue;
      if (line == 4 && f == 2) continue;
      EXPECT_EQ(saved.Cell(line, f), read.Cell(line, f)) << line << "," << f;
    }
  }
  // The tag is the program name passed in, followed by 11, whatever tag the file had.
  EXPECT_EQ(saved.Cell(1, 4), "ZENK3D11");
  EXPECT_EQ(saved.Cell(4, 2), "12");
}

TEST(OutTemplateEditor, StoreWritesTheValuesAndTheProgramsOwnCells) {
  OutTemplateTable t = DefaultCells();
  t.Cell(6, 7) = "旧名";
  t.Cell(127, 3) = "旧名";
  t.Cell(126, 1) = "";  // an older file
  t.Cell(126, 9) = "残す";  // an unused cell stays
  OutTemplateEditorValues v = EditorValuesFromTable(t);
  v.Title = "新";
  v.NotOutFlg[1] = 1;
  v.NotOutKomoku[28] = 1;
  v.Komoku[28] = "集計";
  v.ColW[41][9] = "31";
  // The editor does not turn this into a number on storing; only applying the table does, and
  // gives 0, as the last check shows.
  v.OutLevel[3] = "abc";  // saved as typed
  v.MaxMark[4] = "#";
  v.OutPutCol1On = 1;
  v.OutPutCol2[2] = "254";
  StoreEditorValues(v, "ZENK2D", t);
  EXPECT_EQ(t.Cell(1, 2), "新");
  EXPECT_EQ(t.Cell(1, 4), "ZENK2D11");
  EXPECT_EQ(t.Cell(2, 2), "1");
  EXPECT_EQ(t.Cell(122, 2), "1");
  EXPECT_EQ(t.Cell(122, 4), "集計");
  EXPECT_EQ(t.Cell(50, 4), "abc");
  EXPECT_EQ(t.Cell(60, 7), "#");
  EXPECT_EQ(t.Cell(45, 2), "1");
  EXPECT_EQ(t.Cell(46, 4), "254");
  EXPECT_EQ(t.Cell(6, 7), "質量");
  EXPECT_EQ(t.Cell(6, 8), "注目フラグ");
  // The label is written back, so the older file now counts as having transfer-force lines.
  // Without it the width 31 stored below would be passed over for the default 23 when the table is
  // applied.
  EXPECT_EQ(t.Cell(126, 1), "伝達力を出力しない(1=しない）");
  EXPECT_EQ(t.Cell(126, 5), "項目名=");
  EXPECT_EQ(t.Cell(126, 6), "伝達力データ");
  EXPECT_EQ(t.Cell(126, 9), "残す");
  EXPECT_EQ(t.Cell(127, 3), "総伝達力");
  EXPECT_EQ(t.Cell(128, 1), "カラム幅");
  // Never typed in this test: the read filled in 23 because the label was missing, and the store
  // then put it into the file.
  EXPECT_EQ(t.Cell(128, 2), "23");
  EXPECT_EQ(t.Cell(128, 10), "31");
  // And the record derived from what was stored follows the editor.
  const OutTemplate r = Applied(t);
  EXPECT_EQ(r.NotOutFlg[1], 1);
  EXPECT_EQ(r.Komoku[28], "集計");
  EXPECT_EQ(r.ColW[41][9], 31);
  EXPECT_EQ(r.OutLevel[3], 0);
}

TEST(OutTemplateEditor, TheLoadShowsTheRecordInForce) {
  OutTemplateTable t = DefaultCells();
  OutTemplate r = Applied(t);
  // Changed in the record only, so 77 in the editor proves that the value does not come from the
  // table.
  r.ColW[3][2] = 77;
  r.Title = "適用中";
  // The two comments are taken from the table, the settings from the record.
  t.Cell(1, 6) = "c1";
  const OutTemplateEditorValues v = EditorValuesFromRecord(r, t);
  EXPECT_EQ(v.Title, "適用中");
  EXPECT_EQ(v.Comment[0], "c1");
  EXPECT_EQ(v.ColW[3][2], "77");
  EXPECT_EQ(v.OutPutCol1[4], "160");
  EXPECT_EQ(v.MaxMark[2], "◎");
}

TEST(OutTemplateEditor, TextsThatWouldSplitACellAreNamed) {
  // An empty result means that everything can be saved. Each case edits a copy of these values, so
  // the item named can only come from that edit.
  const OutTemplateEditorValues ok = EditorValuesFromTable(DefaultCells());
  EXPECT_EQ(UnsavableEditorText(ok), "");
  struct Case {
    std::function<void(OutTemplateEditorValues&)> edit;
    const char* named;
  };
  // A comma, a line feed or a carriage return is enough to refuse a text, in number boxes as well:
  // "2,5" would become two cells. The answer is the caption of the kind of item, and comments are
  // numbered from 1, so Comment[1] is reported as the second.
  const Case cases[] = {
      {[](OutTemplateEditorValues& v) { v.Title = "a,b"; }, "タイトル"},
      {[](OutTemplateEditorValues& v) { v.Comment[1] = "a\nb"; }, "コメント2"},
      {[](OutTemplateEditorValues& v) { v.Komoku[41] = "a\rb"; }, "項目名"},
      {[](OutTemplateEditorValues& v) { v.MaxMark[3] = ","; }, "マーク"},
      {[](OutTemplateEditorValues& v) { v.ColW[5][2] = "1,2"; }, "カラム幅"},
      {[](OutTemplateEditorValues& v) { v.OutPutCol1[3] = "2,5"; }, "背景色"},
  };
  for (const Case& c : cases) {
    OutTemplateEditorValues v = ok;
    c.edit(v);
    EXPECT_EQ(UnsavableEditorText(v), c.named);
  }
}

}  // namespace
}  // namespace frame
