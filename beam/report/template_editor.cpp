/*
 * Moves the settings of the beam's output template between three forms: the template in force,
 * whose arrays are used from index 1, the text cells of a template file, addressed by line and
 * field, and the editor's values, whose switches and boxes count from 0. One function fills the
 * editor's values from the template in force, another from the cells; two more carry them back,
 * the one converting the numbers, the other storing the texts as they are. The last derives the
 * enabled controls from the values alone. Nothing is kept between calls, so the caller holds the
 * values.
 */
#include "beam/report/template_editor.h"

#include <exception>
#include <span>

#include "beam/report/beam_template.h"
#include "beam/results/result_table.h"
#include "common/basic/number_text.h"
#include "common/report/template_editor_boxes.h"

namespace beam {
namespace {

// The argument must not be negative: the cast would turn it into a huge index.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::string& CellAt(BeamTemplateCells& cells, BeamTemplateCell c) { return cells.Cell(c.Line, c.Field); }
const std::string& CellAt(const BeamTemplateCells& cells, BeamTemplateCell c) { return cells.Cell(c.Line, c.Field); }

// The number at the start of a cell as the editor shows it.
std::string NumberText(const std::string& cell) { return basic::CStr(basic::ValOrZero(cell)); }
bool Switch(const std::string& cell) { return BeamTemplateNumber(cell) != 0; }
std::string SwitchText(bool on) { return on ? "1" : "0"; }

// The cells of the settings the editor shows, by the value they hold.
struct Place {
  BeamTemplateCell Omit, NoHeading, Heading;
};
// A section keeps all three on its own line, in fields 2, 4 and 6. Sections count from 1, so a
// caller with an index from 0 adds 1.
Place SectionPlace(int section) {
  const int line = BeamSectionLine(section);
  return {{line, 2}, {line, 4}, {line, 6}};
}
// ChkNotOutPut(j) by j: the cell of NotOutPut(j + 1).
BeamTemplateCell OmitCell(int j) {
  // Switches 0 to 6 belong to sections 1 to 7, so j = 3 gives the omit cell of section 4. Switch 7
  // governs the safety columns inside section 7, which moves section 8 to j = 8; the default would
  // look for a section 9 there.
  switch (j) {
    case 7: return kBeamSafetyOmitCell;
    case 8: return SectionPlace(8).Omit;
    case 9: return kBeamRemarkLinesOmitCell;
    case 10: return kBeamCommentOmitCell;
    default: return SectionPlace(j + 1).Omit;
  }
}

// Gives nothing both for a text that is no number and for one that CInt refuses: "40000" is
// numeric but above 32767, the largest 16-bit value, and the exception ends as the same empty
// result.
std::optional<std::int16_t> WholeNumber(const std::string& text) {
  if (!basic::IsNumeric(text)) return std::nullopt;
  try {
    return basic::CInt(basic::Val(text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

BeamTemplateEditorValues EditorValuesOf(const BeamOutTemplate& tpl, const BeamTemplateCells& cells) {
  BeamTemplateEditorValues v;
  v.Title = tpl.Title;
  v.Comments = {CellAt(cells, kBeamCommentCells[0]), CellAt(cells, kBeamCommentCells[1])};
  for (int j = 0; j < 11; ++j) v.NotOutPut[U(j)] = tpl.NotOutPut[U(j + 1)] != 0;
  for (int i = 0; i < 8; ++i) {
    v.NotOutKomoku[U(i)] = tpl.NotOutKomoku[U(i + 1)] != 0;
    v.Komoku[U(i)] = tpl.Komoku[U(i + 1)];
  }
  v.OutMat = tpl.OutMat != 0;
  for (int i = 0; i < 3; ++i) v.NotOutPut2[U(i)] = tpl.NotOutPut2[U(i + 1)] != 0;
  for (int i = 0; i < 2; ++i) {
    v.Level[U(i)] = basic::CStr(static_cast<std::int32_t>(tpl.OutPutLevel[U(i + 1)]));
    v.Mark[U(i)] = tpl.MaxMark[U(i + 1)];
  }
  // Element 1 of a colour array is its switch and elements 2 to 4 are its numbers, so box 0 shows
  // element 2.
  v.Colour1On = tpl.OutPutCol1[1] != 0;
  v.Colour2On = tpl.OutPutCol2[1] != 0;
  for (int i = 0; i < 3; ++i) {
    v.Colour1[U(i)] = basic::CStr(static_cast<std::int32_t>(tpl.OutPutCol1[U(i + 2)]));
    v.Colour2[U(i)] = basic::CStr(static_cast<std::int32_t>(tpl.OutPutCol2[U(i + 2)]));
  }
  for (int t = 1; t <= 12; ++t) {
    // The number of boxes follows the template's own column count here, but the fixed
    // kBeamReportColumns when the values come from cells.
    for (int k = 1; k <= tpl.ColCount[U(t)]; ++k) {
      v.Widths[U(t)].push_back(basic::CStr(static_cast<std::int32_t>(tpl.ColW[U(t)][U(k)])));
    }
  }
  return v;
}

BeamTemplateEditorValues EditorValuesFromCells(const BeamTemplateCells& cells) {
  BeamTemplateEditorValues v;
  v.Title = CellAt(cells, kBeamTitleCell);
  v.Comments = {CellAt(cells, kBeamCommentCells[0]), CellAt(cells, kBeamCommentCells[1])};
  for (int j = 0; j < 11; ++j) v.NotOutPut[U(j)] = Switch(CellAt(cells, OmitCell(j)));
  for (int i = 0; i < 8; ++i) {
    const Place p = SectionPlace(i + 1);
    v.NotOutKomoku[U(i)] = Switch(CellAt(cells, p.NoHeading));
    v.Komoku[U(i)] = CellAt(cells, p.Heading);
  }
  v.OutMat = Switch(CellAt(cells, kBeamOutMatCell));
  // The cell tables for the large-value switches, levels and marks are read from index 1, as the
  // template arrays are.
  for (int i = 0; i < 3; ++i) v.NotOutPut2[U(i)] = Switch(CellAt(cells, kBeamLargeSwitchCells[i + 1]));
  for (int i = 0; i < 2; ++i) {
    v.Level[U(i)] = NumberText(CellAt(cells, kBeamLevelCells[i + 1]));
    v.Mark[U(i)] = CellAt(cells, kBeamMarkCells[i + 1]);
  }
  v.Colour1On = Switch(cells.Cell(kBeamColour1Line, 2));
  v.Colour2On = Switch(cells.Cell(kBeamColour2Line, 2));
  for (int i = 0; i < 3; ++i) {
    // The numbers stand in every second field after the switch in field 2: i = 0, 1, 2 reads
    // fields 4, 6 and 8.
    v.Colour1[U(i)] = NumberText(cells.Cell(kBeamColour1Line, 4 + 2 * i));
    v.Colour2[U(i)] = NumberText(cells.Cell(kBeamColour2Line, 4 + 2 * i));
  }
  for (int t = 1; t <= 12; ++t) {
    for (int k = 1; k <= kBeamReportColumns[U(t)]; ++k) {
      v.Widths[U(t)].push_back(NumberText(cells.Cell(BeamWidthLine(t), k + 1)));
    }
  }
  return v;
}

std::optional<std::string> ApplyEditorValues(const BeamTemplateEditorValues& v, BeamOutTemplate& tpl) {
  // All changes go into a copy that replaces tpl only at the end. An early return on a bad number
  // therefore leaves the template in force untouched, even when earlier boxes were already
  // converted.
  BeamOutTemplate next = tpl;
  const auto number = [](const std::string& text, const std::string& what, std::int16_t& to) -> std::optional<std::string> {
    const std::optional<std::int16_t> n = WholeNumber(text);
    if (!n) return what + "の値（" + text + "）は数値ではないか大きすぎます．";
    to = *n;
    return std::nullopt;
  };
  next.Title = v.Title;
  for (int j = 0; j < 11; ++j) next.NotOutPut[U(j + 1)] = v.NotOutPut[U(j)] ? 1 : 0;
  for (int i = 0; i < 8; ++i) {
    next.NotOutKomoku[U(i + 1)] = v.NotOutKomoku[U(i)] ? 1 : 0;
    next.Komoku[U(i + 1)] = v.Komoku[U(i)];
  }
  next.OutMat = v.OutMat ? 1 : 0;
  for (int i = 0; i < 3; ++i) next.NotOutPut2[U(i + 1)] = v.NotOutPut2[U(i)] ? 1 : 0;
  for (int i = 0; i < 2; ++i) {
    if (auto e = number(v.Level[U(i)], "最大値比", next.OutPutLevel[U(i + 1)])) return e;
    next.MaxMark[U(i + 1)] = v.Mark[U(i)];
  }
  next.OutPutCol1[1] = v.Colour1On ? 1 : 0;
  next.OutPutCol2[1] = v.Colour2On ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    if (auto e = number(v.Colour1[U(i)], "背景色", next.OutPutCol1[U(i + 2)])) return e;
    if (auto e = number(v.Colour2[U(i)], "背景色", next.OutPutCol2[U(i + 2)])) return e;
  }
  for (int t = 1; t <= 12; ++t) {
    const std::vector<std::string>& w = v.Widths[U(t)];
    // Stops at the shorter of the two counts, so a column without a box text keeps its present
    // width.
    for (int k = 1; k <= next.ColCount[U(t)] && U(k) <= w.size(); ++k) {
      if (auto e = number(w[U(k - 1)], "カラム幅", next.ColW[U(t)][U(k)])) return e;
    }
  }
  tpl = std::move(next);
  return std::nullopt;
}

// Overwrites just the cells behind the editor's controls; the other cells keep what the caller had
// in them.
void StoreEditorValues(const BeamTemplateEditorValues& v, BeamTemplateCells& cells) {
  CellAt(cells, kBeamTitleCell) = v.Title;
  CellAt(cells, kBeamCommentCells[0]) = v.Comments[0];
  CellAt(cells, kBeamCommentCells[1]) = v.Comments[1];
  for (int j = 0; j < 11; ++j) CellAt(cells, OmitCell(j)) = SwitchText(v.NotOutPut[U(j)]);
  for (int i = 0; i < 8; ++i) {
    const Place p = SectionPlace(i + 1);
    CellAt(cells, p.NoHeading) = SwitchText(v.NotOutKomoku[U(i)]);
    CellAt(cells, p.Heading) = v.Komoku[U(i)];
  }
  CellAt(cells, kBeamOutMatCell) = SwitchText(v.OutMat);
  for (int i = 0; i < 3; ++i) CellAt(cells, kBeamLargeSwitchCells[i + 1]) = SwitchText(v.NotOutPut2[U(i)]);
  for (int i = 0; i < 2; ++i) {
    CellAt(cells, kBeamLevelCells[i + 1]) = v.Level[U(i)];
    CellAt(cells, kBeamMarkCells[i + 1]) = v.Mark[U(i)];
  }
  cells.Cell(kBeamColour1Line, 2) = SwitchText(v.Colour1On);
  cells.Cell(kBeamColour2Line, 2) = SwitchText(v.Colour2On);
  for (int i = 0; i < 3; ++i) {
    cells.Cell(kBeamColour1Line, 4 + 2 * i) = v.Colour1[U(i)];
    cells.Cell(kBeamColour2Line, 4 + 2 * i) = v.Colour2[U(i)];
  }
  for (int t = 1; t <= 12; ++t) {
    const std::vector<std::string>& w = v.Widths[U(t)];
    // With k from 0 the field is k + 2, the same one EditorValuesFromCells reads as k + 1 with k
    // from 1: the first width is in field 2 either way.
    for (std::size_t k = 0; k < w.size(); ++k) cells.Cell(BeamWidthLine(t), static_cast<int>(k) + 2) = w[k];
  }
}

BeamTemplateEditorState EditorStateOf(const BeamTemplateEditorValues& v) {
  BeamTemplateEditorState s;
  // The section whose omit switch is j, and the tables on its page.
  const bool omitted[8] = {v.NotOutPut[0], v.NotOutPut[1], v.NotOutPut[2], v.NotOutPut[3],
                           v.NotOutPut[4], v.NotOutPut[5], v.NotOutPut[6], v.NotOutPut[8]};
  // Entry 7 of omitted comes from switch 8, because switch 7 omits columns and not a section. A
  // heading text needs its section printed and its heading switched on.
  for (int i = 0; i < 8; ++i) {
    s.HeadingEnabled[U(i)] = !omitted[i];
    s.KomokuEnabled[U(i)] = !omitted[i] && !v.NotOutKomoku[U(i)];
  }
  // Indexed by table from 1, giving the section from 0; element 0 is a filler. Tables 3 to 5 share
  // one section and tables 6 to 8 another, so a single omit switch hides all three.
  const int sectionOfTable[13] = {0, 0, 1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7};
  for (int t = 1; t <= 12; ++t) {
    const std::size_t n = U(kBeamReportColumns[U(t)]);
    bool shown = !omitted[sectionOfTable[t]];
    if (t == 12) shown = shown && !v.NotOutPut[9];
    s.ColumnShown[U(t)].assign(n, shown);
    // Must follow the assign above, which sets the whole row and would show the two safety columns
    // again.
    if (t == 11 && v.NotOutPut[7]) {
      for (const ResultColumn c : {ResultColumn::BendingSafety, ResultColumn::ShearSafety}) {
        s.ColumnShown[11][U(ReportColumn(c) - 1)] = false;
      }
    }
    std::vector<std::string> widths(v.Widths[U(t)].begin(), v.Widths[U(t)].end());
    // Brings the texts to the length of the flags and positions; a missing width becomes an empty
    // text.
    widths.resize(n);
    s.Positions[U(t)].assign(n, "");
    // A vector<bool> holds no plain bool array that a span could view, so the flags are copied.
    // The array limits a table to 12 columns.
    bool shownFlags[12]{};
    for (std::size_t k = 0; k < n; ++k) shownFlags[k] = s.ColumnShown[U(t)][k];
    report::ColumnPositions(widths, std::span<const bool>(shownFlags, n), true, s.Positions[U(t)]);
  }
  s.ResultOptionsEnabled = !v.NotOutPut[6];
  // The middle switch, NotOutPut2[1], enables both the second level box and the first mark box.
  s.LevelEnabled = {s.ResultOptionsEnabled && v.NotOutPut2[0], s.ResultOptionsEnabled && v.NotOutPut2[1]};
  s.MarkEnabled = {s.ResultOptionsEnabled && v.NotOutPut2[1], s.ResultOptionsEnabled && v.NotOutPut2[2]};
  s.RemarkSwitchesEnabled = !v.NotOutPut[8];
  return s;
}

}  // namespace beam
