// The DXF import run from the command bar of the started main window: the
// file chosen, the options and layer dialogs worked by scripts, the model
// built as one undo step; malformed drawings refused with the model kept.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/ui/bar/command_bar.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

using platform::MsgAnswer;
using testsupport::TypeKeys;
using testsupport::TypeOver;

template <class W>
W* Child(QDialog& d, const QString& name) {
  W* w = d.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

std::string Fixture(const char* name) {
  return testsupport::TestDataDir() + "/model_files/dxf/import/" + name;
}

class DxfImportWindow : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  void Press() { window_->Bar().BtnDXFIN->click(); }
};

TEST_F(DxfImportWindow, LinesOfOneLayerThenPerLayerMaterialsAsUndoSteps) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs dialogs;
  files.QueuePath(Fixture("frame_r2018.dxf"));
  QStringList layers;
  dialogs.Queue([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "ＤＸＦデータの読み込み");
    // An empty model: one confirm button, captioned for a new import.
    EXPECT_EQ(Child<QPushButton>(d, "BtnOK(0)")->text(), "新規取込");
    EXPECT_TRUE(Child<QPushButton>(d, "BtnOK(1)")->isHidden());
    QComboBox* combo = Child<QComboBox>(d, "ComboLayer");
    for (int i = 0; i < combo->count(); ++i) layers << combo->itemText(i);
    Child<QRadioButton>(d, "OptDxfType(1)")->setChecked(true);
    combo->setCurrentIndex(1);  // COL
    Child<QPushButton>(d, "BtnOK(0)")->click();
  });
  Press();
  EXPECT_EQ(layers, (QStringList{"全ての画層", "COL", "BEAM", "ARCS"}));
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 2);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled());
  EXPECT_EQ(doc_->Session.Settings.FileDXFIN.ComboLayer, "COL");
  EXPECT_EQ(doc_->Session.Settings.FileDXFIN.DxfFileName, "frame_r2018.dxf");
  EXPECT_EQ(doc_->Session.Settings.FileDXFIN.DxfDir, testsupport::TestDataDir() + "/model_files/dxf/import");

  // Update with per-layer settings: the columns get material 3, the beams 4;
  // material 3 already has another name, so the question is asked.
  doc_->Model.Model.Materials.Rec[3].Name = "既存";
  doc_->Model.Model.Materials.Rec[4].Name.clear();
  files.QueuePath(Fixture("frame_r2018.dxf"));
  dialogs.Queue([&](QDialog& d) {
    EXPECT_EQ(Child<QPushButton>(d, "BtnOK(0)")->text(), "追加取込");
    Child<QCheckBox>(d, "ChkDxfLayZaiNo")->setChecked(true);
    EXPECT_FALSE(Child<QRadioButton>(d, "OptDxfType(0)")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(d, "ComboLayer")->isEnabled());
    Child<QPushButton>(d, "BtnOK(1)")->click();
  });
  dialogs.Queue([&](QDialog& d) {
    auto* grid = Child<platform::FlexGrid>(d, "GridDxfLay");
    ASSERT_EQ(grid->Model().Rows(), 4);
    // Sorted names; material names start as the layer names.
    EXPECT_EQ(grid->Model().TextMatrix(1, 0), "ARCS");
    EXPECT_EQ(grid->Model().TextMatrix(2, 0), "BEAM");
    EXPECT_EQ(grid->Model().TextMatrix(3, 0), "COL");
    EXPECT_EQ(grid->Model().TextMatrix(3, 3), "COL");
    auto* number = Child<QComboBox>(d, "ComboZaiNo");
    auto* angle = Child<QLineEdit>(d, "TxtRotAng");
    auto* name = Child<QLineEdit>(d, "TxtMeisho");
    const auto open = [&](int row) {
      grid->Model().SetCurrentCell(row, 1);
      emit grid->MouseDown(1, 0, 0, 0);
    };
    open(2);
    TypeKeys(number, "4");
    TypeOver(angle, "400");  // beyond 360: 0
    EXPECT_EQ(angle->text(), "0");
    open(3);
    TypeKeys(number, "3");
    EXPECT_EQ(name->text(), "既存");  // the material's own name shown
    TypeOver(name, "柱");
    TypeOver(angle, "90");
    emit grid->MouseDown(2, 0, 0, 0);
    EXPECT_EQ(grid->Model().TextMatrix(2, 2), "0");
    EXPECT_EQ(grid->Model().TextMatrix(3, 3), "柱");
    Child<QPushButton>(d, "BtnOK")->click();
  });
  boxes.QueueAnswer(MsgAnswer::Yes);
  Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "既存の材料名称を書き換えてもよろしいですか？");
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1].Material, 3);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1].Angle, 90);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[3].Material, 4);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "柱");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[4].Name, "BEAM");

  // One undo brings back the first import.
  window_->Bar().BtnUndoRedo[0]->click();
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 2);
}

TEST_F(DxfImportWindow, MalformedOrEmptyDrawingsLeaveTheModel) {
  const std::string bad = (fs::path(WorkDir()) / "bad.dxf").string();
  textfile::WriteTextFile(bad, "0\nSECTION\n2\nENTITIES\n0\nLINE\nX8\n");
  const std::string empty = (fs::path(WorkDir()) / "empty.dxf").string();
  textfile::WriteTextFile(empty, "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs dialogs;
  files.QueuePath(bad);
  Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "DXFデータ取込");
  EXPECT_TRUE(dialogs.Shown().empty());  // refused before the options

  files.QueuePath(empty);
  dialogs.Queue([&](QDialog& d) { Child<QPushButton>(d, "BtnOK(0)")->click(); });
  Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "要素データがありません．");
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_FALSE(window_->Bar().BtnUndoRedo[0]->isEnabled());

  // Cancelling the file choice does nothing.
  files.QueueCancel();
  Press();
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

// A Japanese layer name of a code page 932 file is listed as it stands
// (it was decoded twice, and listed garbled); a malformed file is refused
// naming the file and the line.
TEST_F(DxfImportWindow, JapaneseLayersReadAsTheyStandAndARefusalNamesTheLine) {
  const std::string named = (fs::path(WorkDir()) / "named.dxf").string();
  textfile::WriteTextFile(named, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n柱\n10\n0\n20\n0\n11\n0\n21\n3000\n"
                                 "0\nENDSEC\n0\nEOF\n");
  const std::string bad = (fs::path(WorkDir()) / "bad.dxf").string();
  textfile::WriteTextFile(bad, "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs dialogs;
  QStringList layers;
  files.QueuePath(named);
  dialogs.Queue([&](QDialog& d) {
    QComboBox* combo = Child<QComboBox>(d, "ComboLayer");
    for (int i = 0; i < combo->count(); ++i) layers << combo->itemText(i);
    d.reject();
  });
  Press();
  EXPECT_EQ(layers, (QStringList{"全ての画層", "柱"}));

  files.QueuePath(bad);
  Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "DXFファイルとして読み込めません。\n" + bad + " (8行目): 座標値 abc が数値ではありません。");
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
}

}  // namespace
}  // namespace frame
