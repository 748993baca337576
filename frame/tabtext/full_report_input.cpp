// The title line and the input data of the full report: the model
// summary, the nodes with the centre of gravity, springs, rotation springs,
// forced displacements and joints, the elements, the materials and the
// current load pattern with its loads, taken from the model tables and the
// working copy of the pattern's loads.

#include <array>

#include "common/basic/number_text.h"
#include "frame/document/grade_group_names.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"
#include "frame/tabtext/full_report_sections.h"
#include "frame/tabtext/report_header_line.h"

namespace frame {
namespace {

std::string Fat(double v) { return ReportBuild::Fat(v); }
std::string Num(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }
// The general number text: up to 15 significant digits, "0.5".
std::string General(double v) { return basic::CStr(v); }

void TitleLine(FullReportBuild& b) {
  b.Line(ExportTitleCells(b.doc, b.in.Window, b.in.Version));
}

void Summary(FullReportBuild& b) {
  if (b.Omitted(1)) return;
  b.Heading(1);
  const FrameDoc& doc = b.doc;
  b.Line({"節点数", "要素数", "総質量(kg)", "材質グループ", "グループコメント"});
  b.Line({Num(doc.Model.Nodes.Count), Num(doc.Model.Elems.Count), doc.Picture.LblJuryo, GradeGroupName(doc),
          GradeGroupComment(doc)});
}

// A spring table: written with the template only when it has an entry.
void Springs(FullReportBuild& b, const SpringTable& t, const char* first, const std::string& unit) {
  if (t.Count == 0 && b.tpl) return;
  b.Line({first, "Ｘ軸バネ定数" + unit, "Ｙ軸バネ定数" + unit, "Ｚ軸バネ定数" + unit});
  for (int i = 1; i <= t.Count; ++i) {
    const int node = t.EntryNode[i];
    if (node < 1 || node > kMaxNodes) continue;
    const std::array<double, 3>& k = t.K[node];
    b.Line({Num(node), Fat(k[0]), Fat(k[1]), Fat(k[2])});
  }
}

void Nodes(FullReportBuild& b) {
  if (b.Omitted(2)) return;
  b.Heading(2);
  const ModelTables& m = b.doc.Model;
  const UnitLabels& u = b.report.units;
  b.Line({"節点No", "X座標" + u.Length, "Y座標" + u.Length, "Z座標" + u.Length, "支持の種類", "質量" + u.Mass,
          "注目フラグ"});
  const bool flags = b.doc.Settings.ImgSet.ChkFlag == 1;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    b.Line({NodeLabel(n, r.Flag, flags), Fat(r.X), Fat(r.Y), Fat(r.Z), r.SupportKind, basic::PlainNumberText(r.Mass),
            r.Flag});
  }
  const JuusinResult& cg = b.doc.Juusin;
  if (cg.Valid == 1 && cg.Show == 1) b.Line({"CG", Fat(cg.X), Fat(cg.Y), Fat(cg.Z), "<重心座標", "", ""});

  Springs(b, m.Springs, "バネ支持節点No", u.PerLength);
  Springs(b, m.RotSprings, "回転バネ支持節点No", u.RotSpring);

  const KyouseiTable& k = m.Kyousei;
  if (k.Count > 0 || !b.tpl) {
    const std::string& d = u.Displacement;
    const std::string& r = u.Rotation;
    b.Line({"強制変位節点No", "DfX" + d, "DfY" + d, "DfZ" + d, "AfX" + r, "AfY" + r, "AfZ" + r});
    for (int i = 1; i <= k.Count; ++i) {
      const int node = k.EntryNode[i];
      if (node < 1 || node > kMaxNodes) continue;
      TabCells row{Num(node)};
      for (const std::string& v : k.Values[node]) row.push_back(v);
      b.Line(row);
    }
  }

  const SetugouTable& j = m.Joints;
  if (j.Count > 0 || !b.tpl) {
    const std::string& l = u.Length;
    b.Line({"接合節点No1", "接合節点No2", "Ｘ座標" + l, "Ｙ座標" + l, "Ｚ座標" + l, "接合条件"});
    for (int i = 1; i <= j.Count; ++i) {
      const JointRecord& r = j.Rec[i];
      b.Line({Num(r.Node1), Num(r.Node2), General(r.X), General(r.Y), General(r.Z), JointConditionName(r)});
    }
  }
}

void Elements(FullReportBuild& b) {
  if (b.Omitted(3)) return;
  b.Heading(3);
  const ModelTables& m = b.doc.Model;
  b.Line({"要素No", "始点節点", "終点節点", "材料No", "回転角(deg)",
          m.Materials.AngleReversal == 1 ? "反転有り" : "反転無し"});
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    b.Line({Num(e), Num(r.StartNode), Num(r.EndNode), Num(r.Material), General(r.Angle)});
  }
}

