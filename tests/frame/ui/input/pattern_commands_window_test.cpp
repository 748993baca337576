// The pattern commands pressed in the started window: navigation, the
// clear buttons, the safety class, the mass unit, the member/material
// column switch, combination and templates through their call points, the
// region from the nodes and New; the grids and boxes are read back.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/textfile/text_file.h"
#include "frame/files/model_files.h"
#include "frame/input/pattern_templates.h"
#include "common/ui/load_patterns/pattern_combine_dialog.h"
#include "platform/qt/modal.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Fills a small model in a started window, presses the real controls, and compares the tables in
// doc_ with what the grids, boxes and labels show afterwards. The current pattern's loads are held
// twice, in PLoadWork and in the pattern's own record, so the tests read both sides and often
// switch patterns and return to see that nothing was lost. Message boxes and modal dialogs are
// scripted: the answer or action must be queued before the click that opens them. The last test
// uses the base fixture directly because it starts the program in another mode.
class PatternCommandsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // A failed start ends SetUp here, before FillModel writes through doc_ and window_; googletest
    // then skips the test body as well.
    ASSERT_TRUE(StartWithNewModel());
    FillModel();
  }

  // Three nodes, two members of material 2, a point load in pattern 1
  // (current), named patterns 3 and 7, pattern 3 with its own point load.
  void FillModel() {
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 3;
    for (int n = 1; n <= 3; ++n) {
      // The offset of 400 keeps the lowest X away from zero (600, 1600, 2600), so the region test
      // can tell a computed origin from a default one.
      m.Nodes.Rec[n].X = 1000.0 * n - 400;
      m.Nodes.Rec[n].Mass = 1;
    }
    m.Nodes.Rec[3].Z = 2600;
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 2, 0};
    m.Elems.Rec[2] = {2, 3, 2, 0};
    m.Materials.Rec[1].Name = "鋼材";
    m.PLoadWork.Loads.PointLoad[2] = {0, -5, 0};
    // The working loads and the record of pattern 1 must agree from the start, since the tests
    // check the same -5 sometimes in one and sometimes in the other.
    m.Patterns.Rec[1].Loads = m.PLoadWork.Loads;
    m.Patterns.Rec[3].Loads.PointLoad[1] = {9, 0, 0};
    m.Patterns.Rec[3].Name = "風";
    m.Patterns.Rec[7].Name = "地震";
    // With each pattern marked solved, a Solved of 0 later on shows that a command made the
    // results stale.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    // The tables were written directly, behind the controls' backs, so the lists have to be
    // refreshed before a test reads them.
    Input().ShowModelLists();
    Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
    // Cleared last, so that a later true comes from the command under test and not from this
    // setup.
    doc_->Session.DataChanged = false;
  }

  InputPages& Input() { return window_->Input(); }
  LoadPage& Load() { return Input().Load(); }
  // Gives tests a read-only view of the cells; the column width test, which has to write, takes
  // its own mutable reference.
  const platform::FlexGridModel& Grid(platform::FlexGrid* g) { return g->Model(); }
};

TEST_F(PatternCommandsWindowTest, NavigationButtonsSwitchAndTheLabelFollows) {
  struct Step {
    int button, pattern;
    const char* label;
  };
  // Buttons 0 and 5 go to the first and last pattern, 2 and 3 move by one, 1 and 4 jump to the
  // nearest pattern in use. From 1, button 4 skips the empty pattern 2 and lands on 3, then on 7,
  // which has only a name; pressed again it stays on 7. Moves past either end stay put too, as 50
  // and 1 show.
  const Step steps[] = {{4, 3, "3/50"}, {4, 7, "7/50"}, {4, 7, "7/50"}, {1, 3, "3/50"}, {5, 50, "50/50"},
                        {3, 50, "50/50"}, {2, 49, "49/50"}, {0, 1, "1/50"}, {2, 1, "1/50"}, {3, 2, "2/50"}};
  for (const Step& s : steps) {
    Load().BtnScrollPLoad[static_cast<std::size_t>(s.button)]->click();
    EXPECT_EQ(doc_->Model.Model.Patterns.Current, s.pattern) << "button " << s.button;
    EXPECT_EQ(Load().LblPLoadNo->text().toStdString(), s.label);
  }
  // Pattern 3 was shown with its own loads and name on the way.
  Load().BtnScrollPLoad[4]->click();
  // The grid writes a non-negative number with a leading space, where a negative one has its sign;
  // the expected texts depend on it.
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(1, 1), " 9");
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風");
  // Pattern 1's load has survived other patterns being shown in between.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[2][1], -5);
}

