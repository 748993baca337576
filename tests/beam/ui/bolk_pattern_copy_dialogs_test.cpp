// The load page's two copy buttons headless: the combination dialog and
// the serial copy dialog scripted as a user fills them, what the copy does
// to the model, and that Cancel or a refused choice changes nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "beam/input/pattern_commands.h"
#include "beam/ui/dialogs/pattern_copy_dialogs.h"
#include "common/ui/load_patterns/pattern_combine_dialog.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

// Puts each test on the load page with known loads in patterns 2 and 3 and pattern 5 current, so
// that a copy's result can be worked out by hand. A script for the dialog has to be queued before
// its copy button is clicked, because the click runs the dialog before it returns.
class BolkPatternCopyTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->TabMain->setCurrentIndex(2);
    // Patterns 2 and 3 get known loads and names; pattern 5 is current.
    for (int p : {2, 3}) {
      // Pattern 2 gets P[2] = 20, M[3] = 2 and a trapezoid from 2 to 4; pattern 3 gets 30, 3 and 3
      // to 6. GV differs in sign and size (0.5 and -0.75), so that a sum, a difference and a
      // choice of one can be told apart.
      BeamLoadPattern& rec = doc_->Model.Patterns.Rec[p];
      rec.Name = "P" + std::to_string(p);
      rec.GV = p == 2 ? 0.5 : -0.75;
      rec.Loads.P[2] = 10.0 * p;
      rec.Loads.M[3] = 1.0 * p;
      rec.Loads.TrapCount = 1;
      rec.Loads.Trap[1] = {1, 2, 1.0 * p, 2.0 * p, doc_->Model.Nodes.Rec[1].X, doc_->Model.Nodes.Rec[2].X};
    }
    // The list counts from 0 and the patterns from 1: index 4 is pattern 5.
    Loads().ComboPLoad->setCurrentIndex(4);
    Loads().ComboPLoad_Click();
    ASSERT_EQ(doc_->Model.Patterns.Current, 5);
    // Cleared last, so that a flag found set later comes from the copy under test and not from
    // this preparation.
    doc_->Session.DataChanged = false;
  }
  LoadPage& Loads() { return window_->Input().Loads(); }
  static void Choose(QComboBox* list, const std::string& item) {
    // findText gives -1 for a missing entry, and passing that on would clear the selection. The
    // fatal assertion leaves just this helper; the calling script runs on.
    const int at = list->findText(QString::fromStdString(item));
    ASSERT_GE(at, 0) << item;
    list->setCurrentIndex(at);
  }
  std::string Item(int p) const { return PatternListItem(p, doc_->Model.Patterns.Rec[p].Name); }
};

TEST_F(BolkPatternCopyTest, TheCombinationFillsTheCurrentPatternWithTheSignedSources) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([this](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    // The current pattern is not offered as a source; the empty entry is first.
    EXPECT_LT(form.ComboPLoadCopy[0]->findText(QString::fromStdString(Item(5))), 0);
    EXPECT_EQ(form.ComboPLoadCopy[0]->itemText(0), "");
    EXPECT_EQ(form.LblPLoadNo->text(), "  5");
    // Slots 0 and 3 are filled and the two between stay empty, so gaps are allowed. The minus sign
    // on slot 3 makes the result pattern 2 less pattern 3.
    Choose(form.ComboPLoadCopy[0], Item(2));
    Choose(form.ComboPLoadCopy[3], Item(3));
    form.OptM[3]->setChecked(true);
    form.TxtPLoadName->setText("P2-P3");
    form.BtnOK->click();
  });
  BeamLoadPattern four = doc_->Model.Patterns.Rec[4];
  four.ClcFlag = 0;
  const std::int16_t otherFlag = doc_->Model.Patterns.Rec[4].ClcFlag;
  Loads().BtnPLoadCopy[0]->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  const BeamLoadPattern& five = doc_->Model.Patterns.Rec[5];
  EXPECT_EQ(five.Name, "P2-P3");
  EXPECT_EQ(five.Loads.P[2], 20 - 30);
  EXPECT_EQ(five.Loads.M[3], 2 - 3);
  // LoadWork is held apart from the pattern's record; a copy into Rec[5] alone would leave it with
  // the old loads.
  EXPECT_EQ(doc_->Model.LoadWork.P[2], 20 - 30);
  ASSERT_EQ(five.Loads.TrapCount, 2);
  // The trapezoids are listed one after the other, not merged: the second is pattern 3's, its
  // start value 3 turned to -3 by the minus sign.
  EXPECT_EQ(five.Loads.Trap[2].StartValue, -3);
  // The sign chosen for a source does not reach GV: it would turn pattern 3's value into 0.75,
  // while a sum or a difference would give -0.25 or 1.25.
  EXPECT_EQ(five.GV, -0.75);  // the larger magnitude
  EXPECT_EQ(five.ClcFlag, 0);
  EXPECT_EQ(doc_->Model.Patterns.Rec[4].ClcFlag, otherFlag);  // only the filled pattern loses its results
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(Loads().TxtPLoadName->text(), "P2-P3");
}

