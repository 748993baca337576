// The output template editor's form: its controls follow the editor's
// state, and only OK hands values back.

#include "frame/ui/settings/pre_view_set_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace frame {
namespace {

// Builds a filled template, hands it to the editor and checks the way in and the way out: which
// controls show or lock for the given values, and which values come back on OK or go to the save
// command. Most tests construct the editor directly and read its Closing() record; one goes
// through ShowPreViewSetDialog with scripted answers. The template's arrays count from 1 while the
// control names count from 0, so NotOutFlg[9] belongs to "ChkNotOutFlg(8)". File access is
// replaced by callbacks, which lets the tests see exactly what would be read or saved.
OutTemplateEditorValues SomeTemplate() {
  OutTemplateEditorValues c = DesignedControls();
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 1; j <= WidthBoxCount(n); ++j) c.ColW[n][j] = "10";
  }
  c.Title = "標準";
  c.Comment = {"一行目", "二行目"};
  c.Komoku[1] = "基本データ";
  for (int i = 1; i <= kPreViewLevels; ++i) c.OutLevel[i] = "50";
  for (int i = 1; i <= kPreViewMarks; ++i) c.MaxMark[i] = "*";
  // The first two entries stay empty; the swatch takes red, green and blue from the last three,
  // here 255, 200, 0.
  c.OutPutCol1 = {"", "", "255", "200", "0"};
  c.OutPutCol2 = {"", "", "255", "255", "255"};
  return c;
}

// Sends real key presses, so the box can refuse a character, which setText would not show. The
// cursor is first put at the end, so the keys are added to the text already there: "25" and then
// "1" gives "251".
void Type(QLineEdit* box, const QString& keys) {
  box->setFocus();
  box->end(false);
  for (const QChar ch : keys) {
    QKeyEvent key(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &key);
  }
}

TEST(PreViewSetDialog, ControlsShowTheTemplateAndFollowTheRules) {
  OutTemplateEditorValues t = SomeTemplate();
  t.NotOutFlg[9] = 1;
  t.NotOutFlg2[1] = 1;
  OutputTemplateEditor dialog(t, {}, {});
  EXPECT_EQ(dialog.windowTitle().toStdString(), "出力テンプレート設定");
  EXPECT_EQ(dialog.TabSetMain->count(), 3);
  EXPECT_EQ(dialog.TabInput->count(), 11);
  EXPECT_EQ(dialog.SSTab1->count(), 5);
  EXPECT_EQ(dialog.Box("TxtARSetTitle")->text().toStdString(), "標準");
  EXPECT_FALSE(dialog.Box("TxtARSetTitle")->isEnabled());
  EXPECT_EQ(dialog.Box("TxtComment(1)")->text().toStdString(), "二行目");
  EXPECT_EQ(dialog.Box("TxtKomoku(0)")->text().toStdString(), "基本データ");
  EXPECT_TRUE(dialog.Check("ChkNotOutFlg(8)")->isChecked());
  EXPECT_FALSE(dialog.Check("ChkNotOutFlg2(0)")->isEnabled());
  EXPECT_TRUE(dialog.Box("TxtOutLevel(0)")->isEnabled());
  // The tick on box 8 locks the width boxes of table 16 and hides their position labels. Clicking
  // it below clears the tick and brings both back.
  EXPECT_FALSE(dialog.Box("TxtColW16(0)")->isEnabled());
  EXPECT_TRUE(dialog.Label("LblColX16(0)")->isHidden());
  EXPECT_EQ(dialog.SwatchColour(0), QColor(255, 200, 0));

  dialog.Check("ChkNotOutFlg(8)")->click();
  EXPECT_TRUE(dialog.Box("TxtColW16(0)")->isEnabled());
  EXPECT_FALSE(dialog.Label("LblColX16(0)")->isHidden());
  // This box was clear, so the click ticks it and locks part of table 19.
  dialog.Check("ChkNotOutFlg(13)")->click();
  EXPECT_FALSE(dialog.Box("TxtColW19(5)")->isEnabled());
  EXPECT_TRUE(dialog.Label("LblColX19(5)")->isHidden());
  dialog.Check("ChkNotOutKomoku(0)")->click();
  EXPECT_FALSE(dialog.Box("TxtKomoku(0)")->isEnabled());
  // The buttons as opened from the print preview without a save lock.
  EXPECT_FALSE(dialog.BtnOK->isHidden());
  EXPECT_TRUE(dialog.BtnSave->isEnabled());
}