TEST_F(PatternCommandsWindowTest, ClearButtonAsksAndEmptiesTheCurrentPatternsGrid) {
  platform::ScriptedMessageBoxes boxes;
  // The first press is cancelled to show that the question comes before any change; the -5 must
  // still be there.
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  Load().BtnLoadClr[0]->click();
  EXPECT_EQ(doc_->Model.Model.PLoadWork.Loads.PointLoad[2][1], -5);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "集中荷重データ全消去");

  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Load().BtnLoadClr[0]->click();
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[2][1], 0);
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(2, 2), " 0");
  // Pattern 3 has a point load of its own, which proves that the clear is limited to the current
  // pattern.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Loads.PointLoad[1][0], 9);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_TRUE(doc_->Session.DataChanged);

  // Away and back: pattern 1 stays without its point load.
  Load().BtnScrollPLoad[4]->click();
  Load().BtnScrollPLoad[0]->click();
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(2, 2), " 0");
  // One undo brings the load back.
  window_->Undo().BtnUndoRedo_Click(0);
  window_->Undo().BtnUndoRedo_Click(0);
  window_->Undo().BtnUndoRedo_Click(0);
  // Three actions lie between this state and the one with the load: the clear, the move to pattern
  // 3 and the move back. Undo takes them in reverse, so the load returns with the third press.
  EXPECT_EQ(doc_->Model.Model.PLoadWork.Loads.PointLoad[2][1], -5);
}

TEST_F(PatternCommandsWindowTest, SafetyClassBoxMarksTheNameAndTheList) {
  Load().BtnScrollPLoad[4]->click();  // pattern 3 "風"
  Load().ChkPloadSafeRateID->setChecked(true);
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風(短期)");
  // List entries count from 0, so pattern 3 is entry 2; its number is padded to three places.
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(2).toStdString(), "  3 風(短期)");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].SafetyClass, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 0);
  // The box shows each pattern's own class.
  Load().BtnScrollPLoad[0]->click();
  EXPECT_FALSE(Load().ChkPloadSafeRateID->isChecked());
  // Showing pattern 1 cleared the box without a user's click. Finding it checked again here proves
  // that this did not overwrite the class of pattern 3.
  Load().BtnScrollPLoad[4]->click();
  EXPECT_TRUE(Load().ChkPloadSafeRateID->isChecked());
  Load().ChkPloadSafeRateID->setChecked(false);
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風");
}

TEST_F(PatternCommandsWindowTest, LengthBasisShowsItsLabelAndMakesTheResultsStale) {
  Load().OptDistLoadMode[1]->click();
  EXPECT_EQ(Load().LblTDType->text().toStdString(), "傾斜要素対象長さ=実長");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].InclinedBasis, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  // Pattern 2 still has the default basis, so the label must change on the way there and change
  // back on the return to pattern 1.
  Load().BtnScrollPLoad[3]->click();
  EXPECT_EQ(Load().LblTDType->text().toStdString(), "傾斜要素対象長さ=基準軸投影長");
  Load().BtnScrollPLoad[2]->click();
  EXPECT_TRUE(Load().OptDistLoadMode[1]->isChecked());
  EXPECT_EQ(Load().LblTDType->text().toStdString(), "傾斜要素対象長さ=実長");
}

TEST_F(PatternCommandsWindowTest, MassUnitButtonAndMemberMaterialSwitchRewriteTheGrids) {
  Input().TabPre->setCurrentIndex(InputPages::kMassPage);
  Input().MassFlag().BtnLoadMassUnit->click();
  const platform::FlexGridModel& mass = Grid(Input().MassFlag().GridMassFlag);
  EXPECT_EQ(mass.TextMatrix(0, 4), "質量(N)");
  // The stored mass itself is converted, not just its display: 1 kg times 9.80665 gives 9.80665 N.
  // The way back divides, hence the small tolerance in the later check.
  EXPECT_DOUBLE_EQ(doc_->Model.Model.Nodes.Rec[1].Mass, 9.80665);
  EXPECT_TRUE(doc_->Session.DataChanged);
  Input().MassFlag().BtnLoadMassUnit->click();
  EXPECT_EQ(mass.TextMatrix(0, 4), "質量(kg)");
  EXPECT_NEAR(doc_->Model.Model.Nodes.Rec[1].Mass, 1, 1e-15);

  Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
  const platform::FlexGridModel& dist = Grid(Load().GridLoadD);
  EXPECT_EQ(dist.TextMatrix(1, 0), "1");
  Load().BtnLoadMassEtc0->click();
  EXPECT_EQ(Load().BtnLoadMassEtc0->text().toStdString(), "材料");
  // Both members use material 2, so the first row now reads 2, where the member view read 1.
  EXPECT_EQ(dist.TextMatrix(1, 0), "2");
  EXPECT_EQ(dist.TextMatrix(1, 6), "1");
  Load().BtnLoadMassEtc0->click();
  EXPECT_EQ(dist.TextMatrix(2, 0), "2");
  EXPECT_EQ(Load().BtnLoadMassEtc0->text().toStdString(), "要素");
}

