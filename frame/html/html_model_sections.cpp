// The general data, remarks and comment of the pages, and the tables of
// the input model: nodes, springs, forced displacements, joints, members
// and materials with their sections.

#include <array>

#include "common/basic/number_text.h"
#include "frame/html/html_sections.h"
#include "frame/report/input_data_tables.h"
#include "frame/results/node_result_grid.h"
#include "frame/report/report_member_tables.h"
#include "frame/results/result_text.h"

namespace frame {

void HtmlBuild::Heading(HtmlPage& page, int h) const {
  const auto i = static_cast<std::size_t>(h);
  page.Heading(flags.NotOutKomoku.at(i) == 0, report.tpl.Headings.at(i));
}

namespace {

std::string Int(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }
std::string Fat(double v) { return ReportBuild::Fat(v); }
constexpr tables::Format kFormat = tables::Format::Html;

}  // namespace

void HtmlOverallBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  const FrameDoc& doc = b.doc;
  page.OpenTable();
  page.Row({"節点数", "要素数", "総質量(kg)", "材質グループ", "グループコメント"});
  page.Row({Int(doc.Model.Nodes.Count), Int(doc.Model.Elems.Count), doc.Picture.LblJuryo, GradeGroupName(doc),
            GradeGroupComment(doc)});
  page.CloseTable();
}

void HtmlMaterialWiseBasicData(const HtmlBuild& b, HtmlPage& page, int material) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  page.OpenTable();
  page.Row({"表示材料No", "材質グループ", "グループコメント"});
  page.Row({Int(material), GradeGroupName(b.doc), GradeGroupComment(b.doc)});
  page.CloseTable();
}

void HtmlGridLineBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  page.OpenTable();
  page.Row({"基準節点番号=", b.in.Window.ToriNodeText, "通り面=", b.doc.ResultPages.ToriPlaneName});
  page.CloseTable();
}

void HtmlRemarks(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& f) {
  if (b.Omitted(f.block) || (b.Omitted(f.conditions) && b.Omitted(f.comment))) return;
  b.Heading(page, f.heading);
  if (b.Omitted(f.conditions)) return;
  const ClcSettings& c = b.doc.ClcSet;
  page.OpenTable();
  page.Row({"計算精度", "せん断応力算出条件"});
  page.Row({c.SeidoName + "(" + Int(c.TxtBunkatu) + ")",
            c.ChkSendanVesnor != 0 ? "方向別せん断有効断面を使用" : "全断面を使用"});
  page.CloseTable();
}

namespace {

void CommentTable(const HtmlBuild& b, HtmlPage& page) {
  page.OpenTable();
  page.OpenRow();
  page.CellHtml(html::HtmlCommentText(b.doc.Model.Comment));
  page.CloseRow();
  page.CloseTable();
}

}  // namespace

void HtmlComment(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& f) {
  if (b.doc.Model.Comment.empty() || b.Omitted(f.comment) || b.Omitted(f.block)) return;
  CommentTable(b, page);
}

void HtmlSummaryTable(const HtmlBuild& b, HtmlPage& page) {
  b.Heading(page, 28);
  const platform::FlexGridModel& g = b.doc.Grids.GridShuukei;
  page.OpenTable();
  for (int r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 8; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

void HtmlSummaryComment(const HtmlBuild& b, HtmlPage& page) {
  if (b.doc.Model.Comment.empty() || b.Omitted(39)) {
    page.Raw("無し");
    return;
  }
  CommentTable(b, page);
}

void HtmlNodeTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(2)) return;
  b.Heading(page, 2);
  const tables::Table<int> t = NodeDataTable(b.doc, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int n = 1; n <= b.doc.Model.Nodes.Count; ++n) page.Row(tables::Texts(t.Cells(n, kFormat)));
  page.CloseTable();
}

namespace {

void SpringTable1(const HtmlBuild& b, HtmlPage& page, bool rotation) {
  const ModelTables& m = b.doc.Model;
  const SpringTable& springs = rotation ? m.RotSprings : m.Springs;
  if (springs.Count <= 0) return;
  const tables::Table<int> t = SpringDataTable(m, b.report.units, rotation);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (const int node : EntryNodes(springs)) page.Row(tables::Texts(t.Cells(node, kFormat)));
  page.CloseTable();
}

}  // namespace

void HtmlSpringTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(2)) return;
  SpringTable1(b, page, false);
  SpringTable1(b, page, true);
}

void HtmlForcedDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  const KyouseiTable& k = b.doc.Model.Kyousei;
  if (b.Omitted(2) || k.Count <= 0) return;
  const tables::Table<int> t = ForcedDisplacementTable(k, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (const int node : EntryNodes(k)) page.Row(tables::Texts(t.Cells(node, kFormat)));
  page.CloseTable();
}

void HtmlJointTable(const HtmlBuild& b, HtmlPage& page) {
  const SetugouTable& j = b.doc.Model.Joints;
  if (b.Omitted(2) || j.Count <= 0) return;
  const tables::Table<int> t = JointDataTable(j, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int i = 1; i <= j.Count; ++i) page.Row(tables::Texts(t.Cells(i, kFormat)));
  page.CloseTable();
}

void HtmlElementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(3)) return;
  b.Heading(page, 3);
  const ModelTables& m = b.doc.Model;
  const tables::Table<int> t = MemberDataTable(m);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) page.Row(tables::Texts(t.Cells(e, kFormat)));
  page.CloseTable();
}

namespace {

// The four tables of the detailed layout over the given materials; the
// reference strengths and the second moments unless left out.
void DetailedMaterialTables(const HtmlBuild& b, HtmlPage& page, const std::vector<int>& materials, bool strengths,
                            bool moments) {
  const MatTable& mats = b.doc.Model.Materials;
  const UnitLabels& u = b.report.units;
  const ReportBuild& r = b.report;
  const std::array<double, 4>& f = b.doc.Settings.SectionUnitScale;

  page.OpenTable();
  page.Row({"材料No", "材料名称", "材質", "縦弾性係数" + u.Modulus, "ポアソン比", "密度(g/cm3)", "付加質量(kg/m)"});
  for (const int m : materials) {
    const MaterialRecord& x = mats.Rec[m];
    page.Row({Int(m), x.Name, x.Grade, r.Fsd(x.E), Fat(x.Poisson), Fat(x.Density), Fat(x.AddedMass)});
  }
  page.CloseTable();

  if (strengths) {
    const std::string& sc = r.strengthCaption;
    const std::string& e = u.Modulus;
    page.OpenTable();
    page.Row({"材料No", "引張り" + sc, "圧縮" + sc, "曲げ" + sc, "せん断" + sc, "ねじり" + sc});
    page.Row({"", e, e, e, e, e});
    for (const int m : materials) {
      std::vector<std::string> row{Int(m)};
      for (const double s : mats.Rec[m].Strength) row.push_back(r.Fsd(r.strengthFactor * s));
      page.Row(row);
    }
    page.CloseTable();
  }

  page.OpenTable();
  page.Row({"材料No", "断面名称", "サイズ", "断面積A" + u.Area, "せん断有効断面積Ay" + u.Area,
            "せん断有効断面積Az" + u.Area});
  for (const int m : materials) {
    const MaterialRecord& x = mats.Rec[m];
    page.Row({Int(m), x.SectionName, x.Size, r.Fsd(f[0] * x.A), r.Fsd(f[0] * x.Ay), r.Fsd(f[0] * x.Az)});
  }
  page.CloseTable();

  if (moments) {
    page.OpenTable();
    page.Row({"材料No", "断面２次ﾓｰﾒﾝﾄ", "断面２次ﾓｰﾒﾝﾄ", "有効断面２次極ﾓｰﾒﾝﾄ", "断面係数", "断面係数",
              "有効極断面係数", "最小断面２次半径", "トラス部材の設定"});
    page.Row({"", "IyB" + u.SecondMoment, "IzB" + u.SecondMoment, "IxB'" + u.SecondMoment, "ZyB" + u.SectionModulus,
              "ZzB" + u.SectionModulus, "ZxB'" + u.SectionModulus, "ｉｅ" + u.Ie, " "});
    for (const int m : materials) {
      const MaterialRecord& x = mats.Rec[m];
      page.Row({Int(m), r.Fsd(f[1] * x.IyB), r.Fsd(f[1] * x.IzB), r.Fsd(f[1] * x.IxB), r.Fsd(f[2] * x.ZyB),
                r.Fsd(f[2] * x.ZzB), r.Fsd(f[2] * x.ZxB), r.Fsd(f[3] * x.Ie), TrussKindText(x.TrussKind, "無し")});
    }
    page.CloseTable();
  }
}

}  // namespace

void HtmlMaterialTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(4)) return;
  b.Heading(page, 4);
  const MatTable& mats = b.doc.Model.Materials;
  std::vector<int> used;
  for (int m = 1; m <= kMaxMaterials; ++m) {
    if (!mats.Rec[m].SectionName.empty()) used.push_back(m);
  }
  if (b.flags.OutMat == 0) {
    DetailedMaterialTables(b, page, used, !b.Omitted(5), !b.Omitted(6));
    return;
  }
  page.OpenTable();
  page.Row({"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "トラス部材の設定"});
  for (const int m : used) {
    const MaterialRecord& x = mats.Rec[m];
    page.Row({Int(m), x.Name, GradeSymbol(x.Grade), x.SectionName, x.Size, TrussKindText(x.TrussKind, "　 無し")});
  }
  page.CloseTable();
}

void HtmlMaterialTablesOf(const HtmlBuild& b, HtmlPage& page, int material) {
  if (b.Omitted(4)) return;
  b.Heading(page, 4);
  // A material number outside the table has no row to show.
  const std::vector<int> one =
      material >= 1 && material <= kMaxMaterials ? std::vector<int>{material} : std::vector<int>{};
  DetailedMaterialTables(b, page, one, true, true);
}

}  // namespace frame
