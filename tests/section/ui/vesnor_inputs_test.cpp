// The calculation's inputs and the tabs of the section window, headless: a
// change of the torsional moment, the length or the shear modulus after a
// calculation leaves no value of the inputs before on show or in any
// output, marks the data changed and (moment and length) is an undo step
// of its own; the boxes take only digits and one point; a switch of Tab1,
// TabElem or TabClc by the user is an undo step that undo and redo put
// back, a page the program turns to is none.

#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "section/outputs/result_panel.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/panels/result_page.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/user_input.h"

namespace section {
namespace {

// Every command that puts the results out: copy, spreadsheet, files,
// report, registration.
const std::vector<std::string> kResultOutputs = {"output.clip_copy", "output.excel", "output.dxf",    "output.html",
                                                 "output.csv",  "output.bmp",   "output.preview", "output.print",
                                                 "output.pdf",  "output.register", "output.panel"};

class VesnorInputsTest : public VesnorWindowTest {
 protected:
  // The sample box calculated by finite elements, meshed at the question.
  void StartCalculatedByElements() {
    Start(StageSample("sample_box.ZC12"));
    platform::ScriptedMessageBoxes boxes;
    W().Calc().TabClc->setCurrentIndex(0);
    W().Calc().TxtYoung->setText("79000");
    boxes.QueueAnswer(platform::MsgAnswer::Ok);
    ASSERT_TRUE(W().RunCommand("calc.run"));
    ASSERT_TRUE(D().Model.Result.Valid);
    D().Session.DataChanged = false;
  }
  std::string Box(QLineEdit* box) const { return box->text().toStdString(); }
  void ExpectNothingOfTheOldInputs(const char* what) {
    EXPECT_FALSE(D().Model.Result.Valid) << what;
    for (int i = 0; i < ResultPage::kRows; ++i) EXPECT_EQ(ResultLabel(i), "") << what << " row " << i;
    EXPECT_EQ(W().Results().LblZxTau->text().toStdString(), "") << what;
    for (const std::string& id : kResultOutputs) {
      EXPECT_FALSE(W().Commands().IsEnabled(id)) << what << " " << id;
      EXPECT_FALSE(W().RunCommand(id)) << what << " " << id;
    }
    const ResultPanel panel = ResultPanelOf(D().Model);
    for (const std::string& value : panel.values) EXPECT_EQ(value, "") << what;
  }
};

TEST_F(VesnorInputsTest, AChangedInputLeavesNoResultOfTheInputsBefore) {
  StartCalculatedByElements();
  // What the calculation showed: every property and the torsion rows.
  ASSERT_NE(ResultLabel(12), "");
  ASSERT_NE(ResultLabel(13), "");
  ASSERT_NE(W().Results().LblZxTau->text().toStdString(), "");
  for (const std::string& id : kResultOutputs) ASSERT_TRUE(W().Commands().IsEnabled(id)) << id;

  W().Calc().TxtTrq->setText("2000");
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_EQ(D().Model.FileSettings.TrqText, "2000");
  ExpectNothingOfTheOldInputs("torque");

  // The length and the shear modulus the same.
  StartCalculatedByElements();
  W().Calc().TxtLen->setText("500");
  EXPECT_TRUE(D().Session.DataChanged);
  ExpectNothingOfTheOldInputs("length");
  StartCalculatedByElements();
  W().Calc().TxtYoung->setText("80000");
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_EQ(D().Model.FileSettings.YoungText, "80000");
  ExpectNothingOfTheOldInputs("shear modulus");

  // A calculation with the new inputs brings the results back.
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_EQ(D().Model.Result.ShearG, 80000);
  EXPECT_NE(ResultLabel(13), "");
}

TEST_F(VesnorInputsTest, EachKeyOfTheMomentAndTheLengthIsAnUndoStep) {
  StartCalculatedByElements();
  QLineEdit* trq = W().Calc().TxtTrq;
  QLineEdit* len = W().Calc().TxtLen;
  ASSERT_EQ(Box(trq), "1000");
  trq->setFocus();
  testsupport::TypeOver(trq, "25");
  ASSERT_EQ(Box(trq), "25");
  testsupport::TypeKeys(len, "0");
  ASSERT_EQ(Box(len), "10000");
  auto* undo = W().Get<QPushButton>("BtnUndoRedo(0)");
  auto* redo = W().Get<QPushButton>("BtnUndoRedo(1)");
  ASSERT_TRUE(undo->isEnabled());
  // Undo walks back through the texts typed, the box taking the focus.
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(Box(len), "1000");
  EXPECT_EQ(W().focusWidget(), len);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(Box(trq), "2");
  EXPECT_EQ(W().focusWidget(), trq);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(Box(trq), "1000");
  EXPECT_EQ(D().Model.FileSettings.TrqText, "1000");
  // The replay records nothing: redo goes forward again.
  ASSERT_TRUE(redo->isEnabled());
  ASSERT_TRUE(W().RunCommand("edit.redo"));
  EXPECT_EQ(Box(trq), "2");
  // A change of blanks only is no step.
  const std::int16_t pos = D().Session.Undo.UndoPos;
  trq->setText(" 2 ");
  EXPECT_EQ(D().Session.Undo.UndoPos, pos);
  EXPECT_FALSE(D().Model.Result.Valid);
}

TEST_F(VesnorInputsTest, TheInputBoxesTakeDigitsAndOnePointOnly) {
  Start(StageSample("sample_box.ZC12"));
  for (QLineEdit* box : {W().Calc().TxtTrq, W().Calc().TxtLen, W().Calc().TxtYoung}) {
    box->setEnabled(true);
    box->setText("12");
    box->setCursorPosition(2);
    testsupport::TypeKeys(box, "a-.5.x");
    EXPECT_EQ(Box(box), "12.5") << box->objectName().toStdString();
  }
}

TEST_F(VesnorInputsTest, TabSwitchesOfTheUserAreUndoStepsAndComeBack) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_EQ(W().Tab1->currentIndex(), 0);
  // Switches the program makes are not recorded.
  EXPECT_FALSE(W().Get<QPushButton>("BtnUndoRedo(0)")->isEnabled());
  W().Tab1->setCurrentIndex(1);  // the mesh page, as the user's click
  W().Tab1->setCurrentIndex(0);
  W().Editor().TabElem->setCurrentIndex(1);
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_EQ(D().Session.Undo.UndoPos, 4);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(W().Calc().TabClc->currentIndex(), 0);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(W().Editor().TabElem->currentIndex(), 0);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(W().Tab1->currentIndex(), 1);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_EQ(D().Session.Undo.UndoPos, 0);
  // Redo takes them forward in their order, recording nothing itself.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(W().RunCommand("edit.redo")) << k;
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_EQ(W().Editor().TabElem->currentIndex(), 1);
  EXPECT_EQ(W().Calc().TabClc->currentIndex(), 1);
  EXPECT_EQ(D().Session.Undo.UndoPos, 4);
  EXPECT_EQ(D().Session.Undo.RedoPos, 0);
}

TEST_F(VesnorInputsTest, UndoToTheResultsPageWaitsForResults) {
  StartCalculated();  // the line integral; the program turned to the results
  const std::int16_t pos = D().Session.Undo.UndoPos;
  W().Tab1->setCurrentIndex(0);  // the user leaves the results
  ASSERT_EQ(D().Session.Undo.UndoPos, pos + 1);
  W().Calc().TxtLen->setText("500");  // the results go
  ASSERT_FALSE(D().Model.Result.Valid);
  ASSERT_TRUE(W().RunCommand("edit.undo"));  // the length back
  ASSERT_TRUE(W().RunCommand("edit.undo"));  // the page back: no results to show
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_EQ(D().Session.Undo.UndoPos, pos);
  EXPECT_EQ(D().Session.Undo.RedoPos, 2);
}

}  // namespace
}  // namespace section
