// The DXF import's two dialogs on their own: what they show for the kept
// settings, the locks of the plane build and of the per-layer option, and
// the layer grid's row editor worked by clicks and keys, with its buttons.

#include "frame/ui/generate/dxf_import_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <memory>

#include "frame/document/frame_doc.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/input/recording_input_host.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

using testsupport::PressKey;
using testsupport::TypeKeys;
using testsupport::TypeOver;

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
  DxfImportDialog d(kept, Opening());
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

// A drawing's path longer than its label: shortened in its middle, so that
// the file's name shows, and whole in the label's tip.
TEST(DxfOptionsDialog, ALongPathShowsShortenedWithTheWholeInItsTip) {
  DxfImportSettings kept;
  DxfDialogSetup setup = Opening();
  setup.Path = "/data/" + std::string(80, 'd') + "/frame.dxf";
  DxfImportDialog d(kept, setup);
  d.show();
  const QString shown = d.LblFile->text();
  EXPECT_EQ(d.LblFile->toolTip().toStdString(), setup.Path);
  EXPECT_LE(QFontMetricsF(d.LblFile->font()).horizontalAdvance(shown), d.LblFile->contentsRect().width());
  EXPECT_TRUE(shown.startsWith("/data/") && shown.contains(QChar(0x2026)) && shown.endsWith("/frame.dxf"))
      << shown.toStdString();
}

TEST(DxfOptionsDialog, ALayerNotInTheFileShowsAllLayers) {
  DxfImportSettings kept;
  kept.ComboLayer = "OLD";
  DxfImportDialog d(kept, Opening());
  EXPECT_EQ(d.ComboLayer->currentIndex(), 0);
  EXPECT_EQ(d.ComboLayer->currentText(), "全ての画層");
}

TEST(DxfOptionsDialog, PlaneBuildLocksThePlaneAtZero) {
  DxfImportSettings kept;
  kept.OptDxfType2 = 0;
  kept.TxtZahyo = 500;
  DxfImportDialog d(kept, Opening("XZ"));
  EXPECT_TRUE(d.OptDxfType2[1]->isChecked());
  for (QRadioButton* o : d.OptDxfType2) EXPECT_FALSE(o->isEnabled());
  EXPECT_EQ(d.TxtZahyo->text(), "0");
  EXPECT_FALSE(d.TxtZahyo->isEnabled());
}

