#pragma once
// The output template in memory: the record of settings that the report
// data writer, the report layout and the exports read (OutTemplate), the
// text cells of the template file last read (OutTemplateTable), and the
// fixed places in those cells of every record field and every control of
// the template editor.
//
// The file is 128 lines of 10 comma-separated cells. Value cells turn into
// record fields; label, name and unused cells are kept as read and written
// back unchanged, except the ones the program writes itself on a save (the
// node table's last two column names and the transfer-force lines 126 to
// 128). Reading, writing and choosing the files are the suite's
// (common/report/out_template_file.h); the frame's folder, tags and bounds
// are in frame/shell/out_template_check.h.

#include <array>
#include <cstdint>
#include <string>

#include "frame/document/program_setup.h"

namespace frame {

// The template's settings. Arrays keep the 1-based numbering of the
// template: index 0 is unused, and so are the indexes the comments name as
// not existing.
struct OutTemplate {
  static constexpr int kFlags = 41;        // NotOutFlg 1..41
  static constexpr int kLastSection = 60;  // ColW sections 0..60 (1..41 used)
  static constexpr int kLastColumn = 10;   // ColW columns 0..10 (1..9 used)

  // 1: the section or part of it that the editor's caption names is left out.
  std::array<std::int16_t, kFlags + 1> NotOutFlg{};
  // Heading groups 1..28 and 41 (29..40 do not exist): 1 leaves the
  // heading line out; its text.
  std::array<std::int16_t, kFlags + 1> NotOutKomoku{};
  std::array<std::string, kFlags + 1> Komoku{};
  // Column widths in millimetres, section by column.
  std::array<std::array<std::int16_t, kLastColumn + 1>, kLastSection + 1> ColW{};
  // Large-value switches: 1 only large displacements, 2 mark large
  // displacements, 3 mark maxima in all tables, 4 only large reactions,
  // 5 mark large reactions, 6 only large stresses, 7 mark large stresses.
  std::array<std::int16_t, 8> NotOutFlg2{};
  // Percent of the largest value from which a value counts as large, for
  // switches 1, 2, 4, 5, 6, 7 in that order.
  std::array<std::int16_t, 7> OutLevel{};
  // Marks of large displacements, maxima, large reactions, large stresses.
  std::array<std::string, 5> MaxMark{};
  std::int16_t OutMat = 0;  // 1: materials as the one-line table (section 11)
  // 1: switch of the background colour of large values (OutPutCol1) and of
  // maxima (OutPutCol2); 2..4: its red, green and blue.
  std::array<std::int16_t, 5> OutPutCol1{};
  std::array<std::int16_t, 5> OutPutCol2{};
  std::string Title;

