/*
 * Describes each section of the outputs as rows that carry their own format exceptions, then
 * resolves them for one format. A writer takes a section from one of the row builders, passes it
 * through RowsIn to get the rows its format has, and turns each of these into strings with
 * CellTexts. The builders only read RespOutputValues and share no state, so sections can be built
 * in any order. Numbers stay numbers until CellText, because their spelling depends on the format.
 */
#include "vibration/resp_results/resp_output_tables.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/format/number_format.h"

namespace vibration {
namespace {

using tables::Cell;
using tables::Format;
using tables::Formats;
using tables::Row;

// A negative int would become a huge index, so selections are clamped before they get here.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A row of a single part, which reads the same in every format that has it.
RespOutputRow Whole(Row row, Formats leftOutOf = {}) { return {{std::move(row)}, {}, leftOutOf}; }

// Where the row is not broken, the cells of second follow those of first on one row.
RespOutputRow Broken(Row first, Row second, Formats brokenIn) {
  return {{std::move(first), std::move(second)}, brokenIn, {}};
}

Row Texts(std::initializer_list<std::string> texts) { return tables::TextRow(texts); }

template <std::size_t N>
Row TextsOf(const std::array<const char*, N>& texts) {
  Row row;
  for (const char* t : texts) row.push_back(Cell::Of(t));
  return row;
}

template <std::size_t N>
Row TextsOf(const std::array<std::string, N>& texts) {
  Row row;
  for (const std::string& t : texts) row.push_back(Cell::Of(t));
  return row;
}

// The axes stand at indices 1 to 3 of g; index 0 is not used. A value of 0.3 gives "GX= .3", the
// blank being the place of the sign.
Row Accelerations(const char* head, const std::array<std::string, 4>& g) {
  return Texts({head, "GX=" + SignedNumText(BoxNumber(g[1])), "GY=" + SignedNumText(BoxNumber(g[2])),
                "GZ=" + SignedNumText(BoxNumber(g[3]))});
}

// A kind outside 0 to 6 takes the nearest name in the table instead of reading past it.
std::string WaveName(const RespConditions& c) { return kWaveNames[U(std::clamp(c.WaveKind, 0, 6))]; }

std::string ShownTimeText(const RespOutputValues& v) {
  return format::FormatSig(v.ShownTime, static_cast<std::int16_t>(v.SigDigits));
}

// Used as a list of formats that leave a row out, hence it names the three others.
constexpr Formats kOnlyHtml{Format::Csv, Format::TabText, Format::Report};

}  // namespace

std::string SignedNumText(double v) { return basic::Str(v); }

bool MassesUniform(const std::vector<double>& masses) {
  if (masses.empty()) return true;
  const double first = masses.front();
  // Masses of 0 or less are ignored after the first: {5, 0, 5} is uniform and {5, 0, 3} is not.
  // {0, 5} is not either, since 5 differs from the first.
  return std::none_of(masses.begin() + 1, masses.end(), [first](double m) { return m > 0 && m != first; });
}

RespOutputRows RespTitleRows(const RespOutputValues& v) {
  return {Whole(Texts({"計算タイトル", v.Title, "ファイル名，作成日付", v.FileDateLine}), {Format::Html})};
}

RespOutputRows RespConditionRows(const RespOutputValues& v) {
  const RespConditions& c = v.Conditions;
  RespOutputRows rows;
  rows.push_back(Whole(Texts({"構造データファイル名", v.DataFileName})));
  rows.push_back(Whole(Texts({"構造解析荷重条件", kLoadKindNames[U(std::clamp(c.LoadKind, 0, 2))]})));
  rows.push_back(Whole(Accelerations("静加速度条件", c.StaticG)));
  if (c.Page != ForcePage::AccelTemplate) rows.push_back(Whole(Accelerations("動加速度条件", c.DynamicG)));
  // The limits passed for the divisions are the range of a 16-bit integer.
  rows.push_back(Whole({Cell::Of("計算精度"), Cell::Of(kAccuracyNames[U(std::clamp(c.AccuracyIndex, 0, 4))]),
                        Cell::Of("精度係数"), Cell::Integer(format::WholeValue(c.Divisions, -32768, 32767))}));
  rows.push_back(Whole({Cell::Of("質量比例減衰係数"), Cell::Real(BoxNumber(c.DampMass)), Cell::Of("剛性比例減衰係数"),
                        Cell::Real(BoxNumber(c.DampStiff))}));
  // The report's records hold four fields: the step time on a row of its own.
  rows.push_back(Broken({Cell::Of("解析時間(sec)"), Cell::Real(v.TotalTime), Cell::Of("解析ステップ数"),
                         Cell::Real(v.StepCount)},
                        {Cell::Of("解析ステップ時間(sec)"), Cell::Real(v.TimeStep)}, {Format::Report}));
  // The HTML page names the fixed pattern's ratio and wave for every kind.
  rows.push_back(Whole(Texts({"外力作用時間割合", c.ForceRatio, "外力パターン", WaveName(c)}), kOnlyHtml));
  // One case applies, so the rows after the common ones depend on the force page.
  switch (c.Page) {
    case ForcePage::Fixed:
      rows.push_back(Broken(Texts({"外力設定条件", "固定外力パターン"}),
                            Texts({"外力作用時間割合", c.ForceRatio, "外力パターン", WaveName(c)}), {Format::Report}));
      break;
    case ForcePage::LoadTemplate:
      rows.push_back(Whole(Texts({"外力設定条件", "外力テンプレート", "テンプレート名", c.LoadPatternName})));
      break;
    case ForcePage::AccelTemplate:
      // Broken in the tab-separated text too, unlike the fixed pattern's row, which only the
      // report breaks.
      rows.push_back(Broken(Texts({"外力設定条件", "加速度テンプレート", "テンプレート名", c.AccePatternName}),
                            {Cell::Of("ＮＳ方向回転角(ﾟ)"), Cell::Real(BoxNumber(c.NsAngle))},
                            {Format::TabText, Format::Report}));
      break;
  }
  return rows;
}

RespOutputRows RespMassRows(const RespOutputValues& v) {
  // Must come before the uniform test: MassesUniform is true for an empty list, and front() needs
  // an element.
  if (v.Masses.empty()) return {Whole(Texts({"集中質量", "なし"}), {Format::Report})};
  if (MassesUniform(v.Masses)) return {Whole({Cell::Of("全節点集中質量(kg)"), Cell::Real(v.Masses.front())})};
  RespOutputRows rows{Whole(Texts({"節点No", "集中質量(kg)"}))};
  for (std::size_t i = 0; i < v.Masses.size(); ++i) {
    // The number shown is the node's, counted from 1, and nodes without a positive mass are
    // skipped: {2, 0, 3} lists nodes 1 and 3.
    if (v.Masses[i] > 0) rows.push_back(Whole({Cell::Real(static_cast<double>(i + 1)), Cell::Real(v.Masses[i])}));
  }
  return rows;
}

RespOutputRows RespMaxRows(const RespOutputValues& v) {
  RespOutputRows rows{Whole(Texts({"最大値発生タイミングデータ"}), {Format::Html, Format::Report}),
                      Whole(Texts({"発生事象", "最大値(N,mm単位系)", "発生時間(sec)"}))};
  for (std::size_t k = 0; k < kMaxKinds; ++k) rows.push_back(Whole(Texts({kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]})));
  return rows;
}

