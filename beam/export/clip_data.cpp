#include "beam/export/clip_data.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

class TabText {
 public:
  void Row(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text_ += '\t';
      text_ += cells[i];
    }
    text_ += "\r\n";
  }
  void Empty() { text_ += "\r\n"; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Spaced(double v) { return basic::Str(v); }
std::string Spaced(int v) { return basic::Str(static_cast<std::int32_t>(v)); }
std::string Plain(double v) { return basic::CStr(v); }
std::string Plain(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }
std::string Trimmed(double v) { return format::FormatAutoTrim(v); }

bool IsSpring(const std::string& kind) { return kind == kSupportSpring || kind == kSupportSpringOld; }

std::vector<std::string> NodeCaptions(const BeamOutputView& v) {
  return {"節点No",  "Ｘ座標" + v.Units.Length, "支持の種類", "ばね定数" + v.Units.PerLength, "質量" + v.Mass,
          "注目フラグ", "材料番号"};
}

void Kind0(TabText& t, const BeamOutputView& v) {
  t.Row(NodeCaptions(v));
  for (std::size_t r = 0; r < v.NodeGrid.size(); ++r) {
    std::vector<std::string> cells(v.NodeGrid[r].begin(), v.NodeGrid[r].end());
    // The last node has no span to its right: its material cell stays
    // empty rather than naming a material it does not use.
    cells.push_back(r < v.ElemMaterial.size() && r + 1 < v.NodeGrid.size() ? v.ElemMaterial[r] : "");
    t.Row(cells);
  }
  t.Empty();
  for (const std::string& s : v.SupportList) t.Row({"", "", s});
}

void Kind1(TabText& t, const BeamOutputView& v) {
  t.Row({"可動節点No", "基準点", "基準点からの距離" + v.Units.Length, "Ｘ座標" + v.Units.Length, "支持の種類",
         "ばね定数" + v.Units.PerLength, "集中荷重" + v.Units.Force, "ﾓｰﾒﾝﾄ荷重" + v.Units.Moment, "質量(kg)"});
  for (const auto& row : v.MoveGrid) t.Row(std::vector<std::string>(row.begin(), row.end()));
  t.Empty();
  for (const std::string& s : v.MoveSupportList) t.Row({"", "", "", "", s});
}

void Kind2(TabText& t, const BeamOutputView& v) {
  for (const ResultGridRow& row : v.Results.Cells) t.Row(std::vector<std::string>(row.begin(), row.end()));
}

void Kind3(TabText& t, const BeamModel& m) {
  t.Row({"材料No", "材料名称"});
  for (int i = 1; i <= kMaxMaterials; ++i) t.Row({Spaced(i), m.Materials.Rec[i].Name});
}

void Kind4(TabText& t, const BeamModel& m, const BeamOutputView& v) {
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const BeamLoadPattern& pat = m.Patterns.Rec[p];
    t.Row({"荷重パターンNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "ＧＶ", "安全率算出区分"});
    t.Row({Spaced(p), pat.Name, pat.Comments[0], pat.Comments[1], pat.Comments[2], Plain(pat.GV),
           pat.SafetyClass == 0 ? "長期" : "短期"});
    t.Row({"節点No", "集中荷重" + v.Units.Force, "モーメント荷重" + v.Units.Moment});
    for (int n = 1; n <= m.Nodes.Count; ++n) t.Row({Plain(n), Plain(pat.Loads.P[n]), Plain(pat.Loads.M[n])});
    t.Row({"分布荷重設定No", "始点節点No", "終点節点No", "始点荷重値" + v.Units.PerLength,
           "終点荷重値" + v.Units.PerLength});
    for (int d = 1; d <= pat.Loads.TrapCount; ++d) {
      const BeamTrapLoad& l = pat.Loads.Trap[d];
      t.Row({Plain(d), Plain(static_cast<int>(l.StartNode)), Plain(static_cast<int>(l.EndNode)), Plain(l.StartValue),
             Plain(l.EndValue)});
    }
  }
}

// The heading row of block k (heading h) unless the template leaves it out.
void Heading(TabText& t, const BeamOutTemplate& tpl, int h) {
  if (tpl.NotOutKomoku[static_cast<std::size_t>(h)] == 0) t.Row({tpl.Komoku[static_cast<std::size_t>(h)]});
}

void Kind10(TabText& t, const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  const StrengthBasis basis = StrengthBasisOf(v);
  const auto on = [&](int k) { return tpl.NotOutPut[static_cast<std::size_t>(k)] == 0; };
  t.Row({"計算タイトル", v.Title, "ファイル名，作成日付", v.HeaderLine});
  if (on(1)) {
    Heading(t, tpl, 1);
    t.Row({"総節点数", Spaced(static_cast<int>(m.Results.RowCount)), "総質量(kg)", v.TotalMassLabel, "材質グループ",
           v.GroupName, "材質グループコメント", v.GroupComment});
  }
  if (on(2)) {
    Heading(t, tpl, 2);
    t.Row(NodeCaptions(v));
    for (int i = 1; i <= m.Nodes.Count; ++i) {
      const BeamNode& n = m.Nodes.Rec[i];
      std::string number = static_cast<std::size_t>(i) <= v.NodeGrid.size() ? v.NodeGrid[static_cast<std::size_t>(i - 1)][0]
                                                                            : std::to_string(i);
      const std::size_t first = number.find_first_not_of(' ');
      number = first == std::string::npos ? "" : number.substr(first, number.find_last_not_of(' ') - first + 1);
      t.Row({number, Spaced(n.X), n.SupportKind, IsSpring(n.SupportKind) ? Spaced(n.SpringK) : "", Spaced(n.Mass),
             n.Flag, i < m.Nodes.Count ? Spaced(static_cast<int>(n.MaterialNo)) : ""});
    }
  }
  if (on(3)) {
    Heading(t, tpl, 3);
    const auto sig = [&](double x) { return format::FormatSigDigits(x, v.SigDigits, v.ExpSwitch); };
    if (tpl.OutMat != 0) {
      t.Row({"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "向き"});
    } else {
      t.Row({"材料No", "材料名称", "材質", "縦弾性係数" + v.Units.Modulus, "密度(g/cm3)", "付加質量(kg/m)",
             "曲げ" + basis.Caption + v.Units.Modulus, "せん断" + basis.Caption + v.Units.Modulus, "断面名称",
             "サイズ", "向き", "断面積A" + v.Sections.Area, "せん断有効断面積As" + v.Sections.Area,
             "断面２次ﾓｰﾒﾝﾄI" + v.Sections.SecondMoment, "断面係数Z" + v.Sections.Modulus});
    }
    for (int i = 1; i <= kMaxMaterials; ++i) {
      const BeamMaterial& mat = m.Materials.Rec[i];
      if (mat.SectionName.empty()) continue;
      if (tpl.OutMat != 0) {
        t.Row({Spaced(i), mat.Name, GradeSymbol(mat.Grade), mat.SectionName, mat.Size, mat.Orientation});
      } else {
        t.Row({Spaced(i), mat.Name, mat.Grade, sig(mat.E), Plain(mat.Density), Plain(mat.AddedMass),
               sig(basis.Factor * mat.BendingStrength), sig(basis.Factor * mat.ShearStrength), mat.SectionName,
               mat.Size, mat.Orientation, sig(mat.A * v.AreaFactor), sig(mat.As * v.AreaFactor),
               sig(mat.I * v.SecondMomentFactor), sig(mat.Z * v.ModulusFactor)});
      }
    }
  }
  if (on(4)) {
    Heading(t, tpl, 4);
    t.Row({"荷重PNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "重力加速度(G)", "安全率算出区分"});
    t.Row({Plain(static_cast<int>(v.Pattern)), m.Patterns.Rec[v.Pattern].Name, v.Comments[0], v.Comments[1],
           v.Comments[2], v.GVText, v.ShortTerm ? "短期" : "長期"});
    t.Row({"節点No", "集中荷重" + v.Units.Force, "モーメント荷重" + v.Units.Moment});
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      if (m.LoadWork.P[n] == 0 && m.LoadWork.M[n] == 0) continue;
      t.Row({Spaced(n), Trimmed(m.LoadWork.P[n]), Trimmed(m.LoadWork.M[n])});
    }
    t.Row({"設定No", "始点節点", "終点節点", "始点側分布荷重" + v.Units.PerLength, "終点側分布荷重" + v.Units.PerLength});
    for (int d = 1; d <= m.LoadWork.TrapCount; ++d) {
      const BeamTrapLoad& l = m.LoadWork.Trap[d];
      t.Row({Spaced(d), Plain(static_cast<int>(l.StartNode)), Plain(static_cast<int>(l.EndNode)), Trimmed(l.StartValue),
             Trimmed(l.EndValue)});
    }
  }
  if (on(5)) {
    Heading(t, tpl, 5);
    if (m.MoveNodes.Count >= 1) {
      t.Row({"可動節点No", "基準点", "基準点Ｘ座標" + v.Units.Length, "基準点からの距離" + v.Units.Length,
             "Ｘ座標" + v.Units.Length, "支持の種類", "ばね定数" + v.Units.PerLength, "集中荷重" + v.Units.Force,
             "ﾓｰﾒﾝﾄ荷重" + v.Units.Moment, "質量"});
      for (int j = 1; j <= m.MoveNodes.Count && static_cast<std::size_t>(j) <= v.MoveGrid.size(); ++j) {
        const auto& g = v.MoveGrid[static_cast<std::size_t>(j - 1)];
        const int base = m.MoveNodes.Rec[j].BaseNo;
        const std::string baseX = base >= 1 && base <= kBasePoints ? v.BaseXTexts[static_cast<std::size_t>(base - 1)] : "";
        t.Row({g[0], g[1], baseX, g[2], g[3], g[4], g[5], g[6], g[7], g[8]});
      }
    }
  }
  if (on(6)) {
    Heading(t, tpl, 6);
    const auto label = [](const std::string& caption) { return Plain(LeadingNumber(caption)); };
    t.Row({"最大たわみ" + v.Units.Deflection, label(v.YMax), "発生位置" + v.Units.Length, label(v.YMaxPos),
           "最大曲げﾓｰﾒﾝﾄ" + v.Units.Moment, label(v.MMax), "発生位置" + v.Units.Length, label(v.MMaxPos)});
    t.Row({"最大曲げ応力" + v.Stress2, label(v.MOMax), "発生位置" + v.Units.Length, label(v.MOMaxPos),
           "最小曲げ応力安全率", label(v.MSafeMin), "発生位置" + v.Units.Length, label(v.MSafeMinPos)});
  }
  if (on(7)) {
    Heading(t, tpl, 7);
    for (const std::vector<std::string>& row : ResultTableRows(m, v, tpl)) t.Row(row);
  }
  if (on(9)) {
    Heading(t, tpl, 8);
    if (on(10)) {
      t.Row({"計算精度", v.AccuracyName + "(" + Plain(static_cast<int>(v.Divisions)) + ")", "せん断応力算出条件",
             v.ShearAreaOption ? "方向別せん断有効断面を使用" : "全断面を使用"});
    }
    if (on(11)) t.Row({"コメント", v.Comment});
  }
}

}  // namespace

std::string MakeClipData(int kind, const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl) {
  TabText t;
  switch (kind) {
    case 0: Kind0(t, view); break;
    case 1: Kind1(t, view); break;
    case 2: Kind2(t, view); break;
    case 3: Kind3(t, model); break;
    case 4: Kind4(t, model, view); break;
    case 10: Kind10(t, model, view, tpl); break;
    default: break;
  }
  return t.Take();
}

}  // namespace beam
