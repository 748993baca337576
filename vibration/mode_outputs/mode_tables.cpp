/*
 * Builds the rows that the mode outputs share, and words single cells for each format. The mass
 * and mode lists are described by column tables, whose headings and cells must be asked for with
 * the same format so that the columns match. The head and the conditions are put together by hand,
 * as their rows differ in length. Values stay typed in the cells until CellText or a writer turns
 * them into text, except for the columns of the mode list, which are text from the start.
 */
#include "vibration/mode_outputs/mode_tables.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/format/number_format.h"

namespace vibration::mode {

namespace {

using tables::Cell;
using tables::Format;
using tables::Row;

// One entry of the mass list.
struct MassEntry {
  int Entry = 0;
  double Mass = 0;
};

const tables::Table<MassEntry>& MassTable() {
  // Made once, on the first call, and kept until the program ends, so the returned reference stays
  // valid.
  static const tables::Table<MassEntry> table({
      {"節点No", [](const MassEntry& e) { return Cell::Integer(e.Entry); }},
      {"集中質量(kg)", [](const MassEntry& e) { return Cell::Real(e.Mass); }},
  });
  return table;
}

// One mode of the list, with the digits its numbers are shown to.
struct ModeLine {
  int Mode = 0;
  double Freq = 0, Period = 0;
  std::int16_t Digits = 4;
};

// The mode's number is the signed text, in the report the plain digits:
// one heading over two columns, each left out of the other's formats.
const tables::Table<ModeLine>& ModeTable() {
  static const std::string kModeNo = "振動モードＮｏ";
  static const tables::Table<ModeLine> table({
      {kModeNo, [](const ModeLine& m) { return Cell::Of(basic::Str(m.Mode)); }, {Format::Report}},
      {kModeNo, [](const ModeLine& m) { return Cell::Of(std::to_string(m.Mode)); },
       {Format::Csv, Format::Html, Format::TabText}},
      {"固有振動数(Hz)", [](const ModeLine& m) { return Cell::Of(format::FormatSig(m.Freq, m.Digits)); }},
      {"固有周期(sec)", [](const ModeLine& m) { return Cell::Of(format::FormatSig(m.Period, m.Digits)); }},
  });
  return table;
}

}  // namespace

Row HeadRow(const ModeOutputValues& v) {
  return {Cell::Of("計算タイトル"), Cell::Of(v.Title), Cell::Of("ファイル名，作成日付"), Cell::Of(v.HeaderText)};
}

// The text of the critical mass coefficient decides, not the number in CrMassCoef: the line
// appears only when the text reads as a value above zero.
bool HasCriticalLine(const ModeOutputValues& v) { return basic::Val(v.CrMassText) > 0; }

std::vector<Row> ConditionRows(const ModeOutputValues& v) {
  std::vector<Row> rows = {
      {Cell::Of("構造データファイル名"), Cell::Of(v.DataFileName)},
      {Cell::Of("計算方法"), Cell::Of(v.CalcMethod)},
      {Cell::Of("計算精度"), Cell::Of(v.AccuracyName), Cell::Of("精度係数"), Cell::Integer(v.Divisions)},
      {Cell::Of("質量比例減衰係数"), Cell::Real(v.MassCoef), Cell::Of("剛性比例減衰係数"), Cell::Real(v.StiffCoef)},
  };
  if (HasCriticalLine(v)) {
    rows.push_back({Cell::Of("質量比例臨界減衰係数"), Cell::Real(v.CrMassCoef), Cell::Of("剛性比例臨界減衰係数"),
                    Cell::Real(v.CrStiffCoef)});
  }
  return rows;
}

bool UniformMasses(const std::vector<double>& m) {
  // Entry 0 is the value the others are compared with, and is read only inside the loop, so an
  // empty list is accepted and gives true.
  for (std::size_t i = 1; i < m.size(); ++i) {
    if (m[i] > 0 && m[i] != m[0]) return false;
  }
  return true;
}

std::vector<Row> MassRows(const ModeOutputValues& v, Format f) {
  const std::vector<double>& m = v.Masses;
  if (m.empty()) {
    // The report gets no row at all for an empty list, while the other formats state that there
    // are no masses. Returning here also guarantees that m[0] exists below.
    if (f == Format::Report) return {};
    return {{Cell::Of("集中質量"), Cell::Of("なし")}};
  }
  if (UniformMasses(m)) return {{Cell::Of("全節点集中質量(kg)"), Cell::Real(m[0])}};
  std::vector<Row> rows = {MassTable().Headings(f)};
  for (std::size_t i = 0; i < m.size(); ++i) {
    // Left-out entries do not shift the numbering: masses 0, 5 and 3 give rows numbered 2 and 3.
    if (m[i] > 0) rows.push_back(MassTable().Cells({static_cast<int>(i + 1), m[i]}, f));
  }
  return rows;
}

std::vector<Row> ModeRows(const ModeOutputValues& v, Format f) {
  std::vector<Row> rows = {ModeTable().Headings(f)};
  // Entry 0 is not a mode, and the shorter list sets the end: 4 frequencies and 3 periods give
  // modes 1 and 2. With no modes only the headings are returned.
  for (std::size_t k = 1; k < v.Freq.size() && k < v.Period.size(); ++k) {
    rows.push_back(ModeTable().Cells({static_cast<int>(k), v.Freq[k], v.Period[k], v.SignificantDigits}, f));
  }
  return rows;
}

// Text passes unchanged. Integers have three wordings, for HTML, for tab text and for the
// remaining formats; reals have two, since HTML and tab text share one. An integer cell keeps its
// value in the same Number field as a real, so it is cast before it is worded.
std::string CellText(const Cell& c, Format f) {
  switch (c.Kind) {
    case tables::CellKind::Text: return c.Text;
    case tables::CellKind::Integer:
      if (f == Format::Html) return basic::Str(static_cast<std::int32_t>(c.Number));
      if (f == Format::TabText) return basic::PlainNumberText(static_cast<std::int32_t>(c.Number));
      return basic::WriteField::Integer(static_cast<std::int32_t>(c.Number)).Form();
    case tables::CellKind::Real:
      if (f == Format::Html || f == Format::TabText) return basic::Str(c.Number);
      return basic::WriteField::Number(c.Number).Form();
  }
  // Reached only by a kind the switch does not name, so that every path returns a value.
  return c.Text;
}

}  // namespace vibration::mode
