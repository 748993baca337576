// The material choice of the section window: the material-grade files of
// the program folder's list, the materials of the file chosen with "任意"
// last, a material's shear modulus in the box (in the unit system shown),
// the box open for "任意", a choice as one undo step, a file not there.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "section/ui/dialogs/clc_set_dialog.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorMaterialTest : public VesnorWindowTest {
 protected:
  // The standard entry's file in the work folder: a header, two materials
  // and a group row without a modulus.
  void StageGrades() {
    textfile::WriteLines(D().Session.Paths.WorkDir + "/ZNT_MAT12.CSV",
                         {"名称,材質,E,ν", "鋼材,,0,0", "X,SS400,530,0.3", "一般構造用,SS400,205000,0.3"});
  }
  // The unit system chosen in the calculation settings (0 SI, 1 engineering).
  void ChooseUnitSystem(int system) {
    platform::ScriptedModalDialogs modal;
    modal.Queue([system](QDialog& d) {
      auto& s = static_cast<ClcSetDialog&>(d);
      s.OptTanni[static_cast<std::size_t>(system)]->setChecked(true);
      s.BtnOK->click();
    });
    ASSERT_TRUE(W().RunCommand("settings.calculation"));
  }
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    for (int i = 0; i < W().Calc().ComboZai->count(); ++i) out.push_back(W().Calc().ComboZai->itemText(i).toStdString());
    return out;
  }
};

TEST_F(VesnorMaterialTest, AMaterialGivesItsShearModulusAndAnyLetsItBeTyped) {
  Start(StageSample("sample_box.ZC12"));
  StageGrades();
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  ASSERT_TRUE(c.LoadMaterialFiles());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(c.ComboZaisituPath->currentText().toStdString(), "標準(ローカルマシン)");
  EXPECT_EQ(Items(), (std::vector<std::string>{"SS400    X", "SS400    一般構造用", "任意"}));
  ASSERT_FALSE(D().Session.DataChanged);

  // G = E / (2 (1 + nu)) to a multiple of 100: 205000 / 2.6 = 78 846 -> 78 800.
  const std::string before = D().Model.FileSettings.MaterialName;
  c.ComboZai->setCurrentIndex(1);
  EXPECT_EQ(c.TxtYoung->text().toStdString(), "78800");
  EXPECT_FALSE(c.TxtYoung->isEnabled());
  EXPECT_EQ(D().Model.FileSettings.YoungText, "78800");
  EXPECT_EQ(D().Model.FileSettings.MaterialName, "SS400    一般構造用");
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_FALSE(D().Model.Result.Valid);
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(D().Model.FileSettings.MaterialName, before);
  EXPECT_EQ(c.ComboZai->currentText().toStdString(), before);
  ASSERT_TRUE(W().RunCommand("edit.redo"));
  EXPECT_EQ(D().Model.FileSettings.MaterialName, "SS400    一般構造用");
  EXPECT_EQ(c.TxtYoung->text().toStdString(), "78800");

  c.ComboZai->setCurrentIndex(2);
  EXPECT_TRUE(c.TxtYoung->isEnabled());

  // In engineering units 530 / 2.6 gives 200 N/mm2, shown in kgf/mm2 to
  // full precision (the twist angle divides by it).
  D().Model.FileSettings.TanniSys = 1;
  c.ComboZai->setCurrentIndex(0);
  EXPECT_NEAR(basic::Val(c.TxtYoung->text().toStdString()), 200 / 9.80665, 1e-12);

  // A switch of the unit system gives the chosen material's own modulus in
  // the new unit.
  ChooseUnitSystem(0);
  EXPECT_EQ(D().Model.FileSettings.TanniSys, 0);
  EXPECT_NEAR(basic::Val(c.TxtYoung->text().toStdString()), 200, 1e-9);
}

TEST_F(VesnorMaterialTest, TheBoxesUnitLabelsFollowTheUnitSystem) {
  Start(StageSample("sample_box.ZC12"));
  CalcPages& c = W().Calc();
  ASSERT_EQ(D().Model.FileSettings.TanniSys, 0);
  EXPECT_EQ(c.LblYangTan->text().toStdString(), "(N/mm^2)");
  EXPECT_EQ(c.LblTrqTan->text().toStdString(), "(N･mm)");
  platform::ScriptedMessageBoxes boxes;
  ChooseUnitSystem(1);
  ASSERT_EQ(D().Model.FileSettings.TanniSys, 1);
  EXPECT_EQ(c.LblYangTan->text().toStdString(), "(kgf/mm^2)");
  EXPECT_EQ(c.LblTrqTan->text().toStdString(), "(kgf･mm)");
}

TEST_F(VesnorMaterialTest, AGradeFileNotThereLeavesOnlyAny) {
  Start(StageSample("sample_box.ZC12"));
  std::filesystem::remove(D().Session.Paths.WorkDir + "/ZNT_MAT12.CSV");
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  ASSERT_TRUE(c.LoadMaterialFiles());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "材質ファイル（ZaisituFullPath(ComboZaisituPath.ListIndex)）が見つかりません．");
  EXPECT_EQ(boxes.Shown()[0].title, "材質ファイルチェック");
  EXPECT_EQ(Items(), std::vector<std::string>{"任意"});
  EXPECT_TRUE(c.TxtYoung->isEnabled());
}

}  // namespace
}  // namespace section
