#pragma once
// The result table of the current load pattern (DspGridRes) without its
// grid: one row per calculation row and twelve columns (node, condition,
// X, deflection, rotation, support reaction, bending moment, bending
// stress, bending safety factor, shear force, shear stress, shear safety
// factor), the numbers aligned on their decimal points by leading blanks
// for a fixed-pitch font. The fill also gives what the picture and the
// outputs read: the texts before alignment (ResultTextTable), the safety
// factors by row (SafeRateText) and the five maxima (ResultMaxima).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_units.h"

namespace beam {

// The values of one pattern's results by analysis node and element, 0
// where the node or element is not there (past the last one the pattern's
// arrays hold): Disp(node, c) with c = 1..3 (u, v, rotation), F(e, c) with
// c = 1..6 (N, Q, M at the start, then at the end), S(e, c) with c = 1..5.
class PatternValues {
 public:
  explicit PatternValues(const BeamPatternResults& r) : r_(r) {}
  double Disp(int node, int c) const { return At(r_.Disp, node, c); }
  double F(int elem, int c) const { return At(r_.EndForce, elem, c); }
  double S(int elem, int c) const { return At(r_.Stress, elem, c); }
  // The reaction of calculation row `row` as the calculation stored it.
  double Reaction(int row) const {
    const auto i = static_cast<std::size_t>(row);
    return row >= 1 && i < r_.Reaction.size() ? r_.Reaction[i] : 0.0;
  }
  // What the solve left uncertain of each kind of value at the rows, and
  // of those inside the spans.
  const ResultRounding& Rounding() const { return r_.Rounding; }
  const ResultRounding& InsideRounding() const { return r_.InsideRounding; }

 private:
  template <class Rows>
  static double At(const Rows& rows, int i, int c) {
    const auto row = static_cast<std::size_t>(i);
    return i >= 1 && row < rows.size() ? rows[row][static_cast<std::size_t>(c) - 1] : 0.0;
  }
  const BeamPatternResults& r_;
};

// What the table reads besides the model.
struct ResultTableSettings {
  std::int16_t SigDigits = 4;  // significant digits of the number texts (FormatSig)
  BeamUnitFactors Factors;     // the force and deflection factors
  bool AngleInRadians = false; // the angle unit code is 1
  bool ShowFlags = false;      // the attention flags are displayed (MnuViewFlag)
  bool HighlightMaxima = false;  // "計算結果の最大値セル背景色を変更(対象は反力、応力）"
  BeamUnitCaptions Captions;   // the unit captions the headings end with
};

// The columns of the result table, in the grid's order: the one name each
// column has in the result texts, the grid and its highlight, the marks of
// the outputs, the report's table and its widths, and the template editor.
enum class ResultColumn {
  Node,
  Condition,
  X,
  Deflection,
  Rotation,
  Reaction,
  Moment,
  BendingStress,
  BendingSafety,
  ShearForce,
  ShearStress,
  ShearSafety,
};
inline constexpr int kResultGridColumns = 12;

// A column's place in the grid, 0..11.
constexpr std::size_t GridColumn(ResultColumn c) { return static_cast<std::size_t>(c); }
// A column's place in the report's table of results, 1..12.
constexpr int ReportColumn(ResultColumn c) { return static_cast<int>(c) + 1; }
// The text column of the shear force's right value at a jump: the text
// columns after it are one further on than the grid's.
inline constexpr std::size_t kShearRightText = 10;
// A column's place in the texts of a row (ResultTextTable), 2..12 for the
// numbers (the node and condition have none).
constexpr std::size_t TextColumn(ResultColumn c) {
  return GridColumn(c) < kShearRightText ? GridColumn(c) : GridColumn(c) + 1;
}

// Text columns of a row, 2..12 (0 and 1 unused): X, deflection, rotation,
// reaction, moment, bending stress, bending safety factor, shear force
// (left, and right at a jump), shear stress, shear safety factor.
inline constexpr int kResultTextColumns = 13;
using ResultTextRow = std::array<std::string, kResultTextColumns>;
inline std::string& TextOf(ResultTextRow& row, ResultColumn c) { return row[TextColumn(c)]; }
inline const std::string& TextOf(const ResultTextRow& row, ResultColumn c) { return row[TextColumn(c)]; }

// The largest absolute values of the pattern, 0 or positive.
struct ResultMaxima {
  double Reaction = 0;
  double Moment = 0;
  double BendingStress = 0;
  double ShearForce = 0;
  double ShearStress = 0;
  bool operator==(const ResultMaxima&) const = default;
};

// The safety factors by row (1..N), the texts of text columns 8 and 12.
struct SafeRateText {
  std::vector<std::string> Bending;
  std::vector<std::string> Shear;
};

using ResultGridRow = std::array<std::string, kResultGridColumns>;
inline std::string& CellOf(ResultGridRow& row, ResultColumn c) { return row[GridColumn(c)]; }
inline const std::string& CellOf(const ResultGridRow& row, ResultColumn c) { return row[GridColumn(c)]; }

struct ResultTable {
  // Row 0 the headings, rows 1..N the cells as the grid shows them.
  std::vector<ResultGridRow> Cells;
  // Per row, the cells (reaction, bending stress, shear stress) whose value
  // is the maximum of their column, when the highlight is on.
  std::vector<std::array<bool, kResultGridColumns>> Highlight;
  // ResultTextTable: rows 0..N (row 0 empty), the texts before alignment.
  std::vector<ResultTextRow> Texts;
  SafeRateText SafeRates;
  ResultMaxima Maxima;
};

// The numbers of calculation row r (1..N) that its texts show: the
// deflection in the shown unit, the rotation in the shown unit, the
// support reaction (upwards positive; none at a free node), the bending
// moment and stress of the side the table takes, the shear force left and
// right of the row (the same on rows 1 and N, where one element meets the
// row) and the shear stress of the side the table takes.
struct ResultRowValues {
  double Deflection = 0;
  double Rotation = 0;
  bool HasReaction = false;
  double Reaction = 0;
  double Moment = 0;
  double BendingStress = 0;
  double ShearLeft = 0, ShearRight = 0;
  double ShearStress = 0;
};
ResultRowValues RowValuesOf(const BeamModel& model, const ResultTableSettings& settings, int row);

// The twelve headings with the unit captions.
ResultGridRow ResultHeadings(const BeamUnitCaptions& captions);

// Fills the table for the current pattern from the calculation rows and
// that pattern's results; values of an element that does not exist (or of
// a pattern without results) count as 0.
ResultTable DspGridRes(const BeamModel& model, const ResultTableSettings& settings);

}  // namespace beam
