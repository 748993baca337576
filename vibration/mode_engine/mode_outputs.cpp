/*
 * Lays out one ModeOutputValues as CSV records, as an HTML page and as tab-separated text. The
 * three writers share the helpers of the unnamed namespace, so the mode table and the test for the
 * critical line are the same in each of them. The mass block is built once as neutral rows, which
 * the CSV writer turns into number fields and the HTML writer into text cells. No state is kept
 * between calls, and the order of the statements is the order of the lines in the CSV and the
 * text.
 */
#include "vibration/mode_engine/mode_outputs.h"

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration::mode {
namespace {

// A row of the mass block: texts, or an entry number and its mass.
struct MassRow {
  std::vector<std::string> Texts;
  // Place in the mass list counted from 1; 0 marks the uniform line, whose mass is written with no
  // number before it.
  int Entry = 0;
  double Mass = 0;
  // False for a row of texts alone, so that the writers leave out Entry and Mass instead of
  // printing zeros.
  bool Numbers = false;
};

// With no masses one line "なし"; a list whose masses above 0 all equal
// the first one's is one line; any other list a heading and a line per
// entry with a mass above 0.
std::vector<MassRow> MassBlock(const std::vector<double>& m) {
  // This return also guards the reads of m[0] below.
  if (m.empty()) return {{{"集中質量", "なし"}}};
  bool uniform = true;
  // Compared exactly, without a tolerance. {5, 5, 5} is uniform and gives one line; {0, 5, 5} is
  // not, as 5 differs from the first mass 0, and gives the heading and entries 2 and 3.
  for (std::size_t i = 1; i < m.size(); ++i) uniform = uniform && !(m[i] > 0 && m[i] != m[0]);
  if (uniform) {
    MassRow r;
    r.Texts = {"全節点集中質量(kg)"};
    r.Mass = m[0];
    r.Numbers = true;
    return {r};
  }
  std::vector<MassRow> rows = {{{"節点No", "集中質量(kg)"}}};
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] > 0) rows.push_back({{}, static_cast<int>(i + 1), m[i], true});
  }
  return rows;
}

std::string Signed(double v) { return basic::Str(v); }

// Walks Freq from 1 because [0] is unused: a size of 4 gives modes 1 to 3, and an empty list gives
// the heading alone. Period is read with the same index, so it must be at least as long as Freq.
std::vector<std::vector<std::string>> ModeTable(const ModeOutputValues& v) {
  std::vector<std::vector<std::string>> rows = {{"振動モードＮｏ", "固有振動数(Hz)", "固有周期(sec)"}};
  for (std::size_t k = 1; k < v.Freq.size(); ++k) {
    rows.push_back({Signed(static_cast<double>(k)), format::FormatSig(v.Freq[k], v.SignificantDigits),
                    format::FormatSig(v.Period[k], v.SignificantDigits)});
  }
  return rows;
}

// The mass label alone decides for both critical coefficients; CrMassCoef and CrStiffCoef
// themselves are not looked at.
bool HasCritical(const ModeOutputValues& v) { return basic::Val(v.CrMassText) > 0; }

// The conditions as rows of texts, numbers as signed texts.
std::vector<std::vector<std::string>> Conditions(const ModeOutputValues& v) {
  std::vector<std::vector<std::string>> rows = {
      {"構造データファイル名", v.DataFileName},
      {"計算方法", v.CalcMethod},
      {"計算精度", v.AccuracyName, "精度係数", Signed(v.Divisions)},
      {"質量比例減衰係数", Signed(v.MassCoef), "剛性比例減衰係数", Signed(v.StiffCoef)},
  };
  if (HasCritical(v)) rows.push_back({"質量比例臨界減衰係数", Signed(v.CrMassCoef), "剛性比例臨界減衰係数", Signed(v.CrStiffCoef)});
  return rows;
}

}  // namespace

