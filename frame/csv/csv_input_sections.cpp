// The input data of the model at the head of the main page (summary,
// nodes with their supports, springs, forced displacements and joints,
// members, materials, the current load pattern with its loads) and the
// calculation conditions, units and comment that close it.

#include <array>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/csv/csv_sections.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

std::string Fat(double v) { return ReportBuild::Fat(v); }
std::string Num(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }

void BasicData(CsvBuild& b) {
  if (b.Omitted(1)) return;
  b.Heading(1);
  const FrameDoc& doc = b.doc;
  b.Add(CsvRecord{"節点数", "要素数", "総質量(kg)", "材質グループ", "グループコメント"});
  b.Add(CsvRecord()
            .Int(doc.Model.Nodes.Count)
            .Int(doc.Model.Elems.Count)
            .Text(doc.Picture.LblJuryo)
            .Text(GradeGroupName(doc))
            .Text(GradeGroupComment(doc)));
}

void SpringTableRecords(CsvBuild& b, const SpringTable& t, const char* first, const std::string& unit) {
  if (t.Count == 0 && !b.Complete()) return;
  b.Add(CsvRecord{first, "Ｘ軸バネ定数" + unit, "Ｙ軸バネ定数" + unit, "Ｚ軸バネ定数" + unit});
  for (int i = 1; i <= t.Count; ++i) {
    const int node = t.EntryNode[i];
    const std::array<double, 3>& k = t.K[node];
    b.Add(CsvRecord().Int(node).Text(Fat(k[0])).Text(Fat(k[1])).Text(Fat(k[2])));
  }
}

void Nodes(CsvBuild& b) {
  if (b.Omitted(2)) return;
  b.Heading(2);
  const ModelTables& m = b.doc.Model;
  const UnitLabels& u = b.report.units;
  b.Add(CsvRecord{"節点No", "X座標" + u.Length, "Y座標" + u.Length, "Z座標" + u.Length, "支持の種類",
                  "質量" + u.Mass, "注目フラグ"});
  const bool flags = b.doc.Settings.ImgSet.ChkFlag == 1;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    b.Add(CsvRecord{NodeLabel(n, r.Flag, flags), Fat(r.X), Fat(r.Y), Fat(r.Z), r.SupportKind,
                    basic::PlainNumberText(r.Mass), r.Flag});
  }
  const JuusinResult& cg = b.doc.Juusin;
  if (cg.Valid == 1 && cg.Show == 1) b.Add(CsvRecord{"CG", Fat(cg.X), Fat(cg.Y), Fat(cg.Z), "<重心座標", "", ""});

  SpringTableRecords(b, m.Springs, "バネ支持節点No", u.PerLength);
  SpringTableRecords(b, m.RotSprings, "回転バネ支持節点No", u.RotSpring);

  const KyouseiTable& k = m.Kyousei;
  if (k.Count > 0 || b.Complete()) {
    const std::string& d = u.Displacement;
    const std::string& r = u.Rotation;
    b.Add(CsvRecord{"強制変位節点No", "DfX" + d, "DfY" + d, "DfZ" + d, "AfX" + r, "AfY" + r, "AfZ" + r});
    for (int i = 1; i <= k.Count; ++i) {
      const int node = k.EntryNode[i];
      CsvRecord row;
      row.Int(node);
      for (const std::string& v : k.Values[node]) row.Text(v);
      b.Add(row);
    }
  }

  const SetugouTable& j = m.Joints;
  if (j.Count > 0 || b.Complete()) {
    const std::string& l = u.Length;
    b.Add(CsvRecord{"接合節点No1", "接合節点No2", "Ｘ座標" + l, "Ｙ座標" + l, "Ｚ座標" + l, "接合条件"});
    for (int i = 1; i <= j.Count; ++i) {
      const JointRecord& r = j.Rec[i];
      b.Add(CsvRecord().Int(r.Node1).Int(r.Node2).Real(r.X).Real(r.Y).Real(r.Z).Text(JointConditionName(r)));
    }
  }
}

void Members(CsvBuild& b) {
  if (b.Omitted(3)) return;
  b.Heading(3);
  const ModelTables& m = b.doc.Model;
  b.Add(CsvRecord{"要素No", "始点節点", "終点節点", "材料No", "回転角(deg) ",
                  m.Materials.AngleReversal == 1 ? "反転有り" : "反転無し"});
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    b.Add(CsvRecord().Int(e).Int(r.StartNode).Int(r.EndNode).Int(r.Material).Real(r.Angle));
  }
}

