// The DXF outline import in the window: the file dialog and the layer
// question, the chosen layer's elements in place of the outline as one
// undo step with the data marked as changed, the question before unsaved
// changes are replaced, the move of a far drawing, an open outline kept as
// drawn, and a damaged drawing or a cancel that change nothing.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "section/ui/commands/dxf_in_command.h"
#include "section/ui/dialogs/dxf_in_dialog.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A drawing of entity pairs (code, value, ...) in its ENTITIES section.
std::string Drawing(const std::vector<std::string>& pairs, bool complete = true) {
  std::string t = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (const std::string& s : pairs) t += s + "\r\n";
  if (complete) t += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  return t;
}

// A plate 100 x 60 with its lower-left corner at (x, y) and a round hole
// of radius 10 at its middle on layer PLATE (the polyline closed by its
// flag), a note line on layer NOTE and a block reference.
std::vector<std::string> Plate(double x = 0, double y = 0, const std::string& flag = "1") {
  const auto n = [](double v) { return std::to_string(v); };
  return {"  0", "LWPOLYLINE", "  8", "PLATE", " 90", "4", " 70", flag,
          " 10", n(x), " 20", n(y), " 10", n(x + 100), " 20", n(y), " 10", n(x + 100), " 20", n(y + 60),
          " 10", n(x), " 20", n(y + 60),
          "  0", "CIRCLE", "  8", "PLATE", " 10", n(x + 50), " 20", n(y + 30), " 40", "10",
          "  0", "LINE", "  8", "NOTE", " 10", n(x), " 20", n(y - 20), " 11", n(x + 100), " 21", n(y - 20),
          "  0", "INSERT", "  8", "NOTE", "  2", "TITLE", " 10", "0", " 20", "0"};
}

class VesnorDxfImportTest : public VesnorWindowTest {
 protected:
  std::string Stage(const std::string& name, const std::string& text) {
    textfile::WriteTextFile(Data(name).string(), text);
    return Data(name).string();
  }
  // The layer question answered with the layer of index `item` (0: all).
  void ChooseLayer(platform::ScriptedModalDialogs& modal, int item) {
    modal.Queue([item](QDialog& d) {
      auto& q = static_cast<FrmDxfIn&>(d);
      q.ComboLayer->setCurrentIndex(item);
      q.BtnOK->click();
    });
  }
};

TEST_F(VesnorDxfImportTest, ChosenLayerReplacesTheOutlineAsOneUndoStep) {
  Start(StageSample("sample_box.ZC12"));
  ASSERT_EQ(D().Model.Shape.LineCount, 8);
  ASSERT_FALSE(D().Session.DataChanged);
  const std::string path = Stage("plate.dxf", Drawing(Plate()));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  files.QueuePath(path);
  std::vector<std::string> items;
  std::string file;
  bool okOffered = false, insertWarned = false;
  modal.Queue([&](QDialog& d) {
    auto& q = static_cast<FrmDxfIn&>(d);
    EXPECT_EQ(q.windowTitle().toStdString(), "DXF形状データを取り込む");
    for (int i = 0; i < q.ComboLayer->count(); ++i) items.push_back(q.ComboLayer->itemText(i).toStdString());
    file = q.LblFile->toolTip().toStdString();
    okOffered = q.BtnOK->isEnabled();
    insertWarned = !q.LblInsert->isHidden() && q.LblInsert->text() == "複合図形は取り込めません！";
    q.ComboLayer->setCurrentIndex(1);
    q.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("file.dxf_import"));

  ASSERT_EQ(files.Requests().size(), 1u);
  const platform::FileDialogRequest& asked = files.Requests()[0];
  EXPECT_EQ(asked.title, "ＤＸＦファイルを開く");
  EXPECT_EQ(asked.filter, "DXFﾌｧｲﾙ(*.dxf)|*.dxf");
  EXPECT_EQ(asked.kind, platform::FileDialogKind::Open);
  EXPECT_EQ(items, (std::vector<std::string>{"全ての画層", "PLATE", "NOTE"}));
  EXPECT_EQ(file, path);
  EXPECT_TRUE(okOffered);
  EXPECT_TRUE(insertWarned);
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;

  // The plate's four sides and its hole, not the note line.
  EXPECT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_EQ(D().Model.Shape.CircleCount, 1);
  EXPECT_EQ(D().Model.Shape.ArcCount, 0);
  EXPECT_EQ(D().Session.ShapeErrState, 0);
  EXPECT_NEAR(D().Model.Scan.KeijoArea, 100 * 60 - kPi * 100, 1e-6);
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_EQ(Caption(), "断面性能計算 - [plate.dxf]");
  EXPECT_EQ(D().Session.Settings.DxfDir, (Root() / "data").string());
  EXPECT_EQ(W().DxfIn().DxfLayerSel, "PLATE");
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_TRUE(W().Get<QPushButton>("BtnUndoRedo(0)")->isEnabled());
  EXPECT_FALSE(W().Get<QPushButton>("BtnZMBak")->isEnabled());

  // The next import proposes the same file in its folder; every layer
  // brings the note line too.
  D().Session.DataChanged = false;
  files.QueuePath(path);
  ChooseLayer(modal, 0);
  ASSERT_TRUE(W().RunCommand("file.dxf_import"));
  ASSERT_EQ(files.Requests().size(), 2u);
  EXPECT_EQ(files.Requests()[1].fileName, "plate.dxf");
  EXPECT_EQ(files.Requests()[1].initialDir, D().Session.Settings.DxfDir);
  EXPECT_EQ(D().Model.Shape.LineCount, 5);

  // Undo goes back one import at a time, to the box.
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(D().Model.Shape.LineCount, 4);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(D().Model.Shape.LineCount, 8);
  EXPECT_EQ(D().Model.Shape.CircleCount, 0);
}

TEST_F(VesnorDxfImportTest, AsksBeforeUnsavedChangesAreReplaced) {
  Start(StageSample("sample_box.ZC12"));
  const std::string path = Stage("plate.dxf", Drawing(Plate()));
  D().Session.DataChanged = true;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  W().RunCommand("file.dxf_import");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kDxfChangedQuestion);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_TRUE(files.Requests().empty());
  EXPECT_EQ(D().Model.Shape.LineCount, 8);

  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  files.QueuePath(path);
  ChooseLayer(modal, 0);
  W().RunCommand("file.dxf_import");
  EXPECT_EQ(D().Model.Shape.LineCount, 5);
}

