// The section window's number boxes, and those of the dialogs it opens,
// given what a user can type or paste: nothing stops the window, and a
// tolerance no double holds is refused in words.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "platform/core/message_box.h"
#include "section/ui/dialogs/clc_set_dialog.h"
#include "section/ui/panels/editor_panel.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/box_probe.h"

namespace section {
namespace {

class VesnorNumberBoxes : public VesnorWindowTest {
 protected:
  void ShowWindow() {
    W().show();
    QApplication::setActiveWindow(&W());
  }
  void CalculateByElements() {
    if (D().Model.Result.Valid) return;
    W().Tab1->setCurrentIndex(1);  // the mesh page lays the grid
    W().Calc().TabClc->setCurrentIndex(0);
    if (D().Model.Mesh.ElemCnt == 0) W().Calc().BtnMesh_Click();
    W().RunCommand("calc.run");
  }
  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(VesnorNumberBoxes, NoTextTypedOrPastedInAnyBoxStopsTheWindowOrItsDialogs) {
  Start(StageSample("sample_box.ZC12"));
  ShowWindow();
  CalculateByElements();
  ASSERT_TRUE(D().Model.Result.Valid);
  testsupport::BoxProbeHooks hooks;
  // Calculated by the finite elements, whose results show the contour
  // page with its division count.
  hooks.Prepare = [&] { CalculateByElements(); };
  // The calculation takes the modulus, the moment and the length.
  hooks.Use = [&] { W().RunCommand("calc.run"); };
  const testsupport::BoxProbeReport shown = testsupport::ProbeNumberBoxes(&W(), testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(shown);
  // Once more with the rectangle's typed corners shown (Return in the last
  // of them makes the rectangle).
  hooks.Prepare = [&] {
    if (!W().Editor().OptElemGen[0]->isChecked()) W().Editor().OptElemGen[0]->click();
  };
  hooks.Use = {};
  const testsupport::BoxProbeReport typed = testsupport::ProbeNumberBoxes(&W(), testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(typed);
  std::set<std::string> probed(shown.Probed.begin(), shown.Probed.end());
  probed.insert(typed.Probed.begin(), typed.Probed.end());
  for (const char* box : {"TxtRotate", "TxtElemGenZahyoX(0)", "TxtElemGenZahyoY(0)", "TxtElemGenZahyoX(1)",
                          "TxtElemGenZahyoY(1)", "TxtSnapSet(0)", "TxtSnapSet(1)", "TxtSnapSet(2)", "TxtYoung", "TxtTrq",
                          "TxtLen", "TxtBai"}) {
    EXPECT_TRUE(probed.count(box)) << box << " was not reached";
  }

  // The dialogs: the calculation settings, the image settings, the CAD
  // layers, the built-up section's parts, the registration into the
  // library, and the report's print settings.
  W().Editor().OptElemGen[0]->setChecked(false);
  hooks.Prepare = [&] { CalculateByElements(); };
  const auto command = [&](const char* id) { return [this, id] { W().RunCommand(id); }; };
  testsupport::ProbeDialogs({
      {"calculation settings", command(commands::id::SettingsCalculation)},
      {"image settings", command(commands::id::SettingsImage)},
      {"layers", command(commands::id::SettingsLayers)},
      {"built-up section", command("edit.build_up")},
      {"print settings", command(commands::id::OutputPrintSettings), {}, false},
  }, hooks.Prepare);
  // The registration offers the section calculated last (its OK writes it
  // into the library).
  testsupport::ProbeDialogs({{"registration", [&] {
                                W().Calc().TabClc->setCurrentIndex(1);
                                W().RunCommand("calc.run");
                                W().RunCommand("output.register");
                              }}});
}

TEST_F(VesnorNumberBoxes, AToleranceNoDoubleHoldsIsRefusedInWordsAndTheDialogStaysOpen) {
  StartCalculated();
  ShowWindow();
  const std::string before = D().Model.CalcSettings.SameTolText;
  for (const char* pasted : {"1E+400", "-1D+999", "abc", "0"}) {
    SCOPED_TRACE(pasted);
    platform::ScriptedModalDialogs dialogs;
    bool stayed = false;
    dialogs.Queue([&](QDialog& d) {
      auto* settings = dynamic_cast<ClcSetDialog*>(&d);
      ASSERT_NE(settings, nullptr) << d.objectName().toStdString();
      d.show();
      testsupport::EnterInBox(settings->ComboKyoyouti->lineEdit(), pasted, true, settings->BtnOK);
      settings->BtnOK->click();
      stayed = d.isVisible() && d.result() != QDialog::Accepted;
    });
    const std::size_t told = boxes_.Shown().size();
    ASSERT_TRUE(W().RunCommand(commands::id::SettingsCalculation));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes_.Shown().size(), told + 1);
    EXPECT_EQ(boxes_.Shown().back().text, "同一点許容値には０より大きい数値を入力してください．");
    EXPECT_EQ(D().Model.CalcSettings.SameTolText, before);
  }
}

}  // namespace
}  // namespace section