TEST_F(PatternCommandsWindowTest, CombinationShowsItsOutcomeOrIsRefused) {
  platform::ScriptedMessageBoxes boxes;
  // 999 trapezoids here and 1 in pattern 3 add up to 1000, which is over the limit. The refusal
  // must come before anything is written, so pattern 1 keeps its empty name.
  doc_->Model.Model.Patterns.Rec[4].Loads.TrapCount = 999;
  doc_->Model.Model.Patterns.Rec[3].Loads.TrapCount = 1;
  EXPECT_EQ(Load().CombineIntoCurrent({{4, 1}, {3, 1}}, "x"), CombineOutcome::TooManyTrapezoids);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Name, "");
  doc_->Model.Model.Patterns.Rec[4].Loads.TrapCount = 0;
  doc_->Model.Model.Patterns.Rec[3].Loads.TrapNodes[1] = {1, 3};
  doc_->Model.Model.Patterns.Rec[3].Loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};

  // Each pair is a pattern and its factor. With -1 the 9 of pattern 3 becomes -9, and the old -5
  // on node 2 is replaced, not added to, so its cell reads 0.
  ASSERT_EQ(Load().CombineIntoCurrent({{3, -1}}, "逆風"), CombineOutcome::Done);
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(1, 1), "-9");
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(2, 2), " 0");
  const platform::FlexGridModel& trap = Grid(Load().GridLoadTD);
  // One trapezoid takes two rows below the header, which makes three; the last of its six values,
  // 6, ends up as -6 in the second.
  ASSERT_EQ(trap.Rows(), 3);
  EXPECT_EQ(trap.TextMatrix(1, 1), "始点=1");
  EXPECT_EQ(trap.TextMatrix(2, 4), "-6");
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "逆風");
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(0).toStdString(), "  1 逆風");
}

TEST_F(PatternCommandsWindowTest, CombinationButtonCombinesWhatItsDialogChose) {
  // Starts at 0 so that the 1 read at the end can only come from the accepted dialog.
  doc_->Session.Settings.MainPage.PLoadCopyNo = 0;
  ASSERT_EQ(Load().BtnPLoadCopy[0]->text().toStdString(), "荷重ﾊﾟﾀｰﾝ ｺﾋﾟｰ・合成");
  {
    platform::ScriptedModalDialogs dialogs;  // no action: the dialog is closed
    Load().BtnPLoadCopy[0]->click();
  }
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[2][1], -5);
  EXPECT_FALSE(doc_->Session.DataChanged);

  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<load_patterns::PatternCombineDialog&>(dialog);
    EXPECT_EQ(d.LblPLoadNo->text().toStdString(), "  1");
    // The other 49 patterns after the empty entry: pattern 3 is entry 2.
    ASSERT_EQ(d.ComboPLoadCopy[0]->count(), 50);
    EXPECT_EQ(d.ComboPLoadCopy[0]->itemText(2).toStdString(), "  3 風");
    d.ComboPLoadCopy[0]->setCurrentIndex(2);
    // Selects the minus sign, which both negates the loads and puts the "-" before the copied
    // name.
    d.OptM[0]->setChecked(true);
    d.ChkPLoadNameAdd->setChecked(true);
    d.BtnOK->click();
  });
  Load().BtnPLoadCopy[0]->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "PLoadCopy");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[1][0], -9);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[2][1], 0);
  EXPECT_EQ(Grid(Load().GridLoadF).TextMatrix(1, 1), "-9");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Name, "-風(ｺﾋﾟｰ3)");
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "-風(ｺﾋﾟｰ3)");
  EXPECT_EQ(doc_->Session.Settings.MainPage.PLoadCopyNo, 1);
  EXPECT_TRUE(doc_->Session.DataChanged);
}