  bool operator==(const OutTemplate&) const = default;
};

// The table of the file's cells: OutTemplateTable::Cell(line, field).
// (OutTemplateRows is its older name.)

// ---- Where each value lives in the file --------------------------------
// The file has no quoting: a comma or a line break cannot stand inside a
// cell (report::FitsTemplateCell).

inline constexpr int kOutTemplateLines = 128;  // lines the program writes
inline constexpr int kOutTemplateFields = 10;  // cells a line
// Lines 1..125 carry every value but the transfer-force section's; a file
// without lines 126..128 is an older template.
inline constexpr int kOutTemplateMinLines = 125;

struct OutTemplateCell {
  int Line = 0;
  int Field = 0;
};

// Header: title, tag (program tag + two-digit version), the two comments.
inline constexpr OutTemplateCell kTitleCell{1, 2};
inline constexpr OutTemplateCell kTagCell{1, 4};
inline constexpr std::array<OutTemplateCell, 2> kCommentCells{{{1, 6}, {1, 7}}};
// The version the program writes after the tag; the versions it accepts.
inline constexpr char kOutTemplateWriteVersion[] = "11";
inline constexpr std::array<const char*, 3> kOutTemplateVersions{"10", "11", "12"};

// The flag line of NotOutFlg(k), k = 1..41: the flag in field 2 and, when
// Heading is not 0, heading group Heading with its switch in field 4 and
// its text in field 6.
struct OutTemplateFlagLine {
  int Line = 0;
  int Heading = 0;
};
inline constexpr std::array<OutTemplateFlagLine, OutTemplate::kFlags + 1> kOutTemplateFlagLines{{
    {0, 0},    {2, 1},    {5, 2},    {14, 3},   {17, 4},   {20, 0},   {25, 0},   {30, 5},   {37, 6},
    {40, 0},   {41, 7},   {49, 8},   {54, 9},   {57, 0},   {58, 0},   {61, 10},  {64, 11},  {67, 12},
    {70, 13},  {71, 0},   {74, 0},   {75, 0},   {76, 14},  {79, 15},  {82, 16},  {85, 17},  {86, 0},
    {89, 0},   {90, 18},  {93, 19},  {96, 20},  {99, 21},  {102, 22}, {105, 23}, {108, 24}, {111, 25},
    {114, 26}, {117, 27}, {118, 0},  {121, 0},  {125, 0},  {126, 41},
}};
// Heading group 28 has a line without a flag: switch in field 2, text in
// field 4.
inline constexpr int kOutTemplateHeadingLine28 = 122;
// The transfer-force section: its flag line, the names of its nine
// columns, its widths. Present when the flag line's first cell begins with
// kTransferLabel.
inline constexpr int kTransferFlagLine = 126;
inline constexpr int kTransferNameLine = 127;
inline constexpr int kTransferWidthLine = 128;
inline constexpr char kTransferLabel[] = "伝達力";

// Where heading group g (1..28, 41) keeps its switch and its text; {0, 0}
// for a group that does not exist.
OutTemplateCell KomokuSwitchCell(int group);
OutTemplateCell KomokuTextCell(int group);
// The heading groups in file order: 1..28, 41.
inline constexpr std::array<int, 29> kKomokuGroups{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 41};

// The width line of section s (the name line is the one before it); 0 for
// the comment sections 27, 38, 40, which have no widths, and outside 1..41.
int OutTemplateWidthLine(int section);
// The columns of section s (ReportSectionTable.ItemCount); 0 outside 1..41.
int OutTemplateItemCount(int section);

// The option cells: NotOutFlg2(1..7), OutLevel(1..6), MaxMark(1..4),
// OutPutCol1(1..4), OutPutCol2(1..4) and OutMat.
inline constexpr std::array<OutTemplateCell, 8> kNotOutFlg2Cells{
    {{0, 0}, {42, 2}, {43, 2}, {44, 2}, {50, 2}, {51, 2}, {59, 2}, {60, 2}}};
inline constexpr std::array<OutTemplateCell, 7> kOutLevelCells{
    {{0, 0}, {42, 4}, {43, 4}, {50, 4}, {51, 4}, {59, 4}, {60, 4}}};
inline constexpr std::array<OutTemplateCell, 5> kMaxMarkCells{{{0, 0}, {43, 7}, {44, 4}, {51, 7}, {60, 7}}};
inline constexpr std::array<OutTemplateCell, 5> kOutPutCol1Cells{{{0, 0}, {45, 2}, {45, 4}, {45, 6}, {45, 8}}};
inline constexpr std::array<OutTemplateCell, 5> kOutPutCol2Cells{{{0, 0}, {46, 2}, {46, 4}, {46, 6}, {46, 8}}};
inline constexpr OutTemplateCell kOutMatCell{17, 8};
// The node table's last two column names, which a save writes itself.
inline constexpr OutTemplateCell kNodeMassNameCell{6, 7};
inline constexpr OutTemplateCell kNodeFlagNameCell{6, 8};

// ---- Numbers of cells -------------------------------------------------

// The value of a value cell: its leading number (blanks skipped, a point
// and an exponent allowed; none gives 0) rounded to a 16-bit integer,
// halves to the even neighbour. A number outside -32768..32767 gives 0.
std::int16_t OutTemplateCellNumber(const std::string& cell);
// The text a number box shows for a cell: the leading number in its
// shortest form, unrounded ("12.50" shows "12.5", "012" shows "12", a cell
// without a number "0").
std::string OutTemplateCellNumberText(const std::string& cell);

// ---- Deriving the record ------------------------------------------------

// Makes the table the active template: every field of the record from its
// cells. A tag ending in "8" (an old template) gets width 25 for the node
// table's columns 6 and 7 where they are 0; a table without transfer-force
// lines gets that section output with the heading "伝達力データ" and nine
// columns 23 wide. The widths of the comment sections and of columns past a
// section's last are left as they were.
void ApplyOutTemplate(const OutTemplateTable& table, OutTemplate& record);

// True when the table holds the transfer-force lines.
bool HasTransferLines(const OutTemplateTable& table);

// ---- The template editor's values ---------------------------------------

// What the template editor's controls show, in the record's numbering: check
// boxes as their state (0 clear, 1 checked), number boxes and text boxes as
// their texts. The editor's control arrays are numbered differently:
// ChkNotOutFlg(k - 1) is NotOutFlg(k) for k = 1..40 and ChkNotOutFlg(41) is
// NotOutFlg(41); ChkNotOutKomoku/TxtKomoku(g - 1) are group g for g = 1..28,
// and index 41 is group 41; TxtColWs(d - 1) is column d of section s;
// ChkNotOutFlg2(i - 1), TxtOutLevel(i - 1), TxtMaxMark(i - 1) are i; the
// colour boxes TxtOutPutColN(i - 2) are OutPutColN(i), i = 2..4.
struct OutTemplateEditorValues {
  std::string Title;                  // TxtARSetTitle
  std::array<std::string, 2> Comment;  // TxtComment(0), (1)
  std::array<std::int16_t, OutTemplate::kFlags + 1> NotOutFlg{};
  std::array<std::int16_t, OutTemplate::kFlags + 1> NotOutKomoku{};
  std::array<std::string, OutTemplate::kFlags + 1> Komoku{};
  std::array<std::array<std::string, OutTemplate::kLastColumn + 1>, OutTemplate::kFlags + 1> ColW{};
  std::array<std::int16_t, 8> NotOutFlg2{};
  std::array<std::string, 7> OutLevel{};
  std::array<std::string, 5> MaxMark{};
  std::int16_t OutMat = 0;
  std::int16_t OutPutCol1On = 0, OutPutCol2On = 0;  // ChkOutPutCol1, ChkOutPutCol2
  std::array<std::string, 5> OutPutCol1{};  // 2..4: red, green, blue boxes
  std::array<std::string, 5> OutPutCol2{};