csv::CsvFile ModeCsv(const ModeOutputValues& v) {
  csv::CsvFile f;
  f.Add(csv::CsvRecord{"計算タイトル", v.Title, "ファイル名，作成日付", v.HeaderText});
  f.Add(csv::CsvRecord{"構造データファイル名", v.DataFileName});
  f.Add(csv::CsvRecord{"計算方法", v.CalcMethod});
  f.Add(csv::CsvRecord{"計算精度", v.AccuracyName, "精度係数"}.Int(v.Divisions));
  f.Add(csv::CsvRecord{}.Text("質量比例減衰係数").Real(v.MassCoef).Text("剛性比例減衰係数").Real(v.StiffCoef));
  if (HasCritical(v)) {
    f.Add(csv::CsvRecord{}.Text("質量比例臨界減衰係数").Real(v.CrMassCoef).Text("剛性比例臨界減衰係数").Real(v.CrStiffCoef));
  }
  for (const MassRow& r : MassBlock(v.Masses)) {
    csv::CsvRecord rec;
    rec.Texts(r.Texts);
    // The two tests give three shapes of record: texts alone, text and mass for the uniform line,
    // and entry and mass for a list line, such as 2 and 5 for 5 kg at node 2.
    if (r.Numbers && r.Entry > 0) rec.Int(r.Entry);
    if (r.Numbers) rec.Real(r.Mass);
    f.Add(rec);
  }
  for (const auto& row : ModeTable(v)) f.Add(csv::CsvRecord{}.Texts(row));
  f.Add(csv::CsvRecord{"コメント", v.Comment});
  return f;
}

std::vector<std::string> ModeHtmlLines(const ModeOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName) {
  html::HtmlPage page(parts);
  const auto table = [](html::HtmlPage& p, const std::vector<std::vector<std::string>>& rows) {
    p.OpenTable();
    for (const auto& row : rows) p.Row(row);
    p.CloseTable();
  };
  // Pairs each marker name with the function that writes its content. The functions hold
  // references to the arguments and to the local table function, so the list must not outlive this
  // call.
  const std::vector<html::HtmlMarker> markers = {
      {"ファイル名＋日付", [&v](html::HtmlPage& p) { if (!v.HeaderText.empty()) p.Text(v.HeaderText); }},
      {"計算タイトル", [&v](html::HtmlPage& p) { if (!v.Title.empty()) p.Text(v.Title); }},
      {"画像ファイル名", [&imageName](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }},
      {"TABLE_基本データ", [&](html::HtmlPage& p) { table(p, Conditions(v)); }},
      {"TABLE_集中質量データ",
       [&](html::HtmlPage& p) {
         std::vector<std::vector<std::string>> rows;
         for (const MassRow& r : MassBlock(v.Masses)) {
           std::vector<std::string> cells = r.Texts;
           // Same choice of cells as in ModeCsv, but a table row takes texts only, so the numbers
           // are converted here.
           if (r.Numbers && r.Entry > 0) cells.push_back(Signed(r.Entry));
           if (r.Numbers) cells.push_back(Signed(r.Mass));
           rows.push_back(cells);
         }
         table(p, rows);
       }},
      {"TABLE_振動モードデータ", [&](html::HtmlPage& p) { table(p, ModeTable(v)); }},
      {"TABLE_コメント", [&v](html::HtmlPage& p) { html::CommentTable(p, v.Comment); }},
  };
  html::ExpandHtmlTemplate(templateLines, markers, page);
  return page.TakeLines();
}

std::string ModeResultText(const ModeOutputValues& v) {
  std::string text;
  const auto line = [&text](const std::vector<std::string>& fields) {
    // The tab goes before each field but the first, so a line never ends in a tab.
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "\t" : "") + fields[i];
    text += "\r\n";
  };
  line({"計算タイトル", v.Title, "ファイル名，作成日付", v.HeaderText});
  line({"構造データファイル名", v.DataFileName});
  line({"計算方法", v.CalcMethod});
  line({"計算精度", v.AccuracyName, "精度係数", basic::PlainNumberText(v.Divisions)});
  line({"質量比例減衰係数", Signed(v.MassCoef), "剛性比例減衰係数", Signed(v.StiffCoef)});
  if (HasCritical(v)) line({"質量比例臨界減衰係数", Signed(v.CrMassCoef), "剛性比例臨界減衰係数", Signed(v.CrStiffCoef)});
  for (const auto& row : ModeTable(v)) line(row);
  line({"コメント", v.Comment});
  return text;
}

}  // namespace vibration::mode
