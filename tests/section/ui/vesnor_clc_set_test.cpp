// The calculation settings "計算条件・単位設定": the dialog opens on the
// model's settings, OK stores each of them, converts the torsional moment
// and shear modulus boxes to the unit system chosen and discards the
// results; Cancel and the close box keep everything; the digits box holds
// at least 3 and takes digits only.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>

#include "common/basic/number_text.h"
#include "section/analysis/section_calculation.h"
#include "section/ui/dialogs/clc_set_dialog.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/user_input.h"

namespace section {

// Opens the settings dialog through the window's settings.calculation command, with a queued
// handler acting as the user inside it, and then compares the model, the calculation boxes and the
// results with their earlier state. The handler has to be queued before the command runs, as the
// dialog uses it up while open. Settings() gathers the five values the dialog edits, so one
// comparison covers them all, and Box() reads what the window shows.
class VesnorClcSetTest : public VesnorWindowTest {
 protected:
  // The values are positional: unit system, tolerance text, length unit, digits, exponent display.
  // They come from both FileSettings and CalcSettings, so the order here has to follow
  // ClcSetValues.
  ClcSetValues Settings() const {
    const SectionDoc& d = *doc_;
    return {d.Model.FileSettings.TanniSys, d.Model.CalcSettings.SameTolText, d.Model.FileSettings.DanTanni, d.Model.CalcSettings.YukoKeta,
            d.Model.FileSettings.ExpDsp};
  }
  std::string Box(std::string_view name) { return W().Get<QLineEdit>(name)->text().toStdString(); }
};

TEST_F(VesnorClcSetTest, OkStoresEachSettingConvertsTheBoxesAndDiscardsTheResults) {
  StartCalculated();
  ASSERT_EQ(W().Tab1->currentIndex(), 2);
  ASSERT_EQ(Box("TxtTrq"), "1000");
  ASSERT_EQ(Box("TxtYoung"), "79000");
  // Set in the model alone, so the handler's first checks show that the dialog reads the model:
  // DanTanni 1 must appear as "cm" and YukoKeta 6 as the text "6".
  D().Model.FileSettings.DanTanni = 1;
  D().Model.CalcSettings.YukoKeta = 6;
  D().Model.FileSettings.ExpDsp = true;
  D().Model.CalcSettings.SameTolText = "0.1";
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ClcSetDialog&>(d);
    EXPECT_TRUE(s.OptTanni[0]->isChecked());
    EXPECT_EQ(s.ComboKyoyouti->currentText(), "0.1");
    EXPECT_EQ(s.ComboKyoyouti->count(), 4);
    EXPECT_EQ(s.ComboVesTan->currentText(), "cm");
    EXPECT_EQ(s.TxtYuko->text(), "6");
    EXPECT_TRUE(s.ChkVesExp->isChecked());
    s.OptTanni[1]->setChecked(true);
    s.ComboKyoyouti->setEditText("0.01");
    s.ComboVesTan->setCurrentIndex(2);
    testsupport::TypeOver(s.TxtYuko, "7");
    s.ChkVesExp->setChecked(false);
    s.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("settings.calculation"));
  ASSERT_EQ(modal.Shown().size(), 1u);
  EXPECT_EQ(modal.Shown()[0].windowTitle, "計算条件・単位設定");
  EXPECT_EQ(Settings(), (ClcSetValues{1, "0.01", 2, 7, false}));
  // kgf from N: divided by the standard gravity, not rounded to whole numbers.
  EXPECT_NEAR(basic::Val(Box("TxtTrq")), 1000 / 9.80665, 1e-9);
  // 79000 / 9.80665 is about 8055.76; the tight tolerance would catch a value rounded to 8056.
  EXPECT_NEAR(basic::Val(Box("TxtYoung")), 79000 / 9.80665, 1e-7);
  // The model keeps these values as text, which must follow the converted boxes, or a save would
  // pair the old numbers with the new unit system.
  EXPECT_EQ(D().Model.FileSettings.TrqText, Box("TxtTrq"));
  EXPECT_EQ(D().Model.FileSettings.YoungText, Box("TxtYoung"));
  EXPECT_FALSE(D().Model.Result.Valid);
  EXPECT_EQ(ResultLabel(2), "");
  // With the results gone the window leaves page 2, where the test began, for page 1.
  EXPECT_EQ(W().Tab1->currentIndex(), 1);

  // Back to SI units: the typed values again; the tolerance left alone.
  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ClcSetDialog&>(d);
    EXPECT_TRUE(s.OptTanni[1]->isChecked());
    s.OptTanni[0]->setChecked(true);
    s.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("settings.calculation"));
  // The exact text returns only because the first conversion kept its decimals: 1000 became about
  // 101.97, while a rounded 102 would come back as about 1000.28.
  EXPECT_EQ(Box("TxtTrq"), "1000");
  EXPECT_EQ(Box("TxtYoung"), "79000");
  EXPECT_EQ(Settings(), (ClcSetValues{0, "0.01", 2, 7, false}));
}

