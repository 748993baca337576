// The input tables end to end in the started window: a sample model opens
// with every input grid filled, and a small frame typed from an empty model
// through the pages' boxes and buttons (nodes, supports, members, a
// material, a load) calculates, saves and opens again as the model typed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <cmath>

#include "frame/input/grid_layouts.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/model_file_steps.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

using testsupport::PressKey;
using testsupport::TypeOver;

class TypedFrameTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
  void Save(const std::string& path) { SaveAs(*window_, path); }
  void Open(const std::string& path) { OpenFile(*window_, path); }

  InputPages& Input() { return window_->Input(); }
  void ShowPage(int page) { Input().TabPre->setCurrentIndex(page); }
  static void Enter(QWidget* box) { PressKey(box, Qt::Key_Return, "\r"); }
};

TEST_F(TypedFrameTest, TheSampleOpensWithEveryInputGridFilled) {
  StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
  platform::ScriptedMessageBoxes boxes;
  Open(Data("sample.ZS12"));
  ASSERT_EQ(doc_->Session.Paths.DataFileName, "sample.ZS12");
  // Each grid shows a data row per record of its table (two lines per
  // trapezoid set); the tables the sample fills are not empty.
  FrameGrids& g = doc_->View.Grids;
  const ModelTables& m = doc_->Model.Model;
  const PatternLoads& work = m.PLoadWork.Loads;
  struct Shown {
    const platform::FlexGridModel& grid;
    int records;
  };
  const Shown shown[] = {
      {g.GridSetten, m.Nodes.Count},      {g.GridSpring, m.Springs.Count},  {g.GridRotSpring, m.RotSprings.Count},
      {g.GridKyousei, m.Kyousei.Count},   {g.GridSetugou, m.Joints.Count},  {g.GridZenk, m.Elems.Count},
      {g.GridLoadF, m.Nodes.Count},       {g.GridLoadD, m.Elems.Count},     {g.GridLoadM, m.Nodes.Count},
      {g.GridLoadTD, 2 * work.TrapCount}, {g.GridMassFlag, m.Nodes.Count},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.grid.Name());
    EXPECT_GE(s.grid.Rows() - s.grid.FixedRows(), s.records);
    for (int row = s.grid.FixedRows(); row < s.grid.FixedRows() + s.records && row < s.grid.Rows(); ++row) {
      EXPECT_FALSE(s.grid.TextMatrix(row, 0).empty() && s.grid.TextMatrix(row, 1).empty()) << "row " << row;
    }
  }
  for (const int records : {m.Nodes.Count, m.Elems.Count}) EXPECT_GT(records, 0);
  EXPECT_GT(g.GridZairyo.Cols() - g.GridZairyo.FixedCols(), 0);
  EXPECT_FALSE(g.GridZairyo.TextMatrix(1, 1).empty());
  EXPECT_EQ(g.GridZenk.Rows() - g.GridZenk.FixedRows(), m.Elems.Count);
  EXPECT_EQ(Input().Element().LblElemCnt->text().toInt(), m.Elems.Count);
  EXPECT_EQ(Input().Node().LblNodeCnt->text().toInt(), m.Nodes.Count);
}