void OneLineMaterials(FullReportBuild& b) {
  const MatTable& mats = b.doc.Model.Materials;
  b.Line({"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "トラス部材の設定"});
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const MaterialRecord& x = mats.Rec[m];
    if (x.SectionName.empty()) continue;
    b.Line(Num(m), OneLineMaterialValues(x));
  }
}

void Materials(FullReportBuild& b) {
  if (b.Omitted(4)) return;
  b.Heading(4);
  if (b.tpl && b.flags.OutMat != 0) {
    OneLineMaterials(b);
    return;
  }
  // The template may leave out the added mass and the strengths; the plane
  // build always writes them.
  const bool strengths = !b.Omitted(5) || b.doc.Build.PlaneBuild;
  const MatTable& mats = b.doc.Model.Materials;
  b.Line("材料No", MaterialTableCaptions(b.report, strengths));
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const MaterialRecord& x = mats.Rec[m];
    if (x.SectionName.empty()) continue;
    b.Line(Num(m), MaterialTableValues(b.report, x, strengths));
  }
}

void Loads(FullReportBuild& b) {
  if (b.Omitted(7)) return;
  b.Heading(5);
  const ModelTables& m = b.doc.Model;
  const UnitLabels& u = b.report.units;
  const int p = m.Patterns.Current;
  b.Line({"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)", "傾斜要素対象長さ(分布荷重)"});
  const std::array<std::string, 3>& g = b.in.Window.AccelerationTexts;
  // A pattern number outside the table names no pattern.
  const bool known = p >= 1 && p <= kMaxLoadPatterns;
  b.Line({Num(p), known ? m.Patterns.Rec[p].Name : "", g[0], g[1], g[2],
          m.PLoadWork.InclinedBasis != 0 ? "実長" : "基準軸投影長"});

  const PatternLoads& loads = m.PLoadWork.Loads;
  b.Line({"節点No", "集中荷重X" + u.Force, "集中荷重Y" + u.Force, "集中荷重Z" + u.Force, "ﾓｰﾒﾝﾄ荷重X" + u.Moment,
          "ﾓｰﾒﾝﾄ荷重Y" + u.Moment, "ﾓｰﾒﾝﾄ荷重Z" + u.Moment});
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const std::array<double, 3>& f = loads.PointLoad[n];
    const std::array<double, 3>& q = loads.MomentLoad[n];
    if (f == std::array<double, 3>{} && q == std::array<double, 3>{}) continue;
    b.Line({Num(n), Fat(f[0]), Fat(f[1]), Fat(f[2]), Fat(q[0]), Fat(q[1]), Fat(q[2])});
  }

  const std::string& k = u.PerLength;
  b.Line({"要素No", "始点節点", "終点節点", "材料No", "分布荷重X" + k, "分布荷重Y" + k, "分布荷重Z" + k});
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const std::array<double, 3>& w = loads.DistLoad[e];
    if (w == std::array<double, 3>{}) continue;
    const ElemRecord& r = m.Elems.Rec[e];
    b.Line({Num(e), Num(r.StartNode), Num(r.EndNode), Num(r.Material), Fat(w[0]), Fat(w[1]), Fat(w[2])});
  }

  if (loads.TrapCount == 0 && b.tpl) return;
  b.Line({"設定No", "始点節点", "終点節点", "台形分布荷重X" + k, "台形分布荷重Y" + k, "台形分布荷重Z" + k});
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const std::array<double, 6>& v = loads.TrapValues[t];
    const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[t];
    b.Line({Num(t), Num(nodes[0]), "", Fat(v[0]), Fat(v[1]), Fat(v[2])});
    b.Line({"", "", Num(nodes[1]), Fat(v[3]), Fat(v[4]), Fat(v[5])});
  }
}

}  // namespace

void FullReportInputSections(FullReportBuild& b) {
  TitleLine(b);
  Summary(b);
  Nodes(b);
  Elements(b);
  Materials(b);
  Loads(b);
}

void FullReportClosingSection(FullReportBuild& b) {
  const bool conditions = !b.Omitted(26);
  const bool comment = !b.Omitted(27);
  if (b.Omitted(25) || (!conditions && !comment)) return;
  b.Heading(17);
  if (conditions) {
    for (const std::vector<std::string>& line : ConditionLines(b.report)) b.Line(line);
  }
  if (comment) b.Line({"コメント", b.doc.Model.Comment});
}

}  // namespace frame
