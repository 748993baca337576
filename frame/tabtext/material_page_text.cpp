#include "frame/tabtext/material_page_text.h"

#include <array>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "frame/document/grade_group_names.h"
#include "frame/tabtext/page_member_blocks.h"
#include "frame/tabtext/page_writers.h"

namespace frame {
namespace {

std::string TrussKindText(std::int16_t kind) {
  if (kind == 1) return "トラス部材";
  if (kind == 2) return "ブレース材";
  return "無し";
}

void GroupLine(PageLines& p, int material) {
  if (p.Omitted(1)) return;
  p.Heading(1);
  // The CSV file names the material as the page's list shows it.
  p.Line({p.Csv() ? "表示材料No" : "表示要素番号",
          p.Csv() ? p.in.ZaiBetuText : basic::Str(static_cast<std::int32_t>(material)), "材質グループ",
          GradeGroupName(p.doc), "グループコメント", GradeGroupComment(p.doc)});
}

void MaterialTable(PageLines& p, int material) {
  if (p.Omitted(4)) return;
  const ReportBuild& b = p.report;
  const UnitLabels& u = b.units;
  const std::string& s = b.strengthCaption;
  const std::string& ey = u.Modulus;
  p.Heading(4);
  p.Line({"材料No", "材料名称", "材質", "縦弾性係数" + ey, "ポアソン比", "密度(g/cm3)", "付加質量(kg/m)",
          "引張り" + s + ey, "圧縮" + s + ey, "曲げ" + s + ey, "せん断" + s + ey, "ねじり" + s + ey, "断面名称",
          "サイズ", "断面積" + u.Area, "Ay" + u.Area, "Az" + u.Area, "IyB" + u.SecondMoment, "IzB" + u.SecondMoment,
          "IxB'" + u.SecondMoment, "ZyB" + u.SectionModulus, "ZzB" + u.SectionModulus, "ZxB'" + u.SectionModulus,
          "ｉｅ" + u.Ie, "トラス部材の設定"});
  const MaterialRecord& r = p.doc.Model.Materials.Rec[material];
  const std::array<double, 4>& k = p.doc.Settings.SectionUnitScale;  // area, second moment, modulus, ie
  PageCells values{PageCell::Integer(material), r.Name, r.Grade, b.Fsd(r.E), ReportBuild::Fat(r.Poisson),
                   ReportBuild::Fat(r.Density), ReportBuild::Fat(r.AddedMass)};
  for (const double strength : r.Strength) values.push_back(b.Fsd(b.strengthFactor * strength));
  for (const std::string& text : {r.SectionName, r.Size}) values.push_back(text);
  for (const double v : {k[0] * r.A, k[0] * r.Ay, k[0] * r.Az, k[1] * r.IyB, k[1] * r.IzB, k[1] * r.IxB,
                         k[2] * r.ZyB, k[2] * r.ZzB, k[2] * r.ZxB, k[3] * r.Ie}) {
    values.push_back(b.Fsd(v));
  }
  values.push_back(TrussKindText(r.TrussKind));
  p.Line(values);
}

void PatternBlock(PageLines& p, int pattern) {
  if (p.Omitted(7)) return;
  const LoadPatternRecord& r = p.doc.Model.Patterns.Rec[pattern];
  const std::array<std::string, 3>& g = p.in.AccelerationTexts;
  p.Heading(5);
  p.Line({"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)", "傾斜要素対象長さ(分布荷重)"});
  p.Line({PageCell::Integer(pattern), r.Name, g[0], g[1], g[2], r.InclinedBasis != 0 ? "実長" : "基準軸投影長"});
}

void MaximaLines(PageLines& p) {
  if (p.Omitted(12)) return;
  const ResultView& v = p.doc.ResultPages;
  const std::array<std::string, 12>& title = v.ZaiBetuTitles;
  const auto line = [&](const std::string& left, std::size_t a, const std::string& right, std::size_t b) {
    p.Line({left, v.LblZaiBetu[a], "発生要素No", v.LblZaiBetuEno[a], right, v.LblZaiBetu[b], "発生要素No",
            v.LblZaiBetuEno[b]});
  };
  p.Heading(9);
  line(title[0], 0, title[6], 6);
  line(title[1], 1, title[7], 7);
  line("Ｙ軸最小曲げ応力安全率", 2, "Ｙ軸最小せん断応力安全率", 8);
  line(title[3], 3, title[9], 9);
  line(title[4], 4, title[10], 10);
  line("Ｚ軸最小曲げ応力安全率", 5, "Ｚ軸最小せん断応力安全率", 11);
}

}  // namespace

void WriteMaterialPage(PageLines& p) {
  const FrameDoc& doc = p.doc;
  const int material = doc.ResultPages.Sel.selZaiNo;
  if (material < 0 || material > kMaxMaterials) {
    throw std::out_of_range("表示材料No " + std::to_string(material) + " は材料の範囲(0～" +
                            std::to_string(kMaxMaterials) + ")にありません．");
  }
  const int pattern = doc.Model.Patterns.Current;
  if (pattern < 0 || pattern > kMaxLoadPatterns) {
    throw std::out_of_range("荷重パターンNo " + std::to_string(pattern) + " は荷重パターンの範囲(0～" +
                            std::to_string(kMaxLoadPatterns) + ")にありません．");
  }
  GroupLine(p, material);
  MaterialTable(p, material);
  PatternBlock(p, pattern);
  MaximaLines(p);
  // The CSV file lists every member in the shear table, as in the others.
  MemberBlocks(p, doc.Grids.GridForce3, {.ShearRowTest = !p.Csv()});
  ConditionsBlock(p, 25, 26, 27, 17);
}

void AppendMaterialPageText(std::string& text, const FrameDoc& doc, const ReportDataInputs& in, bool withTemplate) {
  // Built aside: a number out of range leaves text as it was.
  std::string page;
  PageLines p(page, doc, in, withTemplate);
  p.Title();
  WriteMaterialPage(p);
  text += page;
}

}  // namespace frame
