// The settings panel of the preview as a form: what it shows of the values,
// which changes it reports, the spinners, the page-number enabling, the
// password rule and the whole-text clipboard keys of the title and comment.

#include "common/ui/report/report_settings_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

#include "common/ui/file_text_boxes.h"
#include "common/ui/report/report_print.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/default_settings.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"

namespace frame {
namespace {

// Fixture with one panel per test, filled from the built-in default settings. The panel is used
// directly, without a main window, and its Changed callback feeds two counters that the tests
// compare.
class ReportSettingsPanelForm : public ::testing::Test {
 protected:
  // The callback is attached after Show, so the counters start at zero and count what the test
  // itself does to the panel.
  void SetUp() override {
    FrameDoc doc;
    ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 28800, 16200, {});
    settings_ = doc.Session.Settings.PreView;
    // A fractional margin makes the rounding visible: 12.5 has to appear as 12 in both the box and
    // its spinner.
    settings_.MarginTop = 12.5f;
    panel_.Show(report::LoadReportPanel(settings_, "表題", "一行目\n二行目"));
    panel_.Changed = [this](bool now) { (now ? refreshNow_ : marked_)++; };
  }

  // Sends a Ctrl key press straight to the box. sendEvent returns after the event is handled, so
  // the next line can check the result, and the box needs no keyboard focus.
  static void Key(QWidget* box, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
  }