TEST(DxfOptionsDialog, PerLayerOptionTakesLinesOnly) {
  DxfImportSettings kept;
  DxfImportDialog d(kept, Opening());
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

// The layer dialog on three layers; material 12 has a name.
class DxfLayerDialog : public ::testing::Test {
 protected:
  DxfLayerDialog() { doc_->Model.Model.Materials.Rec[12].Name = "既存12"; }
  // A left or right press on a cell, as the grid turns it into a move of
  // the current cell (left only) and a press.
  static void Press(DxfLayZaiNo& d, int button, int row, int col) {
    if (button == 1) d.GridDxfLay->Model().SetCurrentCell(row, col);
    emit d.GridDxfLay->MouseDown(button, 0, 0, 0);
  }

  platform::ScriptedMessageBoxes boxes_;
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
  RecordingHost host_;
  std::vector<DxfLayerRow> rows_{{"柱", "", "", ""}, {"梁", "", "", ""}, {"ブレース", "", "", ""}};
};

// A left click opens the row under the editors, letters are refused where a
// number goes, a right click commits the row: the values stored are the
// numbers typed, and the model is not touched.
TEST_F(DxfLayerDialog, LeftClickOpensARowTypedLettersAreRefusedRightClickCommits) {
  DxfLayZaiNo d(rows_, *doc_, host_);
  platform::FlexGridModel& grid = d.GridDxfLay->Model();
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.TextMatrix(0, 2), "回転角");
  EXPECT_EQ(grid.TextMatrix(2, 0), "柱");  // sorted
  for (QWidget* w : std::initializer_list<QWidget*>{d.ComboZaiNo, d.TxtRotAng, d.TxtMeisho}) {
    EXPECT_TRUE(w->isHidden());
  }
  EXPECT_EQ(d.ComboZaiNo->count(), 201);

  Press(d, 1, 2, 0);
  ASSERT_TRUE(d.RowEditor().IsOpen());
  EXPECT_EQ(d.RowEditor().Editor().EditKey(), 2);
  // The editors stand side by side over the row.
  const int top = d.ComboZaiNo->y();
  EXPECT_GT(top, d.GridDxfLay->y());
  for (QWidget* w : std::initializer_list<QWidget*>{d.ComboZaiNo, d.TxtRotAng, d.TxtMeisho}) {
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->y(), top);
  }
  EXPECT_LT(d.ComboZaiNo->x(), d.TxtRotAng->x());
  EXPECT_LT(d.TxtRotAng->x(), d.TxtMeisho->x());
  EXPECT_EQ(d.TxtMeisho->text(), "柱");
  EXPECT_EQ(d.TxtRotAng->text(), "");

  TypeKeys(d.ComboZaiNo, "a1b2c");
  EXPECT_EQ(d.ComboZaiNo->currentText(), "12");
  EXPECT_EQ(d.TxtRotAng->text(), "0");        // a material gives an angle
  EXPECT_EQ(d.TxtMeisho->text(), "既存12");  // and its name
  TypeOver(d.TxtRotAng, "x-4y5.z5");
  EXPECT_EQ(d.TxtRotAng->text(), "-45.5");
  TypeOver(d.TxtMeisho, "柱C1");
  // Text put into the angle box whole (a paste) keeps only its number.
  platform::Clipboard::SetText("30度");
  PressKey(d.TxtRotAng, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  EXPECT_EQ(d.TxtRotAng->text(), "30");
  Press(d, 2, 0, 0);
  EXPECT_FALSE(d.RowEditor().IsOpen());
  EXPECT_TRUE(d.ComboZaiNo->isHidden());
  EXPECT_EQ(rows_[1], (DxfLayerRow{"柱", "12", "30", "柱C1"}));
  EXPECT_EQ(grid.TextMatrix(2, 1), "12");
  EXPECT_EQ(grid.TextMatrix(2, 2), "30");
  EXPECT_EQ(grid.TextMatrix(2, 3), "柱C1");

  // Numbers beyond the fields give way; emptying the number takes the angle.
  Press(d, 1, 3, 2);
  EXPECT_EQ(d.RowEditor().Editor().EditKey(), 3);
  EXPECT_GT(d.TxtRotAng->y(), top);
  d.ComboZaiNo->lineEdit()->selectAll();
  TypeKeys(d.ComboZaiNo, "450");
  EXPECT_EQ(d.ComboZaiNo->currentText(), "200");
  TypeOver(d.TxtRotAng, "400");
  EXPECT_EQ(d.TxtRotAng->text(), "0");
  TypeOver(d.TxtRotAng, "-360");
  Press(d, 1, 1, 1);  // another row: the open one is committed first
  EXPECT_EQ(rows_[2], (DxfLayerRow{"梁", "200", "-360", "梁"}));
  Press(d, 1, 3, 1);
  EXPECT_EQ(d.TxtRotAng->text(), "-360");
  d.ComboZaiNo->setCurrentIndex(0);  // the empty entry: no material, no angle
  EXPECT_EQ(d.TxtRotAng->text(), "");
  d.BtnOK->click();  // commits the open row
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(rows_[2], (DxfLayerRow{"梁", "", "", "梁"}));
  EXPECT_EQ(rows_[0], (DxfLayerRow{"ブレース", "", "", "ブレース"}));
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
}

TEST_F(DxfLayerDialog, ButtonsCommitTheOpenRowThenAct) {
  DxfLayZaiNo d(rows_, *doc_, host_);
  Press(d, 1, 1, 1);
  TypeKeys(d.ComboZaiNo, "5");
  d.BtnCmd[0]->click();  // the first row's settings everywhere
  EXPECT_FALSE(d.RowEditor().IsOpen());
  for (const DxfLayerRow& r : rows_) EXPECT_EQ(r.MatNo, "5");
  EXPECT_EQ(d.GridDxfLay->Model().TextMatrix(3, 1), "5");
  Press(d, 1, 3, 1);
  d.BtnCmd[2]->click();  // the row that was open
  EXPECT_EQ(rows_[2], (DxfLayerRow{"梁", "", "", ""}));
  EXPECT_EQ(rows_[1].MatNo, "5");
  d.BtnCmd[3]->click();
  EXPECT_EQ(rows_[2].MatNo, "7");
  d.BtnZaiMeishoDef->click();
  EXPECT_EQ(d.GridDxfLay->Model().TextMatrix(3, 3), "梁");
}

TEST_F(DxfLayerDialog, ADrawingWithoutLayersShowsNoEditors) {
  rows_.clear();
  DxfLayZaiNo d(rows_, *doc_, host_);
  EXPECT_EQ(d.GridDxfLay->Model().Rows(), 1);
  emit d.GridDxfLay->MouseDown(1, 0, 0, 0);
  EXPECT_FALSE(d.RowEditor().IsOpen());
  EXPECT_TRUE(d.ComboZaiNo->isHidden());
  for (QPushButton* b : d.BtnCmd) b->click();
  for (QPushButton* b : {d.BtnZaiMeishoDef, d.BtnZaiMeishoEx, d.BtnZaiMeishoClr}) b->click();
  d.BtnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace frame
