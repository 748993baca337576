/*
 * Moves the report template's settings between three forms: the text cells of the file, the
 * numeric record and the editor's texts. ApplyOutTemplate goes from cells to record,
 * EditorValuesFromTable and EditorValuesFromRecord fill the editor, and StoreEditorValues writes
 * the editor back into the cells. They share the cell positions in the header, the width lines
 * below and the column counts of kReportSections, so a change of layout reaches reading and
 * writing together. The functions keep no state of their own. Section 41, the transfer forces, is
 * handled apart on reading because a table may lack its lines; a save writes it like the others.
 */
#include "frame/document/out_template.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/report/out_template_file.h"
#include "common/report/template_editor_boxes.h"
#include "frame/document/report_sections.h"

namespace frame {
namespace {

// Width lines of sections 0..41; 0 for a section without widths.
constexpr std::array<int, 42> kWidthLine{0,  4,  7,  9,  11, 13, 16, 19, 22, 24,  27,  29,  32, 34,
                                         36, 39, 48, 53, 56, 63, 66, 69, 73, 78,  81,  84,  88, 0,
                                         92, 95, 98, 101, 104, 107, 110, 113, 116, 120, 0, 124, 0, 128};

constexpr int kTransferSection = 41;
constexpr int kNodeSection = 2;
constexpr std::int16_t kOldNodeWidth = 25;
constexpr std::int16_t kTransferWidth = 23;
constexpr char kTransferHeading[] = "伝達力データ";

// The cells the program writes itself on lines 126 to 128.
constexpr std::array<const char*, 6> kTransferFlagLabels{
    "伝達力を出力しない(1=しない）", nullptr, "項目名を出力(1=しない）", nullptr, "項目名=", nullptr};
// These fill fields 1 to 10 of the name line: the row's own label first, then the nine column
// names. The name of column d therefore stands in field d + 1, above its width.
constexpr std::array<const char*, 10> kTransferNames{"伝達力",   "接合節点条件",     "総伝達力", "ＴｒＦｘ", "ＴｒＦｙ",
                                                     "ＴｒＦｚ", "総伝達モーメント", "ＴｒＭｘ", "ＴｒＭｙ", "ＴｒＭｚ"};
constexpr char kWidthLabel[] = "カラム幅";

const std::string& At(const OutTemplateTable& t, OutTemplateCell c) { return t.Cell(c.Line, c.Field); }
std::string& At(OutTemplateTable& t, OutTemplateCell c) { return t.Cell(c.Line, c.Field); }
std::int16_t NumberAt(const OutTemplateTable& t, OutTemplateCell c) { return OutTemplateCellNumber(At(t, c)); }
// A width, level or colour component, held to its editor's bounds.
std::int16_t NumberWithin(const OutTemplateTable& t, OutTemplateCell c, int hi) {
  return report::TemplateCellWithin(At(t, c), hi);
}
std::string NumberTextAt(const OutTemplateTable& t, OutTemplateCell c) {
  return OutTemplateCellNumberText(At(t, c));
}
std::string StateText(std::int16_t state) { return std::to_string(state); }

// The flag of NotOutFlg(k) as a cell.
OutTemplateCell FlagCell(int k) { return {kOutTemplateFlagLines[static_cast<std::size_t>(k)].Line, 2}; }

}  // namespace

OutTemplateCell KomokuSwitchCell(int group) {
  if (group == 28) return {kOutTemplateHeadingLine28, 2};
  for (int k = 1; k <= OutTemplate::kFlags; ++k) {
    const OutTemplateFlagLine& f = kOutTemplateFlagLines[static_cast<std::size_t>(k)];
    if (f.Heading == group && group != 0) return {f.Line, 4};
  }
  return {0, 0};
}

OutTemplateCell KomokuTextCell(int group) {
  const OutTemplateCell s = KomokuSwitchCell(group);
  if (s.Line == 0) return s;
  // The text stands two fields after its switch in both layouts: {30, 4} gives {30, 6} for group
  // 5, and {122, 2} gives {122, 4} for group 28.
  return {s.Line, s.Field + 2};
}

int OutTemplateWidthLine(int section) {
  // This is the only guard on the index below, and kWidthLine has 42 entries, so
  // kReportSectionRows must not exceed 41.
  if (section < 1 || section > kReportSectionRows) return 0;
  return kWidthLine[static_cast<std::size_t>(section)];
}

int OutTemplateItemCount(int section) {
  if (section < 1 || section > kReportSectionRows) return 0;
  return kReportSections[static_cast<std::size_t>(section)].Columns;
}

std::int16_t OutTemplateCellNumber(const std::string& cell) { return report::TemplateCellNumber(cell); }

// Keeps the fraction that OutTemplateCellNumber rounds away: a cell "12.50" gives the text "12.5"
// here but the number 12 there, as halves go to the even neighbour.
std::string OutTemplateCellNumberText(const std::string& cell) { return basic::CStr(basic::ValOrZero(cell)); }

bool HasTransferLines(const OutTemplateTable& table) {
  // The label that StoreEditorValues puts in this cell begins with the same three characters, so a
  // table it has filled passes this test. Changing one of the two strings alone would make saved
  // templates read as old ones.
  return basic::Left(table.Cell(kTransferFlagLine, 1), 3) == kTransferLabel;
}

void ApplyOutTemplate(const OutTemplateTable& table, OutTemplate& record) {
  record.Title = At(table, kTitleCell);
  // Stops before flag 41, whose line may be missing; that flag is set at the end together with the
  // rest of its section.
  for (int k = 1; k < OutTemplate::kFlags; ++k) record.NotOutFlg[k] = NumberAt(table, FlagCell(k));
  for (const int g : kKomokuGroups) {
    if (g == kTransferSection) continue;
    record.NotOutKomoku[g] = NumberAt(table, KomokuSwitchCell(g));
    record.Komoku[g] = At(table, KomokuTextCell(g));
  }
  for (int i = 1; i <= 7; ++i) record.NotOutFlg2[i] = NumberAt(table, kNotOutFlg2Cells[i]);
  for (int i = 1; i <= 6; ++i) record.OutLevel[i] = NumberWithin(table, kOutLevelCells[i], report::kMaxOutLevel);
  for (int i = 1; i <= 4; ++i) record.MaxMark[i] = At(table, kMaxMarkCells[i]);
  record.OutMat = NumberAt(table, kOutMatCell);
  // Element 1 is the on/off switch, so it is read as a plain number; only the colour components 2
  // to 4 are held to the colour limit.
  record.OutPutCol1[1] = NumberAt(table, kOutPutCol1Cells[1]);
  record.OutPutCol2[1] = NumberAt(table, kOutPutCol2Cells[1]);
  for (int i = 2; i <= 4; ++i) {
    record.OutPutCol1[i] = NumberWithin(table, kOutPutCol1Cells[i], report::kMaxColourComponent);
    record.OutPutCol2[i] = NumberWithin(table, kOutPutCol2Cells[i], report::kMaxColourComponent);
  }
  for (int s = 1; s < kTransferSection; ++s) {
    const int w = OutTemplateWidthLine(s);
    if (w == 0) continue;
    for (int d = 1; d <= OutTemplateItemCount(s); ++d) {
      record.ColW[s][d] = NumberWithin(table, {w, d + 1}, report::kMaxColumnWidth);
    }
  }

  // Templates of version 8 had no mass and attention-flag columns.
  const std::string& tag = At(table, kTagCell);
  // This must follow the width loop, which would otherwise overwrite the substituted widths. Only
  // zeros are replaced, so a width given in an old file stays. The empty test comes first because
  // back() on an empty string is undefined.
  if (!tag.empty() && tag.back() == '8') {
    for (int d : {6, 7}) {
      if (record.ColW[kNodeSection][d] == 0) record.ColW[kNodeSection][d] = kOldNodeWidth;
    }
  }

  const int n = OutTemplateItemCount(kTransferSection);
  if (HasTransferLines(table)) {
    record.NotOutFlg[kTransferSection] = NumberAt(table, FlagCell(kTransferSection));
    record.NotOutKomoku[kTransferSection] = NumberAt(table, KomokuSwitchCell(kTransferSection));
    record.Komoku[kTransferSection] = At(table, KomokuTextCell(kTransferSection));
    for (int d = 1; d <= n; ++d) {
      record.ColW[kTransferSection][d] = NumberWithin(table, {kTransferWidthLine, d + 1}, report::kMaxColumnWidth);
    }
  } else {
    // Every value is set outright, since the record passed in may still hold the transfer settings
    // of the template applied before.
    record.NotOutFlg[kTransferSection] = 0;
    record.NotOutKomoku[kTransferSection] = 0;
    record.Komoku[kTransferSection] = kTransferHeading;
    for (int d = 1; d <= n; ++d) record.ColW[kTransferSection][d] = kTransferWidth;
  }
}

OutTemplateEditorValues EditorValuesFromTable(const OutTemplateTable& table) {
  OutTemplateEditorValues v;
  v.Title = At(table, kTitleCell);
  for (std::size_t i = 0; i < kCommentCells.size(); ++i) v.Comment[i] = At(table, kCommentCells[i]);
  for (int k = 1; k < OutTemplate::kFlags; ++k) v.NotOutFlg[k] = NumberAt(table, FlagCell(k));
  for (const int g : kKomokuGroups) {
    if (g == kTransferSection) continue;
    v.NotOutKomoku[g] = NumberAt(table, KomokuSwitchCell(g));
    v.Komoku[g] = At(table, KomokuTextCell(g));
  }
  for (int i = 1; i <= 7; ++i) v.NotOutFlg2[i] = NumberAt(table, kNotOutFlg2Cells[i]);
  // The number's text is taken without the upper limit that ApplyOutTemplate puts on the same
  // cell, so the editor can show a larger number than the record would hold. The colour and width
  // texts below behave alike.
  for (int i = 1; i <= 6; ++i) v.OutLevel[i] = NumberTextAt(table, kOutLevelCells[i]);
  for (int i = 1; i <= 4; ++i) v.MaxMark[i] = At(table, kMaxMarkCells[i]);
  v.OutMat = NumberAt(table, kOutMatCell);
  v.OutPutCol1On = NumberAt(table, kOutPutCol1Cells[1]);
  v.OutPutCol2On = NumberAt(table, kOutPutCol2Cells[1]);
  for (int i = 2; i <= 4; ++i) {
    v.OutPutCol1[i] = NumberTextAt(table, kOutPutCol1Cells[i]);
    v.OutPutCol2[i] = NumberTextAt(table, kOutPutCol2Cells[i]);
  }
  for (int s = 1; s < kTransferSection; ++s) {
    const int w = OutTemplateWidthLine(s);
    if (w == 0) continue;
    for (int d = 1; d <= OutTemplateItemCount(s); ++d) v.ColW[s][d] = NumberTextAt(table, {w, d + 1});
  }

  const int n = OutTemplateItemCount(kTransferSection);
  if (HasTransferLines(table)) {
    v.NotOutFlg[kTransferSection] = NumberAt(table, FlagCell(kTransferSection));
    v.NotOutKomoku[kTransferSection] = NumberAt(table, KomokuSwitchCell(kTransferSection));
    v.Komoku[kTransferSection] = At(table, KomokuTextCell(kTransferSection));
    for (int d = 1; d <= n; ++d) v.ColW[kTransferSection][d] = NumberTextAt(table, {kTransferWidthLine, d + 1});
  } else {
    // The flag and the heading switch need no assignment here: v starts zeroed, and 0 means that
    // the section and its heading are output.
    v.Komoku[kTransferSection] = kTransferHeading;
    for (int d = 1; d <= n; ++d) v.ColW[kTransferSection][d] = std::to_string(kTransferWidth);
  }
  return v;
}

OutTemplateEditorValues EditorValuesFromRecord(const OutTemplate& r, const OutTemplateTable& table) {
  OutTemplateEditorValues v;
  v.Title = r.Title;
  // The record has no comment fields, so these two texts are all that is taken from the table.
  for (std::size_t i = 0; i < kCommentCells.size(); ++i) v.Comment[i] = At(table, kCommentCells[i]);
  v.NotOutFlg = r.NotOutFlg;
  v.NotOutKomoku = r.NotOutKomoku;
  v.Komoku = r.Komoku;
  // Section 41 runs in the common loop here, because ApplyOutTemplate gives the record its widths
  // whether or not the table had the lines.
  for (int s = 1; s <= kTransferSection; ++s) {
    if (OutTemplateWidthLine(s) == 0) continue;
    for (int d = 1; d <= OutTemplateItemCount(s); ++d) v.ColW[s][d] = std::to_string(r.ColW[s][d]);
  }
  v.NotOutFlg2 = r.NotOutFlg2;
  for (int i = 1; i <= 6; ++i) v.OutLevel[i] = std::to_string(r.OutLevel[i]);
  v.MaxMark = r.MaxMark;
  v.OutMat = r.OutMat;
  v.OutPutCol1On = r.OutPutCol1[1];
  v.OutPutCol2On = r.OutPutCol2[1];
  for (int i = 2; i <= 4; ++i) {
    v.OutPutCol1[i] = std::to_string(r.OutPutCol1[i]);
    v.OutPutCol2[i] = std::to_string(r.OutPutCol2[i]);
  }
  return v;
}

// Texts go into the cells unchecked, so UnsavableEditorText has to be asked beforehand.
void StoreEditorValues(const OutTemplateEditorValues& v, const std::string& programTag, OutTemplateTable& table) {
  At(table, kTitleCell) = v.Title;
  // The new tag ends in "1", so the rule for old templates no longer applies when the table is
  // read again: a width of 0 in node columns 6 or 7 then stays 0.
  At(table, kTagCell) = programTag + kOutTemplateWriteVersion;
  for (std::size_t i = 0; i < kCommentCells.size(); ++i) At(table, kCommentCells[i]) = v.Comment[i];
  At(table, kNodeMassNameCell) = "質量";
  At(table, kNodeFlagNameCell) = "注目フラグ";

  // Unlike the reading loops, this one includes flag 41, as a save always writes the
  // transfer-force section, even into a table read without it.
  for (int k = 1; k <= OutTemplate::kFlags; ++k) At(table, FlagCell(k)) = StateText(v.NotOutFlg[k]);
  for (const int g : kKomokuGroups) {
    At(table, KomokuSwitchCell(g)) = StateText(v.NotOutKomoku[g]);
    At(table, KomokuTextCell(g)) = v.Komoku[g];
  }
  for (int i = 1; i <= 7; ++i) At(table, kNotOutFlg2Cells[i]) = StateText(v.NotOutFlg2[i]);
  for (int i = 1; i <= 6; ++i) At(table, kOutLevelCells[i]) = v.OutLevel[i];
  for (int i = 1; i <= 4; ++i) At(table, kMaxMarkCells[i]) = v.MaxMark[i];
  At(table, kOutMatCell) = StateText(v.OutMat);
  At(table, kOutPutCol1Cells[1]) = StateText(v.OutPutCol1On);
  At(table, kOutPutCol2Cells[1]) = StateText(v.OutPutCol2On);
  for (int i = 2; i <= 4; ++i) {
    At(table, kOutPutCol1Cells[i]) = v.OutPutCol1[i];
    At(table, kOutPutCol2Cells[i]) = v.OutPutCol2[i];
  }
  for (int s = 1; s <= kTransferSection; ++s) {
    const int w = OutTemplateWidthLine(s);
    if (w == 0) continue;
    for (int d = 1; d <= OutTemplateItemCount(s); ++d) table.Cell(w, d + 1) = v.ColW[s][d];
  }

  // The transfer-force lines' own labels and names, whatever was read.
  for (std::size_t f = 0; f < kTransferFlagLabels.size(); ++f) {
    // The null entries, fields 2, 4 and 6, are the flag, heading switch and heading text of
    // section 41. The loops above have already stored them, so they must be skipped here.
    if (kTransferFlagLabels[f] != nullptr) table.Cell(kTransferFlagLine, static_cast<int>(f) + 1) = kTransferFlagLabels[f];
  }
  for (std::size_t f = 0; f < kTransferNames.size(); ++f) {
    table.Cell(kTransferNameLine, static_cast<int>(f) + 1) = kTransferNames[f];
  }
  table.Cell(kTransferWidthLine, 1) = kWidthLabel;
}

std::string UnsavableEditorText(const OutTemplateEditorValues& v) {
  using report::FitsTemplateCell;
  if (!FitsTemplateCell(v.Title)) return "タイトル";
  for (std::size_t i = 0; i < v.Comment.size(); ++i) {
    // The caption counts from 1, so a comma in Comment[1] returns "コメント2".
    if (!FitsTemplateCell(v.Comment[i])) return "コメント" + std::to_string(i + 1);
  }
  for (const int g : kKomokuGroups) {
    if (!FitsTemplateCell(v.Komoku[g])) return "項目名";
  }
  for (int i = 1; i <= 4; ++i) {
    if (!FitsTemplateCell(v.MaxMark[i])) return "マーク";
  }
  for (int i = 1; i <= 6; ++i) {
    if (!FitsTemplateCell(v.OutLevel[i])) return "最大比(%)";
  }
  for (int i = 2; i <= 4; ++i) {
    if (!FitsTemplateCell(v.OutPutCol1[i]) || !FitsTemplateCell(v.OutPutCol2[i])) return "背景色";
  }
  for (int s = 1; s <= OutTemplate::kFlags; ++s) {
    // Checks every element of the row, including index 0 and columns past the section's last,
    // which StoreEditorValues does not write.
    for (const std::string& w : v.ColW[s]) {
      if (!FitsTemplateCell(w)) return "カラム幅";
    }
  }
  return {};
}

}  // namespace frame
