// The mode window's number boxes, and those of the dialogs it opens, given
// what a user can type or paste: nothing stops the window, and the
// significant digits stay within the counts the lists can be written with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "common/format/number_format.h"
#include "platform/core/message_box.h"
#include "tests/support/bounded_box_sweep.h"
#include "tests/support/box_probe.h"
#include "tests/support/user_input.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"

namespace vibration::mode {
namespace {

// The node mass dialog with the first node's mass cell chosen.
void ChooseFirstMass(QDialog& d) {
  auto* dialog = dynamic_cast<NodeMassDialog*>(&d);
  ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
  dialog->GridMass->Model().SetCurrentCell(0, 1);
  dialog->GridMass_RowColChange();
}

class ModeNumberBoxesTest : public modetest::ModeWindowBase {
 protected:
  // The window calculated with the accuracy "任意" (its division box
  // open), shown, and made ready again before each box.
  QxMode12& Ready() {
    QxMode12& w = StartCalculated();
    EXPECT_TRUE(doc_->Session.Flags.Present);
    w.show();
    QApplication::setActiveWindow(&w);
    return w;
  }
  void Recalculate() {
    auto* accuracy = Get<QComboBox>("ComboSeido");
    if (accuracy->currentIndex() != 4) {
      testsupport::ChooseInDropDown(accuracy, 4);
      Get<QLineEdit>("TxtBunkatu")->setText("2");
    }
    if (!doc_->Session.Flags.Present) window_->RunCommand("calc.run");
    ASSERT_TRUE(doc_->Session.Flags.Present) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
  }
  // The frequency and period texts of mode 1 with n significant digits,
  // worked out with the C library: a value of a few Hz needs no more
  // decimals than digits, so the count of digits alone decides the text.
  static std::string WithDigits(double v, int n) {
    char text[64];
    std::snprintf(text, sizeof text, " %.*g", n, v);
    return text;
  }

  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(ModeNumberBoxesTest, NoTextTypedOrPastedInAnyBoxStopsTheWindowOrItsDialogs) {
  QxMode12& w = Ready();
  testsupport::BoxProbeHooks hooks;
  hooks.Prepare = [this] { Recalculate(); };
  // The animation takes the delay when it starts.
  hooks.After = [&](QLineEdit* box) {
    if (box->objectName() != "TxtDelay") return;
    auto* play = Get<QPushButton>("BtnAnimation");
    play->click();
    w.Picture().NextFrame();
    play->click();
  };
  // The calculation and the clipboard's report take the conditions; the
  // critical damping's ratios make the coefficients.
  hooks.Use = [&] {
    w.RunCommand("calc.run");
    w.RunCommand(commands::id::OutputClipCopy);
    w.RunCommand("damp.critical");
    w.RunCommand("damp.rate");
  };
  const testsupport::BoxProbeReport main = testsupport::ProbeNumberBoxes(&w, testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(main);
  const std::set<std::string> probed(main.Probed.begin(), main.Probed.end());
  for (const char* box : {"TxtBunkatu", "TxtFnYuko", "TxtDampMass", "TxtDampStiff", "TxtDampMassRate",
                          "TxtDampStiffRate", "TxtDelay"}) {
    EXPECT_TRUE(probed.count(box)) << box << " was not reached";
  }

  // The dialogs: the film's settings, the image settings, the report's
  // preview with its settings and column widths, and the node masses that
  // Calculate shows first while masses are added, each opened on the
  // calculated structure.
  testsupport::ProbeDialogs({
      {"film", [&] { w.Picture().BtnGenAVI_Click(); }},
      {"image settings", [&] { w.MnuImgConfig_Click(); }},
      // The preview's settings and column widths beside the page.
      {"preview", [&] { w.Outputs().BtnPreView_Click(); }, testsupport::ShowPrintSettings, false},
      // A node's mass cell chosen: its editor opens over it.
      {"node masses",
       [&] {
         Get<QCheckBox>("ChkMassSet")->setChecked(true);
         w.RunCommand("calc.run");
       },
       ChooseFirstMass},
  }, [this] { Recalculate(); });
}

// The window's bounded boxes (the significant digits), found by the bounds
// they carry, take their bound, 3 or their text before when left.
TEST_F(ModeNumberBoxesTest, EveryBoundedBoxTakesItsBoundZeroOrItsTextBeforeWhenLeft) {
  QxMode12& w = Ready();
  EXPECT_EQ(testsupport::SweepBoundedBoxes(&w), 1);
  // The film's settings: the width and height in the unit shown, the frame
  // count, held to the frames a film holds, and the play time.
  platform::ScriptedModalDialogs dialogs;
  int film = -1;
  dialogs.Queue([&](QDialog& d) { film = testsupport::SweepBoundedBoxes(&d); });
  platform::ScriptedMessageBoxes boxes;
  Get<QPushButton>("BtnGenAVI")->click();
  EXPECT_EQ(film, 4);
}

// Every bounded box of every dialog that a command of the window's menus
// opens; the table's kinds leave out the runs, the file dialogs and the
// end of the work.
TEST_F(ModeNumberBoxesTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  QxMode12& w = Ready();
  const testsupport::CommandSweep sweep = testsupport::SweepWindowMenus(w, false, [&w] { w.DspPicMode(); });
  // The image settings' bounded boxes, as the dialog's own test counts them.
  EXPECT_EQ(sweep.Bounded.at("ImgSet"), 7 + 2 + 9);
  // The print settings' column widths of each table.
  EXPECT_EQ(sweep.Bounded.at("PreView"), 4 + 2 + 3);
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

TEST_F(ModeNumberBoxesTest, TheSignificantDigitsStayWithinThreeToFifteen) {
  QxMode12& w = Ready();
  auto* digits = Get<QLineEdit>("TxtFnYuko");
  const double f = doc_->Model.Modes.Freq[1], t = doc_->Model.Modes.Period[1];
  struct Case {
    const char* Text;
    bool Paste;
    const char* Kept;
    int Digits;
  };
  const Case cases[] = {
      {"7", false, "7", 7},          {"15", false, "15", 15},     {"16", false, "15", 15},
      {"400", false, "15", 15},      {"99999", false, "15", 15},  {"99999999999999999999", true, "15", 15},
      {"1E+308", true, "15", 15},    {"1E+400", true, "15", 15},  {"2", false, "3", 3},
      {"0", false, "3", 3},          {"", false, "3", 3},         {"-99999", true, "3", 3},
      {"-1E+400", true, "3", 3},     {"abc", true, "3", 3},       {"4", false, "4", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Paste ? "pasted " : "typed ") + c.Text);
    testsupport::EnterInBox(digits, c.Text, c.Paste, &w);
    EXPECT_EQ(digits->text().toStdString(), c.Kept);
    EXPECT_EQ(Text("LblFreq(1)"), WithDigits(f, c.Digits));
    EXPECT_EQ(Text("LblCycle(1)"), WithDigits(t, c.Digits));
  }
  // The count typed stands in the next calculation and in the settings the
  // end command saves.
  testsupport::EnterInBox(digits, "400", false, &w);
  w.RunCommand("calc.run");
  ASSERT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(Text("LblFreq(1)"), WithDigits(doc_->Model.Modes.Freq[1], 15));
  EXPECT_EQ(doc_->Session.Settings.SignificantDigits, 15);
}

// Every frequency and period of the list stands whole in its label at
// every digit setting, for values of every size a structure gives
// (generated, from a thousandth of a hertz to ten thousand): the text is
// the value's text at the digits set, whole, and fits the label in the
// font it is shown in.
TEST_F(ModeNumberBoxesTest, TheModeListShowsEveryValueWholeAtEveryDigitSetting) {
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  std::mt19937 rng(79);
  std::uniform_real_distribution<double> exponent(-3, 4);
  ModeResults& m = doc_->Model.Modes;
  m.Count = std::max(m.Count, 1);
  for (int digits = 3; digits <= 15; ++digits) {
    doc_->Session.Settings.SignificantDigits = static_cast<std::int16_t>(digits);
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= m.Count; ++i) {
        // A third gives every digit its own value; a power of ten alone ends early.
        const double f = std::pow(10.0, exponent(rng)) * (round == 0 ? 1 : 1.0 / 3);
        m.Freq[static_cast<std::size_t>(i)] = f;
        m.Period[static_cast<std::size_t>(i)] = 1 / f;
      }
      w.Results().Show();
      for (int i = 1; i <= m.Count; ++i) {
        SCOPED_TRACE(testing::Message() << digits << " digits, mode " << i);
        for (const auto& [name, value] :
             {std::pair{"LblFreq", m.Freq[static_cast<std::size_t>(i)]}, {"LblCycle", m.Period[static_cast<std::size_t>(i)]}}) {
          auto* label = Get<QLabel>(platform::IndexedName(name, i).c_str());
          EXPECT_EQ(label->text().toStdString(), format::FormatSig(value, static_cast<std::int16_t>(digits))) << name;
          EXPECT_TRUE(platform::ShowsWhole(label)) << name << " " << label->text().toStdString();
        }
      }
    }
  }
}

TEST_F(ModeNumberBoxesTest, ASettingsFileOfAnyCountStartsTheWindowWithinThreeToFifteen) {
  for (const int saved : {400, -31073, 1, 9}) {
    SCOPED_TRACE(saved);
    ModeSettings s = DefaultModeSettings(Work().string(), 28800, 16200);
    s.SignificantDigits = static_cast<std::int16_t>(saved);
    ASSERT_TRUE(SaveModeSettings((Work() / kModeSettingsFileName).string(), s).Ok);
    const int shown = saved > 15 ? 15 : saved < 3 ? 3 : saved;
    QxMode12& w = StartCalculated();
    ASSERT_TRUE(doc_->Session.Flags.Present);
    EXPECT_EQ(Get<QLineEdit>("TxtFnYuko")->text().toStdString(), std::to_string(shown));
    EXPECT_EQ(Text("LblFreq(1)"), WithDigits(doc_->Model.Modes.Freq[1], shown));
    (void)w;
  }
}

}  // namespace
}  // namespace vibration::mode