TEST_F(PatternCommandsWindowTest, TemplateFileShortOfItsLinesChangesNothing) {
  platform::ScriptedMessageBoxes boxes;
  std::string text = "テンプレート名称＝,標準\r\ncaptions\r\n";
  for (int p = 1; p <= 50; ++p) text += std::to_string(p) + ",T" + std::to_string(p) + ",,,,0,0,-1,長期,実長\r\n";
  const std::string whole = (root_ / "Template" / PatternTemplateFileName(1)).string();
  const std::string shortFile = (root_ / "Template" / PatternTemplateFileName(2)).string();
  textfile::WriteFileAtomic(whole, textfile::ToCp932(text));
  // Cutting just before the last line leaves the two heading lines and 49 patterns, one short of
  // the 50 needed.
  textfile::WriteFileAtomic(shortFile, textfile::ToCp932(text.substr(0, text.rfind("50,T50"))));

  // A copy of the whole table, so the comparison also catches a reader that stores some lines
  // before it notices the missing one.
  const LoadPatternTable before = doc_->Model.Model.Patterns;
  EXPECT_FALSE(Load().ReadPatternTemplateFile(shortFile));
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(doc_->Model.Model.Patterns, before);

  ASSERT_TRUE(Load().ReadPatternTemplateFile(whole));
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "T1");
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(49).toStdString(), " 50 T50");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 0);
  // A single press takes back the template for the whole table: pattern 3 regains its name and
  // pattern 50 is unnamed again.
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "風");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[50].Name, "");
}

TEST_F(PatternCommandsWindowTest, RegionFromTheNodesFillsTheRegionBoxes) {
  Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  Input().Node().BtnGetRyoiki->click();
  // Nodes at X 600, 1600, 2600; the last one at Z 2600.
  EXPECT_EQ(doc_->Model.Ryoiki.Kijun, (std::array<double, 3>{600, 0, 0}));
  // The lengths are the largest minus the smallest coordinate on each axis: 2600 - 600 = 2000 in
  // X, 0 in Y, where the nodes do not differ, and 2600 - 0 in Z.
  EXPECT_EQ(doc_->Model.Ryoiki.Len, (std::array<double, 3>{2000, 0, 2600}));
  EXPECT_EQ(Input().Node().TxtRyoikiLen[0]->text().toStdString(), "2000");
  EXPECT_TRUE(Input().Node().OptRyoikiDsp[1]->isChecked());
}

TEST_F(PatternCommandsWindowTest, ColumnWidthResetButtonsPutTheDefaultsBack) {
  ResultPages& results = window_->Results();
  platform::FlexGridModel& force = results.Force().GridForce->Model();
  force.SetColWidth(1, 3000);
  force.SetColWidth(7, 200);
  // Checked beforehand so that the loop after the reset has something to find cleared.
  results.Force().OptResColRead[2]->setChecked(true);
  results.BtnColWid[0]->click();
  EXPECT_EQ(force.ColWidth(1), 450);
  EXPECT_EQ(force.ColWidth(7), 1260);
  for (QRadioButton* option : results.Force().OptResColRead) EXPECT_FALSE(option->isChecked());
  platform::FlexGridModel& takeOff = results.TakeOff().GridShuukei->Model();
  takeOff.SetColWidth(1, 10);
  results.BtnColWid[3]->click();
  EXPECT_EQ(takeOff.ColWidth(1), 2000);
}

TEST_F(PatternCommandsWindowTest, NewAnsweredNoKeepsTheMaterialsOnly) {
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  window_->Bar().BtnNew->click();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 3);
  // Cancel left the model alone; No empties it but spares the materials, and Yes, further down,
  // clears those too.
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->Bar().BtnNew->click();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 0);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "鋼材");
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
  // The No has emptied the model, so it is filled again to give the Yes a full one to clear.
  FillModel();
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  window_->Bar().BtnNew->click();
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "");
}

TEST_F(StartedWindowTest, PlaneNewWithTheChooserClosedKeepsTheModel) {
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    ASSERT_TRUE(Start("2D"));
  }
  doc_->Model.Model.Nodes.Count = 2;
  doc_->Model.Model.Nodes.Rec[2].X = 5;
  platform::ScriptedMessageBoxes boxes;
  // Yes to the message is not enough by itself: with the chooser closed afterwards, the two nodes
  // must remain and the window must stay open.
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  {
    platform::ScriptedModalDialogs dialogs;  // no action: the chooser is closed
    window_->Bar().BtnNew->click();
  }
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 2);
  EXPECT_TRUE(window_->isVisible());
  // Each press uses up one queued answer, so the second attempt needs its own.
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    window_->Bar().BtnNew->click();
  }
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
  EXPECT_EQ(doc_->Model.FramePlane, "XZ");
}

}  // namespace
}  // namespace frame