TEST_F(VesnorClcSetTest, CancelAndTheCloseBoxKeepEverything) {
  StartCalculated();
  const ClcSetValues before = Settings();
  const std::string area = ResultLabel(2);
  ASSERT_FALSE(area.empty());
  // Touches all five controls, so a setting stored in spite of the cancel would show in the
  // comparison with the earlier values.
  auto changeAll = [](ClcSetDialog& s) {
    s.OptTanni[1]->setChecked(true);
    s.ComboKyoyouti->setEditText("1");
    s.ComboVesTan->setCurrentIndex(2);
    testsupport::TypeOver(s.TxtYuko, "9");
    s.ChkVesExp->setChecked(true);
  };
  platform::ScriptedModalDialogs modal;
  modal.Queue([&](QDialog& d) {
    auto& s = static_cast<ClcSetDialog&>(d);
    changeAll(s);
    s.BtnCancel->click();
  });
  modal.Queue([&](QDialog& d) {
    changeAll(static_cast<ClcSetDialog&>(d));
    d.reject();  // the close box
  });
  // Handlers are used in the order queued: k = 0 is the Cancel button, k = 1 the close box. The
  // command reports true for both, so only the state tells that nothing was stored.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(W().RunCommand("settings.calculation"));
    EXPECT_EQ(Settings(), before) << k;
    // Choosing the other unit system inside the dialog must not convert this box before OK.
    EXPECT_EQ(Box("TxtTrq"), "1000") << k;
    EXPECT_TRUE(D().Model.Result.Valid) << k;
    EXPECT_EQ(ResultLabel(2), area) << k;
    EXPECT_EQ(W().Tab1->currentIndex(), 2) << k;
  }
  EXPECT_EQ(modal.Shown().size(), 2u);
}

TEST_F(VesnorClcSetTest, ChangedToleranceLaysTheGridAnewAndTheSameOneKeepsIt) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Tab1->setCurrentIndex(1);  // the mesh page lays the grid
  ASSERT_TRUE(HasPlacedGrid(D().Model.Mesh));
  ASSERT_TRUE(W().Calc().BtnMesh->isEnabled());
  const std::int32_t k = D().Model.Mesh.GridNX / 2;
  const std::int32_t laid = D().Model.Mesh.GridX[k];
  // A third of the way to the next line keeps the grid in ascending order: with lines at 3000 and
  // 6000 the moved one lies at 4000.
  const std::int32_t moved = laid + (D().Model.Mesh.GridX[k + 1] - laid) / 3;
  platform::ScriptedModalDialogs modal;
  auto tolerance = [&](const char* text) {
    modal.Queue([text](QDialog& d) {
      auto& s = static_cast<ClcSetDialog&>(d);
      s.ComboKyoyouti->setEditText(text);
      s.BtnOK->click();
    });
    // A failed ASSERT here leaves only the lambda, and the test itself goes on.
    ASSERT_TRUE(W().RunCommand("settings.calculation"));
  };
  D().Model.Mesh.GridX[k] = moved;  // as the grid edit leaves it
  tolerance("0.001");         // the same text: nothing laid anew
  EXPECT_EQ(D().Model.Mesh.GridX[k], moved);
  tolerance("0.01");
  EXPECT_EQ(D().Model.CalcSettings.SameTolText, "0.01");
  // The new tolerance text lays the grid again, which drops the moved line and puts it back where
  // it was first laid.
  EXPECT_EQ(D().Model.Mesh.GridX[k], laid);
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled());
  // The streamed text is evaluated only when the check fails, so element 0 is read only if a
  // message exists.
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
}

TEST_F(VesnorClcSetTest, DigitsBoxTakesDigitsOnlyAndHoldsAtLeastThree) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ClcSetDialog&>(d);
    testsupport::TypeOver(s.TxtYuko, "2");
    // The box raises 2 to 3 as it is typed, before OK is pressed.
    EXPECT_EQ(s.TxtYuko->text(), "3");
    testsupport::TypeKeys(s.TxtYuko, "a.-");
    EXPECT_EQ(s.TxtYuko->text(), "3");
    s.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("settings.calculation"));
  EXPECT_EQ(D().Model.CalcSettings.YukoKeta, 3);
}

TEST_F(VesnorClcSetTest, ToleranceThatIsNoPositiveNumberIsRefused) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& s = static_cast<ClcSetDialog&>(d);
    // A refused OK leaves Result empty and the dialog open, so one handler can try zero, a word
    // and a negative number before the valid 0.5.
    for (const char* bad : {"0", "abc", "-1"}) {
      s.ComboKyoyouti->setEditText(bad);
      s.BtnOK->click();
      EXPECT_FALSE(s.Result.has_value()) << bad;
    }
    s.ComboKyoyouti->setEditText("0.5");
    s.BtnOK->click();
  });
  ASSERT_TRUE(W().RunCommand("settings.calculation"));
  int refusals = 0;
  // Adds 1 for each message with the tolerance check's title, so messages from other checks don't
  // disturb the count of three.
  for (const platform::MsgShown& b : boxes.Shown()) refusals += b.title == "同一点許容値チェック";
  EXPECT_EQ(refusals, 3);
  EXPECT_EQ(D().Model.CalcSettings.SameTolText, "0.5");
}

}  // namespace section