void Materials(CsvBuild& b) {
  if (b.Omitted(4)) return;
  b.Heading(4);
  const MatTable& mats = b.doc.Model.Materials;
  const ReportBuild& r = b.report;
  if (!b.Complete() && b.flags.OutMat != 0) {
    b.Add(CsvRecord{"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "トラス部材の設定"});
    for (int m = 1; m <= kMaxMaterials; ++m) {
      const MaterialRecord& x = mats.Rec[m];
      if (x.SectionName.empty()) continue;
      b.Add(CsvRecord().Int(m).Texts(OneLineMaterialValues(x)));
    }
    return;
  }
  b.Add(CsvRecord{"材料No"}.Texts(MaterialTableCaptions(r, true)));
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const MaterialRecord& x = mats.Rec[m];
    if (x.SectionName.empty()) continue;
    b.Add(CsvRecord().Int(m).Texts(MaterialTableValues(r, x, true)));
  }
}

void Loads(CsvBuild& b) {
  if (b.Omitted(7)) return;
  b.Heading(5);
  const ModelTables& m = b.doc.Model;
  const UnitLabels& u = b.report.units;
  const int p = m.Patterns.Current;
  b.Add(CsvRecord{"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)",
                  "傾斜要素対象長さ(分布荷重)"});
  const std::array<std::string, 3>& g = b.in.Window.AccelerationTexts;
  const std::string name = p >= 1 && p <= kMaxLoadPatterns ? m.Patterns.Rec[p].Name : std::string();
  b.Add(CsvRecord()
            .Int(p)
            .Text(name)
            .Text(g[0])
            .Text(g[1])
            .Text(g[2])
            .Text(m.PLoadWork.InclinedBasis != 0 ? "実長" : "基準軸投影長"));

  const PatternLoads& loads = m.PLoadWork.Loads;
  b.Add(CsvRecord{"節点No", "集中荷重X" + u.Force, "集中荷重Y" + u.Force, "集中荷重Z" + u.Force,
                  "ﾓｰﾒﾝﾄ荷重X" + u.Moment, "ﾓｰﾒﾝﾄ荷重Y" + u.Moment, "ﾓｰﾒﾝﾄ荷重Z" + u.Moment});
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const std::array<double, 3>& f = loads.PointLoad[n];
    const std::array<double, 3>& q = loads.MomentLoad[n];
    if (f[0] == 0 && f[1] == 0 && f[2] == 0 && q[0] == 0 && q[1] == 0 && q[2] == 0) continue;
    b.Add(CsvRecord()
              .Int(n)
              .Text(Fat(f[0]))
              .Text(Fat(f[1]))
              .Text(Fat(f[2]))
              .Text(Fat(q[0]))
              .Text(Fat(q[1]))
              .Text(Fat(q[2])));
  }

  const std::string& k = u.PerLength;
  b.Add(CsvRecord{"要素No", "始点節点", "終点節点", "材料No", "分布荷重X" + k, "分布荷重Y" + k, "分布荷重Z" + k});
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const std::array<double, 3>& w = loads.DistLoad[e];
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) continue;
    const ElemRecord& r = m.Elems.Rec[e];
    b.Add(CsvRecord()
              .Int(e)
              .Text(Num(r.StartNode))
              .Text(Num(r.EndNode))
              .Text(Num(r.Material))
              .Text(Fat(w[0]))
              .Text(Fat(w[1]))
              .Text(Fat(w[2])));
  }

  if (loads.TrapCount == 0 && !b.Complete()) return;
  b.Add(CsvRecord{"設定No", "始点節点", "終点節点", "台形分布荷重X" + k, "台形分布荷重Y" + k, "台形分布荷重Z" + k});
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const std::array<double, 6>& v = loads.TrapValues[t];
    const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[t];
    b.Add(CsvRecord().Int(t).Text(Num(nodes[0])).Text("").Text(Fat(v[0])).Text(Fat(v[1])).Text(Fat(v[2])));
    b.Add(CsvRecord().Text("").Text("").Text(Num(nodes[1])).Text(Fat(v[3])).Text(Fat(v[4])).Text(Fat(v[5])));
  }
}

}  // namespace

void CsvInputSections(CsvBuild& b) {
  BasicData(b);
  Nodes(b);
  Members(b);
  Materials(b);
  Loads(b);
}

void CsvClosingSection(CsvBuild& b) {
  const bool conditions = b.Complete() || !b.Omitted(26);
  const bool comment = b.Complete() || !b.Omitted(27);
  if (!b.Complete() && (b.Omitted(25) || (!conditions && !comment))) return;
  b.Heading(17);
  if (conditions) {
    for (const std::vector<std::string>& line : ConditionLines(b.report)) b.Add(CsvRecord().Texts(line));
  }
  if (comment) b.Add(CsvRecord{"コメント", b.doc.Model.Comment});
}

}  // namespace frame
