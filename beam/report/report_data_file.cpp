#include "beam/report/report_data_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "beam/input/number_columns.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/textfile/text_file.h"

namespace beam {
namespace {

using report::EmptyRow;
using report::IntField;
using report::RealField;
using report::ReportRow;
using report::TextField;
using report::TextRow;

// The padding widths of the numeric input columns (NumColWidth 1..12, the
// column classes of the input grids): the longest integer part among each
// column's texts.
void Fit(IntWidthTable& w, int k, const std::string& text) { TrackIntWidth(w, text, k); }

IntWidthTable WidthsOf(const BeamOutputView& v) {
  IntWidthTable w{};
  for (const auto& row : v.NodeGrid) Fit(w, 1, row[1]), Fit(w, 2, row[3]);
  for (const auto& row : v.LoadGrid) Fit(w, 3, row[0]), Fit(w, 4, row[1]);
  for (const auto& row : v.TrapGrid) Fit(w, 5, row[0]), Fit(w, 6, row[1]);
  for (const std::string& x : v.BaseXTexts) Fit(w, 7, x);
  for (const auto& row : v.MoveGrid) {
    Fit(w, 8, row[2]), Fit(w, 9, row[3]), Fit(w, 10, row[5]), Fit(w, 11, row[6]), Fit(w, 12, row[7]);
  }
  return w;
}

class Records {
 public:
  Records(const BeamOutTemplate& tpl, const BeamReportDataOptions& o) : tpl_(tpl), o_(o) {}

  void Open(int t) {
    t_ = t;
    const BeamReportSection& s = kBeamReportSections[static_cast<std::size_t>(t)];
    rows_.push_back({TextField(s.Tag)});
    if (s.Heading > 0) rows_.push_back({TextField(tpl_.Komoku[static_cast<std::size_t>(s.Heading)])});
  }
  void Add(ReportRow row) { rows_.push_back(std::move(row)); }
  void Close() {
    const BeamReportSection& s = kBeamReportSections[static_cast<std::size_t>(t_)];
    if (s.Blank && o_.BlankRows) rows_.push_back(EmptyRow(s.Columns));
    rows_.push_back({TextField(std::string(s.Tag) + "_END")});
  }
  std::vector<ReportRow> Take() { return std::move(rows_); }