TEST_F(VesnorDxfImportTest, DamagedDrawingOrCancelChangesNothing) {
  Start(StageSample("sample_box.ZC12"));
  const std::string cut = Stage("cut.dxf", Drawing(Plate(), false));
  const std::string good = Stage("plate.dxf", Drawing(Plate()));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  const auto unchanged = [&] {
    EXPECT_EQ(D().Model.Shape.LineCount, 8);
    EXPECT_EQ(D().Model.Shape.CircleCount, 0);
    EXPECT_FALSE(D().Session.DataChanged);
    EXPECT_EQ(Caption(), "断面性能計算 - [sample_box.ZC12]");
    EXPECT_FALSE(W().Get<QPushButton>("BtnUndoRedo(0)")->isEnabled());
  };

  // A drawing that ends inside its ENTITIES section: refused before the
  // layer question, with the file and line named.
  files.QueuePath(cut);
  W().RunCommand("file.dxf_import");
  EXPECT_TRUE(modal.Shown().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, kDxfInTitle);
  EXPECT_EQ(boxes.Shown()[0].text.rfind(kDxfReadFailed, 0), 0u) << boxes.Shown()[0].text;
  EXPECT_NE(boxes.Shown()[0].text.find("cut.dxf"), std::string::npos) << boxes.Shown()[0].text;
  unchanged();

  // The file dialog cancelled; the layer question cancelled, after which
  // the dialog proposes no name.
  boxes.Clear();
  files.QueueCancel();
  W().RunCommand("file.dxf_import");
  files.QueuePath(good);
  modal.Queue([](QDialog& d) { static_cast<FrmDxfIn&>(d).BtnCancel->click(); });
  W().RunCommand("file.dxf_import");
  files.QueuePath(good);
  modal.Queue([](QDialog& d) { d.reject(); });  // the close box
  W().RunCommand("file.dxf_import");
  EXPECT_EQ(files.Requests().back().fileName, "");
  EXPECT_EQ(modal.Shown().size(), 2u);
  EXPECT_TRUE(boxes.Shown().empty());
  unchanged();

  // Only a block reference and a text: nothing to take, no OK.
  const std::string blocks =
      Stage("blocks.dxf", Drawing({"  0", "INSERT", "  8", "0", "  2", "B", " 10", "0", " 20", "0", "  0", "TEXT",
                                   "  8", "0", " 10", "0", " 20", "0", "  1", "note"}));
  files.QueuePath(blocks);
  bool okOffered = true, warned = false;
  int layers = -1;
  modal.Queue([&](QDialog& d) {
    auto& q = static_cast<FrmDxfIn&>(d);
    okOffered = q.BtnOK->isEnabled();
    warned = !q.LblInsert->isHidden();
    layers = q.ComboLayer->count();
    q.BtnCancel->click();
  });
  W().RunCommand("file.dxf_import");
  EXPECT_FALSE(okOffered);
  EXPECT_TRUE(warned);
  EXPECT_EQ(layers, 1);
  unchanged();
}

TEST_F(VesnorDxfImportTest, FarDrawingMovedAndOpenOutlineKeptAsDrawn) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs modal;
  files.QueuePath(Stage("far.dxf", Drawing(Plate(20000, 30000))));
  ChooseLayer(modal, 1);
  W().RunCommand("file.dxf_import");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kDxfMovedToOrigin);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_NEAR(D().Model.Shape.Extent.XMin, 0, 1e-9);
  EXPECT_NEAR(D().Model.Shape.Extent.YMin, 0, 1e-9);
  EXPECT_NEAR(D().Model.Scan.KeijoArea, 100 * 60 - kPi * 100, 1e-6);

  // A polyline whose flag is not exactly 1 stays open: the check's warning,
  // the method switch, the three sides as drawn for the repair.
  boxes.Clear();
  D().Session.DataChanged = false;
  files.QueuePath(Stage("open.dxf", Drawing(Plate(0, 0, "129"))));
  ChooseLayer(modal, 1);
  W().RunCommand("file.dxf_import");
  EXPECT_EQ(D().Model.Shape.LineCount, 3);
  EXPECT_EQ(D().Session.ShapeErrState, 1);
  EXPECT_TRUE(D().Session.FemUnavailable);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "形状チェック");
  // In the check's own words, and where the outline is open.
  EXPECT_EQ(boxes.Shown()[0].text.rfind(std::string("外周形状が閉じていないか不正な島要素が含まれています。\n"), 0), 0u) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[1].text, "有限要素法の計算はできませんが線積分方式で計算できます。");
  EXPECT_TRUE(D().Session.DataChanged);
}

}  // namespace
}  // namespace section