// "パターン名称の後にコピー元の番号を付ける(ｺﾋﾟｰ*)" starts unticked; ticked,
// the name is built from the sources with their numbers, and the box is
// shown as the last confirmed combination left it (a Cancel keeps it).
TEST_F(BolkPatternCopyTest, TheNumberAppendBoxNamesThePatternAfterItsSourcesAndIsKept) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([this](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    EXPECT_EQ(form.ChkPLoadNameAdd->text(), "パターン名称の後にコピー元の番号を付ける(ｺﾋﾟｰ*)");
    EXPECT_FALSE(form.ChkPLoadNameAdd->isChecked());
    Choose(form.ComboPLoadCopy[0], Item(2));
    Choose(form.ComboPLoadCopy[1], Item(3));
    form.OptM[1]->click();
    EXPECT_EQ(form.TxtPLoadName->text(), "P2-P3");
    form.ChkPLoadNameAdd->click();
    EXPECT_EQ(form.TxtPLoadName->text(), "P2(ｺﾋﾟｰ2)-P3(ｺﾋﾟｰ3)");
    form.BtnOK->click();
  });
  Loads().BtnPLoadCopy[0]->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(doc_->Model.Patterns.Rec[5].Name, "P2(ｺﾋﾟｰ2)-P3(ｺﾋﾟｰ3)");
  EXPECT_EQ(Loads().TxtPLoadName->text(), "P2(ｺﾋﾟｰ2)-P3(ｺﾋﾟｰ3)");
  EXPECT_EQ(doc_->Model.Patterns.Rec[5].Loads.P[2], 20 - 30);
  EXPECT_TRUE(doc_->Session.CombineAppendNumbers);

  // Shown ticked the next time; a Cancel changes neither the box nor the
  // pattern.
  const BeamModel before = doc_->Model;
  dialogs.Queue([](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    EXPECT_TRUE(form.ChkPLoadNameAdd->isChecked());
    // The box ticked as the dialog opens builds the name at once, from no
    // source yet.
    EXPECT_EQ(form.TxtPLoadName->text(), "");
    // Unticked before the Cancel, so that a flag stored on the click instead of on OK would be
    // found false afterwards.
    form.ChkPLoadNameAdd->click();
    form.BtnCancel->click();
  });
  Loads().BtnPLoadCopy[0]->click();
  EXPECT_TRUE(doc_->Session.CombineAppendNumbers);
  EXPECT_TRUE(doc_->Model == before);

  // Unticked and confirmed: off the next time.
  dialogs.Queue([this](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    form.ChkPLoadNameAdd->click();
    Choose(form.ComboPLoadCopy[2], Item(3));
    EXPECT_EQ(form.TxtPLoadName->text(), "P3");
    form.BtnOK->click();
  });
  dialogs.Queue([](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    EXPECT_FALSE(form.ChkPLoadNameAdd->isChecked());
    form.BtnCancel->click();
  });
  // Two scripts are waiting and each click uses one, in the order queued: this click confirms
  // pattern 3 alone, the next one looks at the box and cancels.
  Loads().BtnPLoadCopy[0]->click();
  EXPECT_FALSE(doc_->Session.CombineAppendNumbers);
  EXPECT_EQ(doc_->Model.Patterns.Rec[5].Name, "P3");
  Loads().BtnPLoadCopy[0]->click();
  EXPECT_EQ(dialogs.PendingActions(), 0u);
}

TEST_F(BolkPatternCopyTest, CancelOrNoSourceChangesNothing) {
  // A copy of the whole model, so that the comparison at the end also finds a change in a pattern
  // other than the current one.
  const BeamModel before = doc_->Model;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue([&boxes](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    form.BtnOK->click();  // no source: refused, the dialog stays
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "コピー元荷重パターンが未選択です．");
    EXPECT_FALSE(form.Choice);
    form.BtnCancel->click();
  });
  dialogs.Queue([](QDialog& d) {
    auto& form = dynamic_cast<SerialCopyDialog&>(d);
    // Index 3 is pattern 4 and index 1 is pattern 2, a range running backwards.
    form.ComboPLoadCopy[0]->setCurrentIndex(3);
    form.ComboPLoadCopy[1]->setCurrentIndex(1);  // last before first: refused
    form.BtnOK->click();
    EXPECT_FALSE(form.Answer);
    form.BtnCancel->click();
  });
  Loads().BtnPLoadCopy[0]->click();
  Loads().BtnPLoadCopy[1]->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_TRUE(doc_->Model == before);
  EXPECT_FALSE(doc_->Session.DataChanged);
}

