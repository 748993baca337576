/*
 * Drives the inclined-load wizard through its own modal call. RunWizard queues an action, opens
 * the dialog with a starting entry and returns the answer. Inside the action a test edits the
 * widgets, reads the three component labels through Shown, and finishes by pressing OK or closing
 * the dialog. So the labels are checked while the dialog is open, and the returned entry and
 * components after it has closed.
 */
#include "frame/ui/slant_load_dialog.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "platform/qt/modal.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

std::optional<SlantLoadAnswer> RunWizard(const SlantLoadEntry& entry, const std::function<void(InclinedLoadWizard&)>& action,
                                   const std::string& unit = "(N)") {
  platform::ScriptedModalDialogs script;
  // Queued before the dialog opens, since the action has to run while the modal call below is
  // still in progress. The reference cast throws if some other kind of dialog appears.
  script.Queue([&](QDialog& d) { action(dynamic_cast<InclinedLoadWizard&>(d)); });
  std::optional<SlantLoadAnswer> answer = ShowSlantLoadSet(unit, entry);
  EXPECT_EQ(script.Shown().size(), 1u);
  return answer;
}

// The texts are compared as displayed: a value that is not negative carries a leading blank where
// the minus sign would stand.
std::array<std::string, 3> Shown(const InclinedLoadWizard& d) {
  return {d.LblLoad[0]->text().toStdString(), d.LblLoad[1]->text().toStdString(), d.LblLoad[2]->text().toStdString()};
}

TEST(InclinedLoadWizard, OpensWithTheValuesPassedInAndItsCaptions) {
  RunWizard(SlantLoadEntry{"10", "30", 2}, [](InclinedLoadWizard& d) {
    EXPECT_EQ(d.windowTitle(), "傾斜荷重ウィザード");
    EXPECT_EQ(d.LblLoadP->text(), "荷重値Ｐ(N/mm)");
    EXPECT_EQ(d.BtnOK->text(), "確定");
    EXPECT_EQ(d.BtnCancel->text(), "ｷｬﾝｾﾙ");
    EXPECT_TRUE(d.OptType[2]->isChecked());
    EXPECT_FALSE(d.OptType[2]->icon().isNull()) << "each option shows its plane";
    // 10 * sin 30° = 5 and -10 * cos 30° = -8.660254; option 2 leaves the third component at zero.
    EXPECT_EQ(Shown(d), (std::array<std::string, 3>{" 5", "-8.660254", " 0"}));
    EXPECT_TRUE(d.BtnOK->isEnabled());
    d.BtnCancel->click();
  }, "(N/mm)");
}

// The boxes and options recompute as they change; Enter settles an
// expression; OK hands back the texts, the option and the components.
TEST(InclinedLoadWizard, EditsRecomputeAndOkHandsBackTheComponents) {
  const std::optional<SlantLoadAnswer> answer = RunWizard(SlantLoadEntry{}, [](InclinedLoadWizard& d) {
    EXPECT_TRUE(d.OptType[0]->isChecked());
    EXPECT_FALSE(d.BtnOK->isEnabled()) << "P 0";
    testsupport::TypeOver(d.TxtLoadP, "4*5");
    EXPECT_EQ(Shown(d)[2], "-4") << "the left operand counts while typing";
    testsupport::PressKey(d.TxtLoadP, Qt::Key_Return, "\r");
    EXPECT_EQ(d.TxtLoadP->text(), " 20");
    EXPECT_EQ(Shown(d)[2], "-20");
    d.TxtLoadK->setText("90");
    d.OptType[1]->click();
    // Option 1 puts the sine part second and the cosine part third: 20 * sin 90° = 20 and 20 * cos
    // 90° = 0.
    EXPECT_EQ(Shown(d), (std::array<std::string, 3>{" 0", " 20", " 0"}));
    EXPECT_TRUE(d.BtnOK->isEnabled());
    d.BtnOK->click();
  });
  ASSERT_TRUE(answer.has_value());
  // P comes back as the box shows it, blank included, and not as the typed "4*5".
  EXPECT_EQ(answer->Entry, (SlantLoadEntry{" 20", "90", 1}));
  EXPECT_EQ(answer->Components, (std::array<std::string, 3>{" 0", " 20", " 0"}));

  // The next run opens where this one ended.
  RunWizard(answer->Entry, [](InclinedLoadWizard& d) {
    EXPECT_TRUE(d.OptType[1]->isChecked());
    EXPECT_EQ(d.TxtLoadP->text(), " 20");
    EXPECT_EQ(d.TxtLoadK->text(), "90");
    d.BtnCancel->click();
  });
}

// Cancel and the close box hand back nothing, whatever was typed; so the
// load dialog keeps its earlier entry.
TEST(InclinedLoadWizard, CancelAndTheCloseBoxHandBackNothing) {
  const std::function<void(InclinedLoadWizard&)> closers[] = {
      [](InclinedLoadWizard& d) { d.BtnCancel->click(); },
      [](InclinedLoadWizard& d) { d.close(); },
      [](InclinedLoadWizard& d) {
        QCloseEvent close;
        QCoreApplication::sendEvent(&d, &close);
      },
  };
  for (const auto& closeIt : closers) {
    const std::optional<SlantLoadAnswer> answer = RunWizard(SlantLoadEntry{"10", "0", 0}, [&](InclinedLoadWizard& d) {
      d.TxtLoadP->setText("99");
      // Shows that the edit had already reached the components, so the empty answer below comes
      // from the way of closing.
      EXPECT_EQ(Shown(d)[2], "-99");
      closeIt(d);
    });
    EXPECT_FALSE(answer.has_value());
  }
}

TEST(InclinedLoadWizard, AKeyThatCannotBePartOfANumberIsDropped) {
  RunWizard(SlantLoadEntry{"10", "0", 0}, [](InclinedLoadWizard& d) {
    testsupport::TypeOver(d.TxtLoadK, "3x0");
    EXPECT_EQ(d.TxtLoadK->text(), "30");
    d.BtnCancel->click();
  });
}

}  // namespace
}  // namespace frame