// A portal: columns 1-2 and 4-3 of 3 m, a beam 2-3 of 4 m, fixed feet, a
// horizontal load of 10 at the top of the left column.
TEST_F(TypedFrameTest, ASmallFrameTypedFromScratchCalculatesSavesAndOpensAsTyped) {
  platform::ScriptedMessageBoxes boxes;
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 0);

  // Nodes: the add button, then Enter on the last row, which appends a node
  // at the coordinates of the row it leaves.
  ShowPage(InputPages::kNodePage);
  NodePage& node = Input().Node();
  node.BtnNodeCmd[0]->click();
  node.ComboSup->setCurrentText("全固定");
  Enter(node.TxtPos[2]);
  TypeOver(node.TxtPos[2], "3000");
  node.ComboSup->setCurrentText("自由");
  Enter(node.TxtPos[2]);
  TypeOver(node.TxtPos[0], "4000");
  Enter(node.TxtPos[2]);
  TypeOver(node.TxtPos[2], "0");
  node.ComboSup->setCurrentText("全固定");
  node.Set_Txt_Setten(0);
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 4);

  // Members: the add button, then Enter on the last row.
  ShowPage(InputPages::kElemPage);
  ElementPage& elem = Input().Element();
  elem.ComboStNo->setCurrentText("1");
  elem.ComboEndNo->setCurrentText("2");
  elem.BtnElemCmd[0]->click();
  const char* ends[][2] = {{"2", "3"}, {"4", "3"}};
  for (const auto& [start, end] : ends) {
    Enter(elem.TxtRotAng);
    elem.ComboStNo->setCurrentText(start);
    elem.ComboEndNo->setCurrentText(end);
  }
  elem.Set_Txt_Zenk(0);
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 3);

  // Material 1, which the members name.
  ShowPage(InputPages::kMaterialPage);
  MaterialPage& material = Input().Material();
  TypeOver(material.TxtYang, "210000");
  TypeOver(material.TxtPoisson, "0.25");
  // The section comes from the section dialog, which is no input table:
  // its properties are set as that dialog stores them.
  MaterialRecord& section = doc_->Model.Model.Materials.Rec[1];
  section.A = 100;
  section.Ay = section.Az = 80;
  section.IyB = section.IzB = 8000;
  section.IxB = 12000;
  section.ZyB = section.ZzB = 1600;
  section.ZxB = 2400;

  // The point load of node 2 in the current pattern.
  ShowPage(InputPages::kLoadPage);
  LoadPage& load = Input().Load();
  load.TabLoad->setCurrentIndex(0);
  load.GridLoadF->Model().SetCurrentCell(2, 1);
  ASSERT_TRUE(load.RowEditorOpen());
  TypeOver(load.TxtLoadF[0], "10");
  ShowPage(InputPages::kNodePage);

  // The model is what was typed, field by field.
  const ModelTables& m = doc_->Model.Model;
  const NodeRecord nodes[] = {{0, 0, 0, "全固定", 0, ""},
                              {0, 0, 3000, "自由", 0, ""},
                              {4000, 0, 3000, "自由", 0, ""},
                              {4000, 0, 0, "全固定", 0, ""}};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(m.Nodes.Rec[n], nodes[n - 1]) << "node " << n;
  const ElemRecord members[] = {{1, 2, 1, 0}, {2, 3, 1, 0}, {4, 3, 1, 0}};
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(m.Elems.Rec[e], members[e - 1]) << "member " << e;
  EXPECT_EQ(m.Materials.Rec[1].E, 210000);
  EXPECT_EQ(m.Materials.Rec[1].Poisson, 0.25);
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (std::array<double, 3>{10, 0, 0}));
  for (int n : {1, 3, 4}) EXPECT_EQ(m.PLoadWork.Loads.PointLoad[n], (std::array<double, 3>{})) << n;
  EXPECT_TRUE(doc_->Session.DataChanged);
  for (const platform::MsgShown& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;

  boxes.Clear();
  window_->Calc().BtnClc_Click();
  for (const platform::MsgShown& shown : boxes.Shown()) EXPECT_NE(shown.title, "データチェック") << shown.text;
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  // The frame is in equilibrium: the reactions of the two fixed feet take
  // the horizontal load, and the beam carries the top of both columns
  // sideways by nearly the same amount. (The results are held at the
  // analysis's own node numbers and read through its renumbering.)
  const int current = doc_->Model.Model.Patterns.Current;
  auto result = [&](int node) -> const NodeResult& {
    return doc_->Model.Results.NodeAt(current, doc_->Model.Analysis.anRenumNew.at(static_cast<std::size_t>(node)));
  };
  std::array<double, 3> reaction{};
  int fixed = 0, swaying = 0;
  for (int n = 1; n <= 4; ++n) {
    const NodeResult& r = result(n);
    if (r.Dx == 0 && r.Dz == 0) {
      ++fixed;
      for (std::size_t i = 0; i < 3; ++i) reaction[i] += r.Reaction[i + 1];
    }
    if (r.Dx > 1 && std::abs(r.Dx - result(3).Dx) < 1e-2) ++swaying;
  }
  EXPECT_NEAR(reaction[0], -10, 1e-9);
  EXPECT_NEAR(reaction[1], 0, 1e-9);
  EXPECT_NEAR(reaction[2], 0, 1e-9);
  EXPECT_EQ(fixed, 2);
  EXPECT_EQ(swaying, 2);

  Save(Data("typed.ZS12"));
  ASSERT_TRUE(fs::exists(Data("typed.ZS12")));
  EXPECT_FALSE(doc_->Session.DataChanged);
  ModelTables typed = doc_->Model.Model;
  ASSERT_EQ(typed.Patterns.Rec[typed.Patterns.Current].Solved, 1);

  // Something else in the tables, discarded by the reopen.
  doc_->Model.Model.Nodes.Rec[3].X = 1;
  doc_->Model.Model.Elems.Count = 2;
  doc_->Session.DataChanged = true;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Open(Data("typed.ZS12"));
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "typed.ZS12");
  // The file holds the model, not its results: the reopened patterns are
  // unsolved, and all else is as typed.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[p].Solved, 0) << "pattern " << p;
    typed.Patterns.Rec[p].Solved = 0;
  }
  EXPECT_TRUE(SameModel(doc_->Model.Model, typed));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n], nodes[n - 1]) << "node " << n;
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(doc_->Model.Model.Elems.Rec[e], members[e - 1]) << "member " << e;
  EXPECT_EQ(doc_->View.Grids.GridZenk.Rows() - doc_->View.Grids.GridZenk.FixedRows(), 3);
}

}  // namespace
}  // namespace frame
