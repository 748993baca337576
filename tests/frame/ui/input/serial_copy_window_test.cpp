// The serial copy button of the load page on the started window: the
// dialog opens over the pattern list, and what it hands back is copied.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/ui/serial_copy_dialog.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Drives the load page's serial copy button with a scripted modal dialog and checks the pattern
// tables afterwards. The fixture gives patterns 2 and 3 one point load each on different nodes, so
// a mixed-up source or target shows in the results.
class SerialCopyWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 2;
    m.Nodes.Rec[2].X = 1000;
    m.Elems.Count = 1;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Patterns.Rec[2].Loads.PointLoad[1] = {0, 0, -4};
    m.Patterns.Rec[2].Name = "積載";
    m.Patterns.Rec[3].Loads.PointLoad[2] = {1.5, 0, 0};
    // The tables were written directly, so the lists are refilled here to show the new pattern
    // name.
    window_->Input().ShowModelLists();
    window_->Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
  }
  LoadPage& Load() { return window_->Input().Load(); }
};

TEST_F(SerialCopyWindowTest, ButtonOpensTheDialogOverThePatternListAndCopies) {
  ASSERT_NE(Load().BtnPLoadCopy[1], nullptr);
  EXPECT_EQ(Load().BtnPLoadCopy[1]->text().toStdString(), "連続");
  // Queued before the click, since the action runs while the click is still being handled.
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SerialCopyDialog&>(dialog);
    EXPECT_EQ(d.ComboPLoadCopy[0]->count(), 50);
    EXPECT_EQ(d.ComboPLoadCopy[0]->itemText(1).toStdString(), "  2 積載");
    d.ComboPLoadCopy[0]->setCurrentIndex(1);  // from 2
    // With 2 as the start, this list begins at 2, so index 1 is 3; the target list begins at 4, so
    // index 6 is 10.
    d.ComboPLoadCopy[1]->setCurrentIndex(1);  // to 3
    d.ComboPLoadCopy[2]->setCurrentIndex(6);  // onto 10
    d.TxtLoadKeisuu->setText("2");
    d.BtnOK->click();
  });
  Load().BtnPLoadCopy[1]->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const ModelTables& m = doc_->Model.Model;
  // Factor 2 applied: -4 becomes -8, and 1.5 becomes 3 below.
  EXPECT_EQ(m.Patterns.Rec[10].Loads.PointLoad[1][2], -8);
  EXPECT_EQ(m.Patterns.Rec[11].Loads.PointLoad[2][0], 3);
  EXPECT_EQ(m.Patterns.Rec[10].Name, "積載(Lk=2)");
  // Pattern 3 has no name, so its copy gets no factor suffix either.
  EXPECT_EQ(m.Patterns.Rec[11].Name, "");
  EXPECT_EQ(m.Patterns.Current, 10);
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(9).toStdString(), " 10 積載(Lk=2)");
}

TEST_F(SerialCopyWindowTest, CancelChangesNoPattern) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SerialCopyDialog&>(dialog);
    d.ComboPLoadCopy[2]->setCurrentIndex(0);
    d.BtnCancel->click();
  });
  Load().BtnPLoadCopy[1]->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Loads.PointLoad[1][2], -4);
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 1);
}

}  // namespace
}  // namespace frame