  bool operator==(const OutTemplateEditorValues&) const = default;
};

// The editor filled from a template file's cells (its read command): texts
// as they are, numbers in their shortest form, check boxes from the cells'
// numbers. A table without transfer-force lines shows that section as
// ApplyOutTemplate applies it. The old-template width of 25 is not filled
// in here.
OutTemplateEditorValues EditorValuesFromTable(const OutTemplateTable& table);

// The editor filled from the record in force (its load): numbers as their
// decimal texts, the comments from the table's header cells.
OutTemplateEditorValues EditorValuesFromRecord(const OutTemplate& record, const OutTemplateTable& table);

// The editor's values written into the table for a save: the header (the
// title, the tag with version "11", the comments), every value cell from
// its control (check boxes as "0"/"1", texts as typed), the node table's
// last two column names and the transfer-force lines' labels and names.
// Label and name cells elsewhere keep what the table holds.
void StoreEditorValues(const OutTemplateEditorValues& values, const std::string& programTag,
                       OutTemplateTable& table);

// The texts of the values that a template file cannot hold: a ",", CR or
// LF would split the cell. The first such control's caption, e.g.
// "タイトル"; empty when every text can be saved.
std::string UnsavableEditorText(const OutTemplateEditorValues& values);

}  // namespace frame