TEST(PreViewSetDialog, TypedWidthsMoveThePositionsAndBoxesKeepToTheirBounds) {
  OutputTemplateEditor dialog(SomeTemplate(), {}, {});
  // A position label shows the sum of the widths up to it. With every width at 10, the second one
  // is 10 + 10 = 20.
  EXPECT_EQ(dialog.Label("LblColX1(2)")->text().toStdString(), "20");
  QLineEdit* width = dialog.Box("TxtColW1(0)");
  width->setText("");
  Type(width, "25x");
  EXPECT_EQ(width->text().toStdString(), "25") << "a letter is refused";
  EXPECT_EQ(dialog.Label("LblColX1(1)")->text().toStdString(), "25");
  // The changed first width moves the later positions too: 25 + 10 = 35.
  EXPECT_EQ(dialog.Label("LblColX1(2)")->text().toStdString(), "35");
  Type(width, "1");
  EXPECT_EQ(width->text().toStdString(), "251");
  // The text would become 2512, which is over the limit, so the box falls back to 999.
  Type(width, "2");
  EXPECT_EQ(width->text().toStdString(), "999") << "held to the widest column";
  EXPECT_EQ(dialog.Label("LblColX1(1)")->text().toStdString(), "999");

  QLineEdit* level = dialog.Box("TxtOutLevel(4)");
  // The upper bound also holds for text set by code, not only for typed keys.
  level->setText("150");
  EXPECT_EQ(level->text().toStdString(), "100");
  QLineEdit* blue = dialog.Box("TxtOutPutCol2(2)");
  blue->setText("300");
  EXPECT_EQ(blue->text().toStdString(), "255");
  // An empty colour part counts as 0, so the swatch becomes (0, 255, 255) and not an invalid
  // colour.
  dialog.Box("TxtOutPutCol2(0)")->setText("");
  EXPECT_EQ(dialog.SwatchColour(1), QColor(0, 255, 255));
  // Form() must give back the limited texts rather than those that were entered. Its table number
  // counts from 1, its box number from 0.
  EXPECT_EQ(dialog.Form().Width(1, 0), "999");
  EXPECT_EQ(dialog.Form().Level(4), "100");
}

TEST(PreViewSetDialog, OnlyOkHandsTheValuesBack) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& dialog = static_cast<OutputTemplateEditor&>(d);
    dialog.Check("ChkNotOutFlg(0)")->click();
    dialog.Box("TxtMaxMark(1)")->setText("◎");
    dialog.BtnOK->click();
  });
  const PreViewSetClosing ok = ShowPreViewSetDialog(SomeTemplate(), {}, {});
  EXPECT_EQ(ok.DialogResult, 1);
  ASSERT_TRUE(ok.Applied.has_value());
  // The clicked box 0 comes back as entry 1, and mark box 1 as entry 2.
  EXPECT_EQ(ok.Applied->NotOutFlg[1], 1);
  EXPECT_EQ(ok.Applied->MaxMark[2], "◎");

  // Edited, then closed by its close box: nothing comes back.
  dialogs.Queue([](QDialog& d) {
    auto& dialog = static_cast<OutputTemplateEditor&>(d);
    dialog.Check("ChkNotOutFlg(0)")->click();
    dialog.close();
  });
  const PreViewSetClosing closed = ShowPreViewSetDialog(SomeTemplate(), {}, {});
  // -1 together with no values means closed without a decision; OK gives 1 with values.
  EXPECT_EQ(closed.DialogResult, -1);
  EXPECT_FALSE(closed.Applied.has_value());
}

TEST(PreViewSetDialog, OkRefusesHeadingsAndMarksAFileCannotHold) {
  platform::ScriptedMessageBoxes boxes;
  OutputTemplateEditor dialog(SomeTemplate(), {}, {});
  dialog.Box("TxtKomoku(3)")->setText("材料,条件");
  // Called directly because the editor is not running modally here; Closing() then holds what a
  // caller would receive.
  dialog.BtnOK_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "出力テンプレート設定");
  EXPECT_EQ(dialog.Closing().DialogResult, -1);
  EXPECT_FALSE(dialog.Closing().Applied.has_value());
  // A comment is not applied, so it does not stop OK.
  dialog.Box("TxtKomoku(3)")->setText("材料条件");
  dialog.Box("TxtComment(0)")->setText("a,b");
  dialog.BtnOK_Click();
  // Still the one message from the heading, although the comment now contains a comma.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(dialog.Closing().DialogResult, 1);
}