  report::ReportSettings settings_;
  report::ReportSettingsPanel panel_{nullptr};
  // marked_ counts the calls with false, which only mark a refresh as due; refreshNow_ counts
  // those with true, which ask for it at once.
  int marked_ = 0, refreshNow_ = 0;
};

TEST_F(ReportSettingsPanelForm, ShowsTheValuesWithoutReportingThemAsChanges) {
  EXPECT_EQ(panel_.TxtTitle->text(), "表題");
  EXPECT_EQ(panel_.TxtComment->toPlainText(), "一行目\n二行目");
  EXPECT_EQ(panel_.ComboFontSize->currentText(), "8 pt");
  EXPECT_EQ(panel_.ComboGyoukan->currentText(), "0.4pt");
  // Box i + 2 belongs to margin spinner i, so box 2 goes with spinner 0 here, and box 5 with
  // spinner 3 in the spinner test.
  EXPECT_EQ(panel_.TxtSheetSet[2]->text(), "12") << "margins open as the spinner's whole number";
  EXPECT_EQ(panel_.VScrollMargin[0]->value(), 12);
  EXPECT_TRUE(panel_.OptPrintMode[0]->isChecked());
  EXPECT_EQ(marked_ + refreshNow_, 0);
}

TEST_F(ReportSettingsPanelForm, ThePrinterDecidesTheLayoutsOffered) {
  // Layout 1 stays stored in settings_ through both calls. Portrait falls back to button 0 for
  // display, and landscape can then select button 1 from the same stored value.
  settings_.OptPrintMode = 1;
  panel_.ShowPrinter(report::PrinterInfoOf(settings_), 1, 1);
  EXPECT_FALSE(panel_.OptPrintMode[1]->isEnabled()) << "portrait paper offers no two-page layout";
  EXPECT_TRUE(panel_.OptPrintMode[0]->isChecked()) << "a stored two-page layout shows as one page";
  EXPECT_EQ(panel_.LblPrtInfo[3]->text(), "縦");
  panel_.ShowPrinter(report::PrinterInfoOf(settings_), 2, 0);
  EXPECT_TRUE(panel_.OptPrintMode[1]->isChecked());
  EXPECT_FALSE(panel_.OptPrintMode[0]->isEnabled());
  EXPECT_EQ(panel_.LblPrtInfo[3]->text(), "横");
  EXPECT_EQ(panel_.Values().OptPrintMode, 1);
  EXPECT_EQ(panel_.LblPrtInfo[1]->text(), "A4");
  EXPECT_EQ(marked_ + refreshNow_, 0) << "the printer marks nothing";
}

TEST_F(ReportSettingsPanelForm, ChangesAreReportedAndTheColoursRefreshAtOnce) {
  panel_.ComboFontSize->setCurrentIndex(2);
  EXPECT_EQ(marked_, 1);
  EXPECT_EQ(panel_.Values().ComboFontSize, 2);
  // Checking a radio button also unchecks its neighbour, and both emit toggled. Two choices must
  // still give exactly two refreshes, one for each group.
  panel_.OptGyoCol[2]->setChecked(true);
  panel_.OptImgColor[1]->setChecked(true);
  EXPECT_EQ(refreshNow_, 2);
  EXPECT_EQ(panel_.Values().OptGyoCol, 2);
  // The count is compared with a snapshot, so the test does not fix whether the colour choices
  // also raised marked_.
  const int before = marked_;
  panel_.OptPrintMode[3]->setChecked(true);
  EXPECT_EQ(marked_, before) << "the print layout asks for no refresh";
  EXPECT_EQ(panel_.Values().OptPrintMode, 3);
}

TEST_F(ReportSettingsPanelForm, ASpinnerWritesItsWholeNumberIntoItsBox) {
  panel_.VScrollMargin[3]->setValue(11);
  EXPECT_EQ(panel_.TxtSheetSet[5]->text(), "11");
  EXPECT_EQ(panel_.Values().TxtSheetSet[5], "11");
  // At least one report is asked for, not exactly one, because the spinner and the box it writes
  // to may each report.
  EXPECT_GE(marked_, 1) << "the box's change marks the refresh";
}

TEST_F(ReportSettingsPanelForm, PageNumberBoxesEnableTheTotal) {
  EXPECT_TRUE(panel_.ChkPageSum->isEnabled());
  panel_.ChkPageOut->setChecked(false);
  EXPECT_FALSE(panel_.ChkPageSum->isEnabled());
  EXPECT_FALSE(panel_.ChkPageInpSum->isEnabled());
  // The boxes form a chain: ChkPageOut enables ChkPageSum, and both must be ticked before
  // ChkPageInpSum is enabled. Clearing the middle one therefore disables only the last.
  panel_.ChkPageOut->setChecked(true);
  panel_.ChkPageSum->setChecked(false);
  EXPECT_TRUE(panel_.ChkPageSum->isEnabled());
  EXPECT_FALSE(panel_.ChkPageInpSum->isEnabled());
  // isHidden reads the box's own flag, so the check holds whether or not the panel is on screen;
  // isVisible would depend on its parents too.
  EXPECT_TRUE(panel_.TxtSheetSet[1]->isHidden()) << "the typed total shows only when asked for";
  panel_.ChkPageInpSum->setChecked(true);
  EXPECT_FALSE(panel_.TxtSheetSet[1]->isHidden());
}

TEST_F(ReportSettingsPanelForm, ThePasswordRuleEnablesThePasswordAndPermissions) {
  // setChecked emits nothing if the box is already clear, so the rule is applied by hand. The
  // later tick has to trigger it through the signal.
  panel_.ChkPassWord->setChecked(false);
  panel_.ApplyPasswordRule();
  EXPECT_FALSE(panel_.TxtPass->isEnabled());
  EXPECT_FALSE(panel_.ChkPermissions[2]->isEnabled());
  panel_.ChkPassWord->setChecked(true);
  EXPECT_TRUE(panel_.TxtPass->isEnabled());
  EXPECT_TRUE(panel_.ChkPermissions[0]->isEnabled());
}

TEST_F(ReportSettingsPanelForm, ClipboardKeysWorkOnTheWholeTitleAndComment) {
  panel_.TxtTitle->setSelection(0, 1);
  Key(panel_.TxtTitle, Qt::Key_C);
  EXPECT_EQ(platform::Clipboard::GetText(), "表題") << "the whole title, not the selection";
  platform::Clipboard::SetText("貼り付け");
  // With only the second character selected, an ordinary paste would leave 表貼り付け; the expected
  // text shows that the whole title was replaced.
  panel_.TxtTitle->setSelection(1, 1);
  Key(panel_.TxtTitle, Qt::Key_V);
  EXPECT_EQ(panel_.TxtTitle->text(), "貼り付け");
  // Nothing is selected in the comment, and an ordinary cut would then do nothing, so the emptied
  // box shows the panel's own handling.
  Key(panel_.TxtComment, Qt::Key_X);
  EXPECT_EQ(platform::Clipboard::GetText(), "一行目\n二行目");
  EXPECT_TRUE(panel_.TxtComment->toPlainText().isEmpty());
  EXPECT_EQ(panel_.Values().TxtComment, "");
}

// The title and comment go into the report files: a paste or a key that
// would bring in a character they cannot hold is refused with a message,
// and both keep what they had.
TEST_F(ReportSettingsPanelForm, TitleAndCommentRefuseCharactersTheReportFilesCannotHold) {
  platform::ScriptedMessageBoxes boxes;
  platform::Clipboard::SetText("Café");
  Key(panel_.TxtTitle, Qt::Key_V);
  Key(panel_.TxtComment, Qt::Key_V);
  panel_.TxtComment->moveCursor(QTextCursor::End);
  // Key code 0 with a text stands for a character that arrives without a key of its own. The
  // cursor is at the end, so an accepted ½ would be appended to the second line.
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, "½");
  QApplication::sendEvent(panel_.TxtComment, &typed);
  // Lets queued events run before the checks. The refused paste and the refused key of the comment
  // share one message, which cannot be complete until both have happened.
  QApplication::processEvents();
  EXPECT_EQ(panel_.TxtTitle->text(), "表題");
  EXPECT_EQ(panel_.TxtComment->toPlainText(), "一行目\n二行目");
  EXPECT_EQ(panel_.Values().TxtTitle, "表題");
  EXPECT_EQ(panel_.Values().TxtComment, "一行目\n二行目");
  ASSERT_EQ(boxes.Shown().size(), 2u);  // the title's, then the comment's two refusals in one
  EXPECT_EQ(boxes.Shown()[0].text, ui::UnkeptCharactersMessage({"é"}));
  EXPECT_EQ(boxes.Shown()[1].text, ui::UnkeptCharactersMessage({"é", "½"}));

  // Characters the files hold go in as before.
  platform::Clipboard::SetText("①髙ｱ");
  Key(panel_.TxtComment, Qt::Key_V);
  EXPECT_EQ(panel_.Values().TxtComment, "①髙ｱ");
}

}  // namespace
}  // namespace frame
