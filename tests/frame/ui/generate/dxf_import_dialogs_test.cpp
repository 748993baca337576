// The DXF import's two dialogs on their own: what they show for the kept
// settings, the locks of the plane build and of the per-layer option, and
// the layer grid's buttons and limits.

#include "frame/ui/generate/dxf_import_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace frame {
namespace {

DxfDialogSetup Opening(const std::string& framePlane = "") {
  DxfDialogSetup s;
  s.Path = "/data/frame.dxf";
  s.NodeCount = 3;
  s.LengthLabel = "(cm)";
  s.FramePlane = framePlane;
  s.Layers = {"COL", "BEAM"};
  return s;
}

TEST(DxfOptionsDialog, ShowsTheKeptSettingsAndWritesThemOnOk) {
  DxfImportSettings kept;
  kept.OptDxfType2 = 2;
  kept.TxtZahyo = -250;
  kept.ComboLayer = "BEAM";
  FileDXFIN d(kept, Opening());
  EXPECT_EQ(d.LblFile->text(), "/data/frame.dxf");
  EXPECT_EQ(d.LblZahyoTan->text(), "(cm)");
  EXPECT_EQ(d.LblZahyo->text(), "取込面のＸ座標");
  EXPECT_EQ(d.TxtZahyo->text(), "-250");
  EXPECT_EQ(d.ComboLayer->currentText(), "BEAM");
  EXPECT_EQ(d.BtnOK[0]->text(), "追加取込");
  EXPECT_FALSE(d.BtnOK[1]->isHidden());
  d.OptDxfType2[1]->setChecked(true);
  EXPECT_EQ(kept.OptDxfType2, 1);  // at once, even before OK
  d.TxtZahyo->setText("120.5");
  d.ComboLayer->setCurrentIndex(0);
  d.ChkKijun->setChecked(true);
  d.BtnOK[1]->click();
  EXPECT_EQ(d.Mode(), 1);
  EXPECT_EQ(kept.TxtZahyo, 120.5);
  EXPECT_EQ(kept.ComboLayer, "");
  EXPECT_EQ(kept.ChkKijun, 1);
}

TEST(DxfOptionsDialog, ALayerNotInTheFileShowsAllLayers) {
  DxfImportSettings kept;
  kept.ComboLayer = "OLD";
  FileDXFIN d(kept, Opening());
  EXPECT_EQ(d.ComboLayer->currentIndex(), 0);
  EXPECT_EQ(d.ComboLayer->currentText(), "全ての画層");
}

TEST(DxfOptionsDialog, PlaneBuildLocksThePlaneAtZero) {
  DxfImportSettings kept;
  kept.OptDxfType2 = 0;
  kept.TxtZahyo = 500;
  FileDXFIN d(kept, Opening("XZ"));
  EXPECT_TRUE(d.OptDxfType2[1]->isChecked());
  for (QRadioButton* o : d.OptDxfType2) EXPECT_FALSE(o->isEnabled());
  EXPECT_EQ(d.TxtZahyo->text(), "0");
  EXPECT_FALSE(d.TxtZahyo->isEnabled());
}

TEST(DxfOptionsDialog, PerLayerOptionTakesLinesOnly) {
  DxfImportSettings kept;
  FileDXFIN d(kept, Opening());
  EXPECT_TRUE(d.OptDxfType[0]->isChecked());
  d.ChkDxfLayZaiNo->setChecked(true);
  EXPECT_TRUE(d.OptDxfType[1]->isChecked());
  EXPECT_EQ(kept.OptDxfType, 1);
  EXPECT_FALSE(d.OptDxfType[0]->isEnabled());
  EXPECT_FALSE(d.ComboLayer->isEnabled());
  EXPECT_FALSE(d.LblCom->isEnabled());
  d.ChkDxfLayZaiNo->setChecked(false);
  EXPECT_TRUE(d.OptDxfType[0]->isEnabled());
  EXPECT_TRUE(d.OptDxfType[1]->isChecked());  // 点 is not chosen again
}

TEST(DxfLayerDialog, ButtonsFillClearAndLimitTheRows) {
  std::vector<DxfLayerRow> rows{{"c", "9", "5", ""}, {"a", "", "", ""}, {"b", "", "", ""}};
  MatTable mats;
  mats.Rec[2].Name = "既存2";
  DxfLayZaiNo d(rows, mats);
  // Sorted, earlier settings dropped, names from the layers.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (DxfLayerRow{"a", "", "", "a"}));
  EXPECT_EQ(rows[2], (DxfLayerRow{"c", "", "", "c"}));

  d.BtnCmd[3]->click();  // consecutive from an empty first row
  EXPECT_EQ(rows[0].MatNo, "1");
  EXPECT_EQ(rows[1].MatNo, "2");
  EXPECT_EQ(rows[2].MatNo, "3");
  for (const DxfLayerRow& r : rows) EXPECT_EQ(r.Angle, "0");
  d.BtnZaiMeishoEx->click();
  EXPECT_EQ(rows[1].MatName, "既存2");
  EXPECT_EQ(rows[0].MatName, "");
  d.BtnZaiMeishoDef->click();
  EXPECT_EQ(rows[1].MatName, "b");

  // A number above the table becomes 200; consecutive numbers stop there.
  d.GridDxfLay->item(0, 1)->setText("199");
  d.BtnCmd[3]->click();
  EXPECT_EQ(rows[1].MatNo, "200");
  EXPECT_EQ(rows[2].MatNo, "200");
  d.GridDxfLay->item(1, 1)->setText("450");
  EXPECT_EQ(rows[1].MatNo, "200");
  EXPECT_EQ(d.GridDxfLay->item(1, 1)->text(), "200");
  d.GridDxfLay->item(1, 2)->setText("-360");
  EXPECT_EQ(rows[1].Angle, "-360");
  d.GridDxfLay->item(1, 2)->setText("361");
  EXPECT_EQ(rows[1].Angle, "0");

  d.BtnCmd[0]->click();  // the first row's settings everywhere
  for (const DxfLayerRow& r : rows) EXPECT_EQ(r.MatNo, "199");
  d.GridDxfLay->setCurrentCell(2, 1);
  d.BtnCmd[2]->click();
  EXPECT_EQ(rows[2], (DxfLayerRow{"c", "", "", ""}));
  EXPECT_EQ(rows[1].MatNo, "199");
  d.BtnCmd[1]->click();
  for (const DxfLayerRow& r : rows) EXPECT_TRUE(r.MatNo.empty() && r.Angle.empty() && r.MatName.empty());
  d.BtnZaiMeishoDef->click();
  d.BtnZaiMeishoClr->click();
  for (const DxfLayerRow& r : rows) EXPECT_TRUE(r.MatName.empty());
}

}  // namespace
}  // namespace frame