RespOutputRows RespNodeHeadRows(const RespOutputValues& v) {
  // The HTML page and the report start at the node's row, without the heading.
  return {Whole(Texts({"変位応答データ"}), {Format::Html, Format::Report}),
          Whole(Texts({"応答表示節点番号", v.Node})),
          Broken(Texts({"最大変位(mm)", v.NodeMax}), Texts({"発生時間(sec)", v.NodeMaxTime}), {Format::Html})};
}

RespOutputRows RespNodeGridRows(const RespOutputValues& v) {
  // The captions are there even when NodeRows is empty.
  RespOutputRows rows{Whole(TextsOf(kNodeGridCaptions))};
  for (const auto& r : v.NodeRows) rows.push_back(Whole(TextsOf(r)));
  return rows;
}

RespOutputRows RespStressHeadRows(const RespOutputValues& v) {
  const std::string t = ShownTimeText(v);
  // Four wordings of one head, told apart by the formats left out: the first row reaches only the
  // CSV file, the second only the tab-separated text, the third that text and the HTML page, the
  // fourth only the report. A new format would get all four unless it is added to these lists.
  return {Whole(Texts({"応力データ", "時間" + t + "(sec)", ""}), {Format::TabText, Format::Html, Format::Report}),
          Whole(Texts({"応力データ"}), {Format::Csv, Format::Html, Format::Report}),
          Whole(Texts({"時間(sec)", t}), {Format::Csv, Format::Report}),
          Whole(Texts({"応力データ", "", "", "時間(sec) " + t}), {Format::Csv, Format::TabText, Format::Html})};
}

RespOutputRows RespForceGridRows(const RespOutputValues& v) {
  RespOutputRows rows{Whole(TextsOf(kForceGridCaptions))};
  for (const auto& r : v.ForceRows) rows.push_back(Whole(TextsOf(r)));
  return rows;
}

std::vector<Row> RowsIn(const RespOutputRows& rows, Format f) {
  std::vector<Row> out;
  for (const RespOutputRow& r : rows) {
    // Being left out is tested first and wins over being broken.
    if (r.LeftOutOf.Has(f)) continue;
    if (r.BrokenIn.Has(f)) {
      out.insert(out.end(), r.Parts.begin(), r.Parts.end());
      continue;
    }
    // The analysis time row has parts of four and two cells: joined here it is one row of six,
    // while the report gets the two rows above.
    Row joined;
    for (const Row& part : r.Parts) joined.insert(joined.end(), part.begin(), part.end());
    out.push_back(std::move(joined));
  }
  return out;
}

std::string CellText(const Cell& cell, Format f) {
  // Texts pass unchanged in every format; only numbers are spelled by format.
  if (cell.Kind == tables::CellKind::Text) return cell.Text;
  switch (f) {
    case Format::Csv:
    case Format::Report:
      return cell.Kind == tables::CellKind::Integer
                 ? basic::WriteField::Integer(static_cast<std::int32_t>(cell.Number)).Form()
                 : basic::WriteField::Number(cell.Number).Form();
    case Format::TabText:
      // An integer cell brings its own text, so 10 reads "10", while a real 10 reads " 10".
      return cell.Kind == tables::CellKind::Integer ? cell.Text : SignedNumText(cell.Number);
    case Format::Html: return SignedNumText(cell.Number);
  }
  // Reached only for a value of f that is none of the cases above.
  return cell.Text;
}

std::vector<std::string> CellTexts(const Row& row, Format f) {
  std::vector<std::string> out;
  out.reserve(row.size());
  for (const Cell& c : row) out.push_back(CellText(c, f));
  return out;
}

}  // namespace vibration
