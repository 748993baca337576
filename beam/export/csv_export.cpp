#include "beam/export/csv_export.h"

#include <algorithm>
#include <vector>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

using csv::CsvRecord;

bool IsSpring(const std::string& kind) { return kind == kSupportSpring || kind == kSupportSpringOld; }

CsvRecord Texts(const std::vector<std::string>& texts) {
  CsvRecord r;
  r.Texts(texts);
  return r;
}

void Heading(csv::CsvFile& f, const BeamOutTemplate& tpl, int h) {
  if (tpl.NotOutKomoku[static_cast<std::size_t>(h)] == 0) f.Add(CsvRecord{tpl.Komoku[static_cast<std::size_t>(h)]});
}

void Materials(csv::CsvFile& f, const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  const StrengthBasis basis = StrengthBasisOf(v);
  const auto sig = [&](double x) { return format::FormatSigDigits(x, v.SigDigits, v.ExpSwitch); };
  if (tpl.OutMat != 0) {
    f.Add(CsvRecord{"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "向き"});
  } else {
    f.Add(Texts({"材料No", "材料名称", "材質", "縦弾性係数" + v.Units.Modulus, "密度(g/cm3)", "付加質量(kg/m)",
                 "曲げ" + basis.Caption + v.Units.Modulus, "せん断" + basis.Caption + v.Units.Modulus, "断面名称",
                 "サイズ", "向き", "断面積A" + v.Sections.Area, "せん断有効断面積As" + v.Sections.Area,
                 "断面２次ﾓｰﾒﾝﾄI" + v.Sections.SecondMoment, "断面係数Z" + v.Sections.Modulus}));
  }
  for (int i = 1; i <= kMaxMaterials; ++i) {
    const BeamMaterial& mat = m.Materials.Rec[i];
    if (mat.SectionName.empty()) continue;
    CsvRecord r;
    r.Int(i).Text(mat.Name);
    if (tpl.OutMat != 0) {
      r.Text(GradeSymbol(mat.Grade)).Text(mat.SectionName).Text(mat.Size).Text(mat.Orientation);
    } else {
      r.Text(mat.Grade).Text(sig(mat.E)).Real(mat.Density).Real(mat.AddedMass);
      r.Text(sig(basis.Factor * mat.BendingStrength)).Text(sig(basis.Factor * mat.ShearStrength));
      r.Text(mat.SectionName).Text(mat.Size).Text(mat.Orientation);
      r.Text(sig(mat.A * v.AreaFactor)).Text(sig(mat.As * v.AreaFactor)).Text(sig(mat.I * v.SecondMomentFactor));
      r.Text(sig(mat.Z * v.ModulusFactor));
    }
    f.Add(r);
  }
}

void Pattern(csv::CsvFile& f, const BeamModel& m, const BeamOutputView& v) {
  f.Add(CsvRecord{"荷重PNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "重力加速度(G)", "安全率算出区分"});
  CsvRecord p;
  p.Int(v.Pattern).Text(m.Patterns.Rec[v.Pattern].Name).Texts({v.Comments[0], v.Comments[1], v.Comments[2]});
  p.Text(v.GVText).Text(v.ShortTerm ? "短期" : "長期");
  f.Add(p);
  f.Add(Texts({"節点No", "集中荷重" + v.Units.Force, "モーメント荷重" + v.Units.Moment}));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (m.LoadWork.P[n] == 0 && m.LoadWork.M[n] == 0) continue;
    CsvRecord r;
    r.Int(n).Text(format::FormatAutoTrim(m.LoadWork.P[n])).Text(format::FormatAutoTrim(m.LoadWork.M[n]));
    f.Add(r);
  }
  f.Add(Texts({"設定No", "始点節点", "終点節点", "始点側分布荷重" + v.Units.PerLength, "終点側分布荷重" + v.Units.PerLength}));
  for (int d = 1; d <= m.LoadWork.TrapCount; ++d) {
    const BeamTrapLoad& l = m.LoadWork.Trap[d];
    CsvRecord r;
    r.Int(d).Int(l.StartNode).Int(l.EndNode);
    r.Text(format::FormatAutoTrim(l.StartValue)).Text(format::FormatAutoTrim(l.EndValue));
    f.Add(r);
  }
}

void MoveNodes(csv::CsvFile& f, const BeamModel& m, const BeamOutputView& v) {
  if (m.MoveNodes.Count < 1) return;
  f.Add(CsvRecord{"可動", "基準点", "基準点Ｘ座標", "基準点から", "Ｘ座標", "支持の種類", "ばね定数", "集中荷重",
                  "ﾓｰﾒﾝﾄ荷重", "質量"});
  f.Add(Texts({"節点No", "", v.Units.Length, "の距離" + v.Units.Length, v.Units.Length, "", v.Units.PerLength,
               v.Units.Force, v.Units.Moment, v.Mass}));
  for (int j = 1; j <= m.MoveNodes.Count && static_cast<std::size_t>(j) <= v.MoveGrid.size(); ++j) {
    const auto& g = v.MoveGrid[static_cast<std::size_t>(j - 1)];
    const int base = m.MoveNodes.Rec[j].BaseNo;
    const std::string baseX = base >= 1 && base <= kBasePoints ? v.BaseXTexts[static_cast<std::size_t>(base - 1)] : "";
    f.Add(Texts({g[0], g[1], baseX, g[2], g[3], g[4], g[5], g[6], g[7], g[8]}));
  }
}

void Maxima(csv::CsvFile& f, const BeamOutputView& v) {
  const auto n = [](const std::string& caption) { return LeadingNumber(caption); };
  CsvRecord a;
  a.Text("最大たわみ" + v.Units.Deflection).Real(n(v.YMax)).Text("発生位置" + v.Units.Length).Real(n(v.YMaxPos));
  a.Text("最大曲げﾓｰﾒﾝﾄ" + v.Units.Moment).Real(n(v.MMax)).Text("発生位置" + v.Units.Length).Real(n(v.MMaxPos));
  f.Add(a);
  CsvRecord b;
  b.Text("最大曲げ応力" + v.Stress2).Real(n(v.MOMax)).Text("発生位置" + v.Units.Length).Real(n(v.MOMaxPos));
  b.Text("最小曲げ応力安全率").Real(n(v.MSafeMin)).Text("発生位置" + v.Units.Length).Real(n(v.MSafeMinPos));
  f.Add(b);
}

void Results(csv::CsvFile& f, const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  for (const std::vector<std::string>& row : ResultTableRows(m, v, tpl)) f.Add(Texts(row));
}

}  // namespace

csv::CsvFile BeamCsvFile(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  csv::CsvFile f;
  const auto on = [&](int k) { return tpl.NotOutPut[static_cast<std::size_t>(k)] == 0; };
  f.Add(CsvRecord{"計算タイトル", v.Title, "ファイル名，作成日付", v.HeaderLine});
  if (on(1)) {
    Heading(f, tpl, 1);
    CsvRecord r;
    r.Text("総節点数").Int(m.Results.RowCount).Text("総質量(kg)").Text(v.TotalMassLabel);
    r.Text("材質グループ").Text(v.GroupName).Text("材質グループコメント").Text(v.GroupComment);
    f.Add(r);
  }
  if (on(2)) {
    Heading(f, tpl, 2);
    f.Add(Texts({"節点No", "Ｘ座標" + v.Units.Length, "支持の種類", "ばね定数" + v.Units.PerLength, "質量" + v.Mass,
                 "注目フラグ", "材料番号"}));
    for (int i = 1; i <= m.Nodes.Count; ++i) {
      const BeamNode& n = m.Nodes.Rec[i];
      CsvRecord r;
      r.Int(i).Real(n.X).Text(n.SupportKind);
      if (IsSpring(n.SupportKind)) {
        r.Real(n.SpringK);
      } else {
        r.Text("");
      }
      r.Real(n.Mass).Text(n.Flag);
      if (i < m.Nodes.Count) r.Int(n.MaterialNo);
      f.Add(r);
    }
  }
  if (on(3)) {
    Heading(f, tpl, 3);
    Materials(f, m, v, tpl);
  }
  if (on(4)) {
    Heading(f, tpl, 4);
    Pattern(f, m, v);
  }
  if (on(5)) {
    Heading(f, tpl, 5);
    MoveNodes(f, m, v);
  }
  if (on(6)) {
    Heading(f, tpl, 6);
    Maxima(f, v);
  }
  if (on(7)) {
    Heading(f, tpl, 7);
    Results(f, m, v, tpl);
  }
  if (on(9)) {
    Heading(f, tpl, 8);
    if (on(10)) {
      f.Add(CsvRecord{"計算精度", v.AccuracyName + "(" + basic::CStr(static_cast<std::int32_t>(v.Divisions)) + ")",
                      "せん断応力算出条件", v.ShearAreaOption ? "方向別せん断有効断面を使用" : "全断面を使用"});
    }
    if (on(11)) f.Add(CsvRecord{"コメント", v.Comment});
  }
  return f;
}

void WriteBeamCsv(const std::string& path, const BeamModel& model, const BeamOutputView& view,
                  const BeamOutTemplate& tpl) {
  BeamCsvFile(model, view, tpl).SaveAs(path);
}

}  // namespace beam