TEST_F(BolkPatternCopyTest, TheSerialCopyScalesARangeOntoDestinationsUpToTheLastPattern) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([this](QDialog& d) {
    auto& form = dynamic_cast<SerialCopyDialog&>(d);
    // One entry for each pattern, without the empty one that heads the combination dialog's lists.
    ASSERT_EQ(form.ComboPLoadCopy[0]->count(), kMaxLoadPatterns);
    Choose(form.ComboPLoadCopy[0], Item(2));
    Choose(form.ComboPLoadCopy[1], Item(4));
    Choose(form.ComboPLoadCopy[2], Item(49));
    // Three sources onto 49: the third would fall beyond 50.
    EXPECT_TRUE(form.PloadEndNo->text().startsWith("50"));
    // Factor 2 on pattern 2 gives P[2] = 20 * 2 = 40, a trapezoid ending at 4 * 2 = 8 and, with
    // ChkAccType ticked, GV = 0.5 * 2 = 1.
    form.TxtLoadKeisuu->setText("2");
    form.ChkAccType->setChecked(true);
    form.TxtAddMoji->setText("(x2)");
    form.BtnOK->click();
  });
  // Copied by value before the click, since a reference would show the pattern already filled. Its
  // Comments must outlive the copy.
  const BeamLoadPattern fifty = doc_->Model.Patterns.Rec[50];
  Loads().BtnPLoadCopy[1]->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  const BeamLoadPattern& d49 = doc_->Model.Patterns.Rec[49];
  const BeamLoadPattern& d50 = doc_->Model.Patterns.Rec[50];
  EXPECT_EQ(d49.Name, "P2(x2)");
  EXPECT_EQ(d49.Loads.P[2], 40);
  EXPECT_EQ(d49.Loads.Trap[1].EndValue, 8);
  EXPECT_EQ(d49.GV, 1.0);  // scaled too
  EXPECT_EQ(d50.Name, "P3(x2)");
  EXPECT_EQ(d50.Loads.P[2], 60);
  EXPECT_EQ(d50.Comments, fifty.Comments);
  // The first destination becomes current, not the last one filled; its list index is 49 - 1 = 48.
  EXPECT_EQ(doc_->Model.Patterns.Current, 49);
  EXPECT_EQ(Loads().ComboPLoad->currentIndex(), 48);
  EXPECT_TRUE(doc_->Session.DataChanged);
}

TEST_F(BolkPatternCopyTest, TheNameBoxTakesTheFocusAfterASwitchAndAfterACopyKeptOrCancelled) {
  window_->show();
  // Qt reports a focus widget only while one of the application's windows is active.
  QApplication::setActiveWindow(window_.get());
  // Run before each step; otherwise the name box could still hold the focus from the step before,
  // and the check would pass without anything having set it.
  auto focusElsewhere = [this] {
    Loads().TxtGV->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Loads().TxtGV);
  };
  focusElsewhere();
  Loads().BtnScrollPLoad[2]->click();  // one pattern back
  // Pattern 4 stays current from here on, so the confirmed copy at the end fills record 4 and not
  // 5.
  ASSERT_EQ(doc_->Model.Patterns.Current, 4);
  EXPECT_EQ(QApplication::focusWidget(), Loads().TxtPLoadName);

  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) { dynamic_cast<load_patterns::PatternCombineDialog&>(d).BtnCancel->click(); });
  focusElsewhere();
  Loads().BtnPLoadCopy[0]->click();
  EXPECT_EQ(QApplication::focusWidget(), Loads().TxtPLoadName);

  dialogs.Queue([](QDialog& d) { dynamic_cast<SerialCopyDialog&>(d).BtnCancel->click(); });
  focusElsewhere();
  Loads().BtnPLoadCopy[1]->click();
  EXPECT_EQ(QApplication::focusWidget(), Loads().TxtPLoadName);

  dialogs.Queue([this](QDialog& d) {
    auto& form = dynamic_cast<load_patterns::PatternCombineDialog&>(d);
    Choose(form.ComboPLoadCopy[0], Item(2));
    form.BtnOK->click();
  });
  focusElsewhere();
  Loads().BtnPLoadCopy[0]->click();
  ASSERT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(doc_->Model.Patterns.Rec[4].Loads.P[2], 20);
  EXPECT_EQ(QApplication::focusWidget(), Loads().TxtPLoadName);
}

}  // namespace
}  // namespace beam
