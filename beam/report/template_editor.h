#pragma once
// The values of the beam's output template editor (PreViewSet) without its
// window: what its boxes and switches show, read from the template in force
// or from the cells of a template file, applied to the template in force
// or stored into the cells for a save; the sample layout under each table's
// width boxes and which controls the omit switches leave enabled.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_out_template.h"

namespace beam {

// The twelve tables of width boxes, by the boxes' group number n of
// TxtN<n>ColW (1..12): the report table each stands for.
inline constexpr std::array<int, 13> kWidthGroupTable{0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 6, 7, 8};

struct BeamTemplateEditorValues {
  std::string Title;                      // TxtARSetTitle
  std::array<std::string, 2> Comments;    // TxtComment(0..1)
  std::array<bool, 11> NotOutPut{};       // ChkNotOutPut(j) = NotOutPut(j + 1)
  std::array<bool, 8> NotOutKomoku{};     // ChkNotOutKomoku(i) = NotOutKomoku(i + 1)
  std::array<std::string, 8> Komoku;      // TxtKomoku(i)
  bool OutMat = false;                    // ChkOutMat
  std::array<bool, 3> NotOutPut2{};       // ChkNotOutPut2(i)
  std::array<std::string, 2> Level;       // TxtOutPutLevel(i)
  std::array<std::string, 2> Mark;        // TxtMaxMark(i)
  bool Colour1On = false, Colour2On = false;   // ChkOutPutCol1, ChkOutPutCol2
  std::array<std::string, 3> Colour1, Colour2;  // TxtOutPutCol1(0..2), TxtOutPutCol2(0..2)
  // The widths of report table t (1..12), column k in [k - 1].
  std::array<std::vector<std::string>, kBeamReportTables + 1> Widths;
  bool operator==(const BeamTemplateEditorValues&) const = default;
};

// The editor as it opens: the template in force, the comments of the
// cells.
BeamTemplateEditorValues EditorValuesOf(const BeamOutTemplate& tpl, const BeamTemplateCells& cells);
// The editor after "設定を読み込む": every control from its cell, the
// numbers as the decimal number at the start of the cell ("0" for none),
// the switches on for a number that rounds to other than 0.
BeamTemplateEditorValues EditorValuesFromCells(const BeamTemplateCells& cells);

// "保存しないで適用": the values into the template in force (all but
// ColCount, TemplateFile and the comments). A width, level or colour box
// that holds no whole 16-bit number changes nothing: the message names
// the box.
std::optional<std::string> ApplyEditorValues(const BeamTemplateEditorValues& v, BeamOutTemplate& tpl);
// "設定を保存する": the values into the cells of a save, switches as "0" or
// "1", boxes as their texts; the title into line 1 field 2.
void StoreEditorValues(const BeamTemplateEditorValues& v, BeamTemplateCells& cells);

// What the omit switches leave: the controls enabled and the position
// labels shown, and the labels' texts.
struct BeamTemplateEditorState {
  std::array<bool, 8> HeadingEnabled{};   // ChkNotOutKomoku(i)
  std::array<bool, 8> KomokuEnabled{};    // TxtKomoku(i)
  // Width box k - 1 of table t enabled, its position label shown.
  std::array<std::vector<bool>, kBeamReportTables + 1> ColumnShown;
  std::array<std::vector<std::string>, kBeamReportTables + 1> Positions;
  bool ResultOptionsEnabled = true;       // the result page's switches and boxes
  std::array<bool, 2> LevelEnabled{};     // TxtOutPutLevel(i)
  std::array<bool, 2> MarkEnabled{};      // TxtMaxMark(i)
  bool RemarkSwitchesEnabled = true;      // ChkNotOutPut(9), ChkNotOutPut(10)
};
BeamTemplateEditorState EditorStateOf(const BeamTemplateEditorValues& v);

}  // namespace beam