TEST(PreViewSetDialog, ButtonsFollowTheOpenerAndTheSaveLock) {
  OutputTemplateEditor fromMenu(SomeTemplate(), {true, true, false}, {});
  EXPECT_TRUE(fromMenu.BtnOK->isHidden());
  EXPECT_FALSE(fromMenu.BtnSave->isEnabled());
  // The third flag is the equivalent-stress option. It ticks these four boxes and locks them,
  // although the template leaves them clear.
  OutputTemplateEditor compStress(SomeTemplate(), {false, false, true}, {});
  for (int k : {21, 22, 33, 34}) {
    QCheckBox* box = compStress.Check("ChkNotOutFlg(" + std::to_string(k) + ")");
    EXPECT_TRUE(box->isChecked()) << k;
    EXPECT_FALSE(box->isEnabled()) << k;
  }
}

TEST(PreViewSetDialog, ReadAndSaveGoThroughTheTemplateFileCommands) {
  int reads = 0;
  OutTemplateEditorValues saved;
  PreViewSetFiles files;
  files.Read = [&](QWidget* editor) -> std::optional<OutTemplateEditorValues> {
    EXPECT_NE(editor, nullptr);
    ++reads;
    OutTemplateEditorValues other = SomeTemplate();
    other.Title = "別のテンプレート";
    // Entry 13 is box 12, which locks the first width of table 19. Box 13 locks the sixth one, so
    // this table is shared between two switches.
    other.NotOutFlg[13] = 1;
    return other;
  };
  files.Save = [&](const OutTemplateEditorValues& values, QWidget*) {
    saved = values;
    // True reports a successful save, after which the editor closes with result 1.
    return true;
  };
  OutputTemplateEditor dialog(SomeTemplate(), {}, files);
  dialog.BtnRead->click();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(dialog.Box("TxtARSetTitle")->text().toStdString(), "別のテンプレート");
  // A template that was read must also renew the locks, not just the texts.
  EXPECT_FALSE(dialog.Box("TxtColW19(0)")->isEnabled());
  dialog.BtnSave->click();
  EXPECT_EQ(saved.Title, "別のテンプレート");
  EXPECT_EQ(saved.NotOutFlg[13], 1);
  EXPECT_EQ(dialog.Closing().DialogResult, 1);
  EXPECT_FALSE(dialog.Closing().Applied.has_value()) << "a save puts the saved template in force itself";
}

// The equivalent-stress switches the option ticks are not saved as ticked:
// the file keeps the template's own choice for when the option is off.
TEST(PreViewSetDialog, ASaveKeepsTheTemplatesOwnEquivalentStressSwitches) {
  OutTemplateEditorValues t = SomeTemplate();
  // Entry 23 is the only one of the four switches that the template itself sets, so a save must be
  // able to tell it from the three ticked by the option.
  t.NotOutFlg[23] = 1;
  OutTemplateEditorValues saved;
  PreViewSetFiles files;
  files.Save = [&](const OutTemplateEditorValues& values, QWidget*) {
    saved = values;
    return true;
  };
  OutputTemplateEditor dialog(t, {false, false, true}, files);
  EXPECT_TRUE(dialog.Check("ChkNotOutFlg(21)")->isChecked());
  // An ordinary edit, to show that the special treatment of the four switches does not hold back
  // other changes.
  dialog.Check("ChkNotOutFlg(0)")->click();
  dialog.BtnSave->click();
  EXPECT_EQ(saved.NotOutFlg[1], 1);
  // Boxes 21, 22, 33 and 34 are entries 22, 23, 34 and 35. All four are shown ticked, yet only 23
  // is saved as 1.
  EXPECT_EQ(saved.NotOutFlg[22], 0);
  EXPECT_EQ(saved.NotOutFlg[23], 1);
  EXPECT_EQ(saved.NotOutFlg[34], 0);
  EXPECT_EQ(saved.NotOutFlg[35], 0);
}

}  // namespace
}  // namespace frame
