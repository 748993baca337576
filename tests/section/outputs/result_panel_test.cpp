// The panel of a calculation's results as the window and its outputs show
// it: the rows that show, the values in the length unit chosen, the
// principal rows only with a principal result, the torsion rows of the
// finite elements, and the header from the settings.

#include <gtest/gtest.h>

#include "common/basic/number_text.h"
#include "section/outputs/result_panel.h"

namespace section {
namespace {

SectionModel PanelModel() {
  SectionModel m;
  SectionResult& r = m.Result;
  r.Valid = true;
  r.Area = 6100;
  r.IyB = 2.0e7;
  r.IzB = 8.0e6;
  r.iyB = 57.3;
  r.izB = 36.2;
  r.ZyB = r.ZyB2 = 1.0e5;
  r.ZzB = r.ZzB2 = 6.4e4;
  r.IxB = 3.0e5;
  r.ZxB = 1.2e4;
  r.ShearAreaY = 2500;
  r.ShearAreaZ = 3000;
  r.LenL = 1000;
  m.CalcSettings.YukoKeta = 6;
  m.FileSettings.MaterialName = "SS400";
  m.FileSettings.YoungText = "79000";
  m.ClcMethod = 1;  // the line integral: no torsion results of the elements
  return m;
}

double V(const std::string& text) { return basic::Val(text); }

}  // namespace

TEST(SectionResultPanel, RowsUnitsAndPrincipalResult) {
  SectionModel m = PanelModel();
  ResultPanel p = ResultPanelOf(m);
  EXPECT_DOUBLE_EQ(V(p.values[2]), 6100);
  EXPECT_EQ(p.unitS, "(mm2)");
  EXPECT_FALSE(p.visible[9]);   // a symmetric section: the second moduli equal the first
  EXPECT_FALSE(p.principal);    // no principal radius found
  EXPECT_FALSE(p.visible[13]);  // no torsion results of the elements
  EXPECT_EQ(p.material, "SS400");
  EXPECT_EQ(p.headings[14], "ねじり角(L=1000)");
  std::vector<OutputRow> rows = ResultOutputRows(p);
  EXPECT_EQ(rows.size(), 11u + 2 + 7);

  // An angle: the principal radii and angle, and in cm every length a tenth.
  m.Result.ivB = 25;
  m.Result.iuB = 64;
  m.Result.PrincipalAng = 30;
  m.Result.ZyB2 = 1.2e5;
  m.FileSettings.DanTanni = 1;
  p = ResultPanelOf(m);
  EXPECT_TRUE(p.principal);
  EXPECT_TRUE(p.visible[9] && p.visible[10]);
  EXPECT_DOUBLE_EQ(V(p.iv), 2.5);
  EXPECT_DOUBLE_EQ(V(p.iu), 6.4);
  EXPECT_EQ(p.angle, "30.");
  EXPECT_DOUBLE_EQ(V(p.values[2]), 61);  // cm2
  EXPECT_DOUBLE_EQ(V(p.values[3]), 2000);  // cm4
  EXPECT_EQ(p.unitI, "(cm4)");
  rows = ResultOutputRows(p);
  ASSERT_EQ(rows.size(), 13u + 2 + 3 + 7);
  EXPECT_EQ(rows[16].name, "最小断面２次半径ivB(cm)");

  // No results: nothing shows.
  m.Result.Valid = false;
  p = ResultPanelOf(m);
  for (bool shown : p.visible) EXPECT_FALSE(shown);
  EXPECT_FALSE(p.principal);
}

TEST(SectionResultPanel, TorsionRowsOfTheFiniteElementsAndTheHeader) {
  SectionModel m = PanelModel();
  m.ClcMethod = 0;
  m.Result.TauMax = 12.5;
  m.Result.NejiriKaku = 0.75;
  m.Result.NejiriR = 40;
  m.Result.TauZx = 2;
  const ResultPanel p = ResultPanelOf(m);
  ASSERT_TRUE(p.visible[13] && p.visible[14] && p.visible[15]);
  EXPECT_DOUBLE_EQ(V(p.values[13]), 12.5);
  EXPECT_DOUBLE_EQ(V(p.values[14]), 0.75);
  // The torsion values keep six digits where the settings give four.
  m.CalcSettings.YukoKeta = 4;
  m.Result.NejiriR = 40.1234567;
  EXPECT_EQ(ResultPanelOf(m).values[15], " 40.1235");
  EXPECT_EQ(ResultPanelOf(m).values[2], " 6100");
  const std::vector<OutputRow> material = MaterialRows(p);
  EXPECT_EQ(material[4].name, "最大せん断応力τmax(N/mm^2)");
  // The window's rows name the stress the torsion modulus was taken from.
  EXPECT_EQ(ZxTauText(m), "(τ=2.0)");
  m.ClcMethod = 1;
  EXPECT_EQ(ZxTauText(m), "");

  SectionSettings settings;
  settings.PreView.ChkFile = 1;
  settings.PreView.Chkdate = 0;
  settings.PreView.TxtDeli = {"<", ">", "/"};
  m.FileSettings.DataTitle = "題";
  const OutputHeader h = OutputHeaderOf(m, settings, "abc.ZC12");
  EXPECT_EQ(h.title, "題");
  EXPECT_EQ(HeaderLine(h, {2024, 3, 5}), "<abc.ZC12>");
}

}  // namespace section
