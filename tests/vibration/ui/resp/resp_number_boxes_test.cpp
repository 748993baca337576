// The response window's number boxes, and those of the dialogs it opens,
// given what a user can type or paste: nothing stops the window, and the
// significant digits shown stay within the counts the outputs are written
// with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/support/bounded_box_sweep.h"
#include "tests/support/box_probe.h"
#include "tests/support/user_input.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {
namespace {

class RespNumberBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w_.Form_Load(resptest::SampleInputs(dir_)));
    w_.show();
    QApplication::setActiveWindow(&w_);
  }
  // Every page reachable: the structure's loads static (the acceleration
  // page open), the accuracy "任意" (the division box open), and a result
  // shown (its page open).
  void Ready() {
    RespConditionsPage& c = w_.Conditions();
    c.OptLoadType[0]->click();
    if (c.ComboSeido->currentIndex() != 4) {
      testsupport::ChooseInDropDown(c.ComboSeido, 4);
      c.TxtBunkatu->setText("2");
    }
    if (w_.TabMain->isTabEnabled(1)) return;
    c.TabPattern->setCurrentIndex(0);
    resptest::ShortRun(w_);
    ASSERT_TRUE(w_.BtnClc_Click()) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
  }

  testsupport::TempFolder dir_{"resp_number_boxes"};
  platform::ScriptedMessageBoxes boxes_;
  QxResp12 w_;
};

// The node mass dialog with the first node's mass cell chosen.
void ChooseFirstMass(QDialog& d) {
  auto* dialog = dynamic_cast<NodeMassDialog*>(&d);
  ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
  dialog->GridMass->Model().SetCurrentCell(0, 1);
  dialog->GridMass_RowColChange();
}

TEST_F(RespNumberBoxesTest, NoTextTypedOrPastedInAnyBoxStopsTheWindowOrItsDialogs) {
  auto* play = qobject_cast<QPushButton*>(w_.Control("BtnAnimation"));
  testsupport::BoxProbeHooks hooks;
  hooks.Prepare = [this] { Ready(); };
  // The animation takes the delay and step boxes when it starts.
  hooks.After = [&](QLineEdit* box) {
    if (box->objectName() != "TxtDelay" && box->objectName() != "TxtDspStep") return;
    play->click();
    w_.Picture().NextFrame();
    if (w_.AnimationRunning()) play->click();
  };
  // The calculation takes the conditions.
  hooks.Use = [&] { w_.BtnClc_Click(); };
  const testsupport::BoxProbeReport main = testsupport::ProbeNumberBoxes(&w_, testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(main);
  const std::set<std::string> probed(main.Probed.begin(), main.Probed.end());
  for (const char* box : {"TxtDampMass", "TxtDampStiff", "TxtBunkatu", "TxtFnYuko", "TxtClcStep", "TxtNSAng", "TxtGX",
                          "TxtGY", "TxtGZ", "TxtGxD", "TxtGyD", "TxtGzD", "TxtClcTime(0)", "TxtClcTime(1)",
                          "TxtClcTime(2)", "TxtDelay", "TxtDspStep"}) {
    EXPECT_TRUE(probed.count(box)) << box << " was not reached";
  }

  testsupport::ProbeDialogs({
      {"film", [&] { w_.Picture().BtnGenAVI_Click(); }},
      {"image settings", [&] { w_.Picture().MnuImgConfig_Click(); }},
      {"preview", [&] { w_.Outputs().BtnPreView_Click(); }, testsupport::ShowPrintSettings, false},
      {"node masses",
       [&] {
         w_.Conditions().ChkMassSet->setChecked(true);
         w_.BtnClc_Click();
       },
       ChooseFirstMass},
  }, [this] { Ready(); });
}

// The window's bounded boxes (the significant digits), found by the bounds
// they carry, take their bound, 3 or their text before when left.
TEST_F(RespNumberBoxesTest, EveryBoundedBoxTakesItsBoundZeroOrItsTextBeforeWhenLeft) {
  Ready();
  EXPECT_EQ(testsupport::SweepBoundedBoxes(&w_), 1);
}

// Every bounded box of every dialog that a command of the window's menus
// opens; the table's kinds leave out the runs, the file dialogs and the
// end of the work.
TEST_F(RespNumberBoxesTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  Ready();
  const testsupport::CommandSweep sweep = testsupport::SweepWindowMenus(w_, false, [this] { w_.DspPicVib(); });
  // The image settings' bounded boxes, as the dialog's own test counts them.
  EXPECT_EQ(sweep.Bounded.at("ImgSet"), 9 + 2 + 9);
  // The print settings' column widths of each table.
  EXPECT_EQ(sweep.Bounded.at("PreView"), 4 + 2 + 3 + 5 + 5);
  // Each dialog with bounded boxes confirmed at its bounds, the picture
  // drawn again after each; no button of theirs opens a dialog of the
  // program's own (the printer's is Qt's).
  EXPECT_EQ(sweep.Accepted, (std::set<std::string>{"ImgSet", "PreView"}));
  EXPECT_TRUE(sweep.ByButton.empty()) << *sweep.ByButton.begin();
  // Every bounded box can be typed into, as the dialog opens or once a
  // switch of the dialog enables it.
  EXPECT_TRUE(sweep.NeverEnabled.empty()) << *sweep.NeverEnabled.begin();
  EXPECT_TRUE(sweep.Unbounded.empty()) << *sweep.Unbounded.begin();
  EXPECT_NE(std::find(sweep.Run.begin(), sweep.Run.end(), commands::id::SettingsImage), sweep.Run.end());
  EXPECT_NE(std::find(sweep.LeftOut.begin(), sweep.LeftOut.end(), commands::id::FileOpen), sweep.LeftOut.end());
}

TEST_F(RespNumberBoxesTest, TheSignificantDigitsShownStayWithinThreeToFifteen) {
  QLineEdit* digits = w_.Conditions().TxtFnYuko;
  struct Case {
    const char* Text;
    bool Paste;
    const char* Kept;
  };
  // Below 3 the box becomes 3 as it changes; beyond 15 it shows 15 once the
  // count is entered, the count the outputs are written with.
  const Case cases[] = {
      {"7", false, "7"},         {"15", false, "15"},      {"16", false, "15"},     {"400", false, "15"},
      {"99999", false, "15"},    {"1E+400", true, "15"},   {"1E+308", true, "15"},  {"2", false, "3"},
      {"", false, "3"},          {"abc", true, "3"},       {"-1E+400", true, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Paste ? "pasted " : "typed ") + c.Text);
    testsupport::EnterInBox(digits, c.Text, c.Paste, &w_);
    EXPECT_EQ(digits->text().toStdString(), c.Kept);
    EXPECT_EQ(SigDigitsOf(w_.Conditions().Read()), std::stoi(c.Kept));
  }
}

}  // namespace
}  // namespace vibration