 private:
  const BeamOutTemplate& tpl_;
  const BeamReportDataOptions& o_;
  std::vector<ReportRow> rows_;
  int t_ = 0;
};

std::string Sig(const BeamOutputView& v, double x) { return format::FormatSigDigits(x, v.SigDigits, v.ExpSwitch); }

// The marks of a result row: the large-value mark with its colour marker,
// replaced by the maximum's; and whether the row passes the filter.
struct ReportMarks {
  std::array<std::string, 3> Marks;
  bool Shown = true;
};
ReportMarks MarksOf(const ResultGridRow& row, const ResultMaxima& maxima, const BeamOutTemplate& tpl) {
  ReportMarks r;
  const std::string cbig = tpl.OutPutCol1[1] == 1 ? " CBIG" : "";
  const std::string cmax = tpl.OutPutCol2[1] == 1 ? " CMAX" : "";
  const std::array<double, 3> maxes{maxima.Reaction, maxima.BendingStress, maxima.ShearStress};
  const std::array<int, 3> columns{5, 7, 10};
  bool large = false;
  for (std::size_t q = 0; q < 3; ++q) {
    const double x = LeadingNumber(row[static_cast<std::size_t>(columns[q])]);
    const double v = std::abs(x), m = maxes[q];
    if (v > tpl.OutPutLevel[1] * m / 100) large = true;
    if (m <= 0) continue;
    if (tpl.NotOutPut2[2] == 1 && v > tpl.OutPutLevel[2] * m / 100) r.Marks[q] = tpl.MaxMark[1] + cbig;
    if (tpl.NotOutPut2[3] == 1 && std::abs(std::abs(x / m) - 1) < 0.001) r.Marks[q] = tpl.MaxMark[2] + cmax;
  }
  r.Shown = tpl.NotOutPut2[1] == 0 || large;
  return r;
}

}  // namespace

std::vector<ReportRow> BeamReportDataRecords(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl,
                                             const BeamReportDataOptions& o) {
  const StrengthBasis basis = StrengthBasisOf(v);
  const IntWidthTable w = WidthsOf(v);
  const auto pad = [&](int k, const std::string& text) { return PadNumStr(w[static_cast<std::size_t>(k)], text); };
  Records r(tpl, o);
  r.Add(TextRow({"計算タイトル", v.Title, "ファイル名，作成日付", v.HeaderLine}));

  r.Open(1);
  r.Add(TextRow({"総節点数=" + basic::Str(static_cast<std::int32_t>(m.Results.RowCount)), "総質量(kg)= " + v.TotalMassLabel,
                 "材質グループ=" + v.GroupName, "材質グループコメント=" + v.GroupComment}));
  r.Close();

  r.Open(2);
  r.Add(TextRow({"節点No", "Ｘ座標" + v.Units.Length, "支持の種類", "ばね定数" + v.Units.PerLength, "質量" + v.Mass,
                 "注目フラグ", "材料番号"}));
  for (std::size_t i = 0; i < v.NodeGrid.size(); ++i) {
    const auto& g = v.NodeGrid[i];
    const std::string material = i + 1 < v.NodeGrid.size() && i < v.ElemMaterial.size() ? v.ElemMaterial[i] : "";
    r.Add(TextRow({g[0], pad(1, g[1]), g[2], pad(2, g[3]), g[4], g[5], material}));
  }
  r.Close();

  // The strength caption split before "応力度", which heads the unit line.
  std::string upper = basis.Caption, lower;
  if (const std::size_t p = basic::InStr(basis.Caption, "応力度"); p > 0) {
    upper = basic::Left(basis.Caption, p - 1);
    lower = basic::Mid(basis.Caption, p);
  }
  std::vector<int> materials;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    if (!m.Materials.Rec[i].SectionName.empty()) materials.push_back(i);
  }
  r.Open(3);
  r.Add(TextRow({"材料", "材料名称", "材質", "縦弾性係数", "密度", "付加質量", "曲げ" + upper, "せん断" + upper}));
  r.Add(TextRow({"No", "", "", v.Units.Modulus, "(g/cm3)", "(kg/m)", lower + v.Units.Modulus, lower + v.Units.Modulus}));
  for (int i : materials) {
    const BeamMaterial& mat = m.Materials.Rec[i];
    r.Add({IntField(i), TextField(mat.Name), TextField(mat.Grade), TextField(Sig(v, mat.E)), RealField(mat.Density),
           RealField(mat.AddedMass), TextField(Sig(v, basis.Factor * mat.BendingStrength)),
           TextField(Sig(v, basis.Factor * mat.ShearStrength))});
  }
  r.Close();
  r.Open(4);
  r.Add(TextRow({"材料", "断面名称", "サイズ", "向き", "断面積", "せん断有効", "断面２次ﾓｰﾒﾝﾄ", "断面係数"}));
  r.Add(TextRow({"No", "", "", "", "A" + v.Sections.Area, "断面積As" + v.Sections.Area, "I" + v.Sections.SecondMoment,
                 "Z" + v.Sections.Modulus}));
  for (int i : materials) {
    const BeamMaterial& mat = m.Materials.Rec[i];
    r.Add({IntField(i), TextField(mat.SectionName), TextField(mat.Size), TextField(mat.Orientation),
           TextField(Sig(v, mat.A * v.AreaFactor)), TextField(Sig(v, mat.As * v.AreaFactor)),
           TextField(Sig(v, mat.I * v.SecondMomentFactor)), TextField(Sig(v, mat.Z * v.ModulusFactor))});
  }
  r.Close();
  r.Open(5);
  r.Add(TextRow({"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "向き"}));
  for (int i : materials) {
    const BeamMaterial& mat = m.Materials.Rec[i];
    r.Add({IntField(i), TextField(mat.Name), TextField(GradeSymbol(mat.Grade)), TextField(mat.SectionName),
           TextField(mat.Size), TextField(mat.Orientation)});
  }
  r.Close();

  r.Open(6);
  r.Add(TextRow({"荷重PNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "重力加速度(G)", "安全率算出区分"}));
  r.Add({IntField(v.Pattern), TextField(m.Patterns.Rec[v.Pattern].Name), TextField(v.Comments[0]),
         TextField(v.Comments[1]), TextField(v.Comments[2]), TextField(v.GVText),
         TextField(v.ShortTerm ? "短期" : "長期")});
  r.Close();
  r.Open(7);
  r.Add(TextRow({"節点No", "集中荷重" + v.Units.Force, "モーメント荷重" + v.Units.Moment}));
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    if (m.LoadWork.P[i] == 0 && m.LoadWork.M[i] == 0) continue;
    const std::size_t row = static_cast<std::size_t>(i - 1);
    const std::string p = row < v.LoadGrid.size() ? v.LoadGrid[row][0] : "";
    const std::string mo = row < v.LoadGrid.size() ? v.LoadGrid[row][1] : "";
    r.Add({IntField(i), TextField(pad(3, p)), TextField(pad(4, mo))});
  }
  r.Close();
  r.Open(8);
  r.Add(TextRow({"設定No", "始点節点", "終点節点", "始点側分布荷重" + v.Units.PerLength, "終点側分布荷重" + v.Units.PerLength}));
  for (int k = 1; k <= m.LoadWork.TrapCount; ++k) {
    const BeamTrapLoad& l = m.LoadWork.Trap[k];
    const std::size_t row = static_cast<std::size_t>(k - 1);
    const std::string a = row < v.TrapGrid.size() ? v.TrapGrid[row][0] : "";
    const std::string b = row < v.TrapGrid.size() ? v.TrapGrid[row][1] : "";
    r.Add({IntField(k), IntField(l.StartNode), IntField(l.EndNode), TextField(pad(5, a)), TextField(pad(6, b))});
  }
  r.Close();

  r.Open(9);
  if (m.MoveNodes.Count > 0) {
    const std::string& c = v.Units.Length;
    r.Add(TextRow({"可動", "基準点", "基準点Ｘ座標", "基準点から", "Ｘ座標", "支持の種類", "ばね定数", "集中荷重",
                   "ﾓｰﾒﾝﾄ荷重", "質量"}));
    r.Add(TextRow({"節点No", "", c, "の距離" + c, c, "", v.Units.PerLength, v.Units.Force, v.Units.Moment, "(kg)"}));
    for (const auto& g : v.MoveGrid) {
      const int base = static_cast<int>(LeadingNumber(g[1]));
      const std::string baseX = base >= 1 && base <= kBasePoints ? v.BaseXTexts[static_cast<std::size_t>(base - 1)] : "";
      r.Add(TextRow({g[0], g[1], pad(7, baseX), pad(8, g[2]), pad(9, g[3]), g[4], pad(10, g[5]), pad(11, g[6]),
                     pad(12, g[7]), g[8]}));
    }
  }
  r.Close();

  r.Open(10);
  const std::string at = "発生位置" + v.Units.Length + "= ";
  r.Add(TextRow({"最大たわみ" + v.Units.Deflection + "= " + v.YMax, at + v.YMaxPos,
                 "最大曲げﾓｰﾒﾝﾄ" + v.Units.Moment + "= " + v.MMax, at + v.MMaxPos}));
  r.Add(TextRow({"最大曲げ応力" + v.Stress2 + "= " + v.MOMax, at + v.MOMaxPos, "最小曲げ応力安全率= " + v.MSafeMin,
                 at + v.MSafeMinPos}));
  r.Close();

  r.Open(11);
  r.Add(TextRow({"節点", "節点", "Ｘ座標", "たわみ", "たわみ角", "支持点反力", "曲げﾓｰﾒﾝﾄ", "曲げ応力", "σ安全率", "せん断力",
                 "せん断応力", "τ安全率"}));
  r.Add(TextRow({"No", "条件", v.Units.Length, v.Units.Deflection, v.Units.Angle, v.Units.Force, "Ｍ" + v.Units.Moment,
                 "σ" + v.Units.Stress, "", "Ｆ" + v.Units.Force, "τ" + v.Units.Stress, ""}));
  const int rows = std::min<int>(m.Results.RowCount, static_cast<int>(v.Results.Cells.size()) - 1);
  for (int row = 1; row <= rows; ++row) {
    const ResultGridRow& g = v.Results.Cells[static_cast<std::size_t>(row)];
    const ReportMarks marks = MarksOf(g, v.Results.Maxima, tpl);
    if (!marks.Shown) continue;
    ReportRow fields;
    for (std::size_t c = 0; c < g.size(); ++c) {
      std::string text = g[c];
      if (c == 5) text += marks.Marks[0];
      if (c == 7) text += marks.Marks[1];
      if (c == 10) text += marks.Marks[2];
      fields.push_back(TextField(std::move(text)));
    }
    r.Add(std::move(fields));
  }
  r.Close();

  r.Open(12);
  r.Add(TextRow({"計算精度=" + v.AccuracyName + "(" + basic::CStr(static_cast<std::int32_t>(v.Divisions)) + ")",
                 v.ShearAreaOption ? "せん断応力算出条件：方向別せん断有効断面を使用" : "せん断応力算出条件：全断面を使用"}));
  r.Close();

  r.Open(13);
  for (std::string& line : report::CommentLines(v.Comment, 210.0 - o.MarginLeft - o.MarginRight, o.FontPoints, o.CharWidth)) {
    r.Add({TextField(std::move(line))});
  }
  r.Close();
  return r.Take();
}

platform::MsgShown FewNodesMessage() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "プレビュー",
                           "節点が２つ以上ないため計算書を作成できません．");
}

std::optional<platform::MsgShown> WriteBeamReportData(const std::string& path, const BeamModel& model,
                                                      const BeamOutputView& view, const BeamOutTemplate& tpl,
                                                      const BeamReportDataOptions& options) {
  if (model.Nodes.Count < 2) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return FewNodesMessage();
  }
  std::vector<std::string> lines;
  for (const ReportRow& row : BeamReportDataRecords(model, view, tpl, options)) lines.push_back(report::RecordLine(row));
  textfile::WriteLines(path, lines);
  return std::nullopt;
}

BeamReportDataOptions ReportOptionsOf(const report::ReportSettings& pre) {
  BeamReportDataOptions options;
  options.BlankRows = pre.ChkInsKoumoku != 0;
  options.FontPoints = pre.ComboFontSize > 0 ? pre.ComboFontSize : 8;
  options.MarginLeft = pre.MarginLeft;
  options.MarginRight = pre.MarginRight;
  return options;
}

}  // namespace beam
