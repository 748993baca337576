// The section dialog under the scripted modal mode: its captions, a choice
// made in its lists, OK refused with the message of the check, and every
// way out that is not OK handing back nothing.

#include "common/sections/section_library_lists.h"
#include "frame/ui/zai_sele_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/input/sample_section_library.h"
#include "tests/support/bounded_box_sweep.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class ZaiSeleTest : public ::testing::Test {
 protected:
  ZaiSeleTest() {
    folders_ = testlib::WriteSampleSectionLibrary(dir_.Path());
    std::vector<std::string> skipped;
    library_ = sections::ReadZaiCsvList(folders_.ZairyoDirs, skipped);
    choice_ = std::make_unique<SectionChoice>(folders_, library_);
    choice_->SelectFolder(folders_.ZairyoDirs[0]);
  }

  std::optional<SectionAnswer> Run(const SectionRequest& request, const std::function<void(SectionChoiceDialog&)>& action) {
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) { action(static_cast<SectionChoiceDialog&>(d)); });
    const std::optional<SectionAnswer> answer = ShowZaiSele(*choice_, request, colours_, nullptr);
    EXPECT_EQ(script.Shown().size(), 1u);
    if (!script.Shown().empty()) title_ = script.Shown()[0].windowTitle;
    return answer;
  }
  static void Choose(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    testsupport::ChooseInDropDown(combo, row);
  }

  testsupport::TempFolder dir_{"zai_sele"};
  ZairyoPathList folders_;
  sections::SectionLibrary library_;
  StdColorSet colours_;
  std::unique_ptr<SectionChoice> choice_;
  platform::ScriptedMessageBoxes boxes_;
  std::string title_;
};

TEST_F(ZaiSeleTest, CaptionsOfTheForm) {
  SectionRequest request;
  request.Material = 12;
  Run(request, [](SectionChoiceDialog& d) {
    const char* rows[kSectionPropCount] = {"断面積",           "断面２次ﾓｰﾒﾝﾄIyB", "断面２次ﾓｰﾒﾝﾄIzB",
                                           "最小断面２次半径ie", "断面係数ZyB",      "断面係数ZzB",
                                           "有効断面２次極ﾓｰﾒﾝﾄIxB’", "有効極断面係数ZxB'",
                                           "Ｙ方向せん断有効断面積", "Ｚ方向せん断有効断面積"};
    for (int k = 0; k < kSectionPropCount; ++k) EXPECT_EQ(d.Label3[k]->text().toStdString(), rows[k]);
    EXPECT_EQ(d.FrmNini->title(), "任意形状");
    EXPECT_EQ(d.FrmSunpo->title(), "寸法");
    EXPECT_EQ(d.ChkSendanVesnor->text(), "せん断応力算出にせん断有効断面積を使用する");
    EXPECT_EQ(d.ChkVesExp->text(), "指数表示");
    EXPECT_EQ(d.BtnSeleZaiCol->text(), "< 一覧から選択");
    EXPECT_EQ(d.BtnCrush->text(), "座屈チェック");
    EXPECT_EQ(d.BtnOK->text(), "確定");
    EXPECT_EQ(d.BtnCancel->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(d.BtnHelp->toolTip(), "任意についての考え方を表示");
    EXPECT_EQ(d.ComboVesTan->count(), 3);
    EXPECT_EQ(d.ComboZairyoPath->currentText(), "標準");
    EXPECT_EQ(d.LblVesSTan[0]->text(), "(mm2)");
    EXPECT_EQ(d.LblVesSTan[1]->text(), "(mm)");
    EXPECT_EQ(d.LblVes2Tan[0]->text(), "(mm4)");
    EXPECT_EQ(d.LblVesZTan[2]->text(), "(mm3)");
    // The names and values in the fixed-pitch face the form was laid out for.
    EXPECT_EQ(QFontInfo(d.ComboKind->font()).family(), "IPAGothic");
    EXPECT_EQ(QFontInfo(d.TxtData[0]->font()).family(), "IPAGothic");
    EXPECT_NE(QFontInfo(d.ComboZairyoPath->font()).family(), "IPAGothic");
    d.BtnCancel->click();
  });
  EXPECT_EQ(title_, "断面形状 12 選択");
}

// Every property row shows its unit beside its box, in the unit chosen:
// the label the user reads to the right of the box on its line.
// The digits and the material colour's components, found by the bounds they
// carry, take their bound, 0 or 3, or their text before when left.
TEST_F(ZaiSeleTest, EveryBoundedBoxTakesItsBoundZeroOrItsTextBeforeWhenLeft) {
  SectionRequest request;
  request.Material = 12;
  int bounded = 0;
  Run(request, [&](SectionChoiceDialog& d) { bounded = testsupport::SweepBoundedBoxes(&d); });
  EXPECT_EQ(bounded, 1 + 3);
}

TEST_F(ZaiSeleTest, EveryPropertyRowShowsItsUnitBesideItsBox) {
  // TxtData's order: A, IyB, IzB, ie, ZyB, ZzB, IxB', ZxB', Ay, Az.
  const char* powers[kSectionPropCount] = {"2", "4", "4", "", "3", "3", "4", "3", "2", "2"};
  Run(SectionRequest{}, [&](SectionChoiceDialog& d) {
    for (const char* unit : {"mm", "cm", "m"}) {
      SCOPED_TRACE(unit);
      Choose(d.ComboVesTan, unit);
      for (int k = 0; k < kSectionPropCount; ++k) {
        SCOPED_TRACE(d.Label3[k]->text().toStdString());
        const QRect box = d.TxtData[k]->geometry();
        std::vector<std::string> beside;
        for (const QLabel* label : d.findChildren<QLabel*>()) {
          if (!label->isVisibleTo(&d) || label->parentWidget() != d.TxtData[k]->parentWidget()) continue;
          const QRect r = label->geometry();
          if (r.left() >= box.right() && r.center().y() >= box.top() && r.center().y() <= box.bottom()) {
            beside.push_back(label->text().toStdString());
          }
        }
        EXPECT_EQ(beside, std::vector<std::string>{std::string("(") + unit + powers[k] + ")"});
      }
    }
    d.BtnCancel->click();
  });
}

TEST_F(ZaiSeleTest, APipeTypedByItsDimensionsAndTheUnitShown) {
  const std::optional<SectionAnswer> answer = Run(SectionRequest{}, [&](SectionChoiceDialog& d) {
    Choose(d.ComboKind, "鋼管");
    Choose(d.ComboSize, "任意");
    EXPECT_TRUE(d.FrmSunpo->isVisibleTo(&d));
    EXPECT_EQ(d.LblSunpo[0]->text(), "外径(mm)");
    testsupport::TypeOver(d.TxtSunpo[0], "1x00");  // the letter is refused
    testsupport::TypeOver(d.TxtSunpo[1], "5");
    EXPECT_EQ(d.TxtData[kPropA]->text(), " 1492");
    EXPECT_FALSE(d.TxtData[kPropA]->isEnabled());
    Choose(d.ComboVesTan, "cm");
    EXPECT_EQ(d.TxtData[kPropA]->text(), " 14.92");
    EXPECT_EQ(d.LblVesSTan[0]->text(), "(cm2)");
    d.BtnOK->click();
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->Size, "φ100xt5");
  EXPECT_EQ(answer->Props, *BuiltInShapeProps(BuiltInShape::Pipe, 100, 5));
  EXPECT_EQ(answer->UnitIndex, 1);
}

TEST_F(ZaiSeleTest, TheCloseBoxIsCancelWhateverCameBefore) {
  SectionRequest request;
  request.UnitIndex = 0;
  // OK refused by the check, then the close box.
  std::optional<SectionAnswer> answer = Run(request, [&](SectionChoiceDialog& d) {
    Choose(d.ComboZairyoPath, "その他");
    Choose(d.ComboKind, "任意");
    EXPECT_TRUE(d.BtnHelp->isVisibleTo(&d));
    testsupport::TypeOver(d.TxtName, "cancel");
    Choose(d.ComboVesTan, "m");
    d.BtnOK->click();
    d.close();
  });
  EXPECT_FALSE(answer.has_value());
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].title, "断面性能チェック");
  EXPECT_EQ(boxes_.Shown()[0].text, "断面性能の値が０のものがあります．");
  EXPECT_EQ(choice_->View().UnitIndex, 0) << "the unit of the opening is back";

  // A section named "cancel" with its values is a section. A material
  // without a section finds the kind of the last opening.
  answer = Run(request, [&](SectionChoiceDialog& d) {
    EXPECT_EQ(d.ComboKind->currentText(), "任意");
    testsupport::TypeOver(d.TxtName, "can,cel");  // the comma is refused
    EXPECT_EQ(d.TxtName->text(), "cancel");
    for (int k = 0; k < kSectionPropCount; ++k) testsupport::TypeOver(d.TxtData[k], "2");
    d.BtnOK->click();
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->Name, "cancel");

  // Esc is Cancel too, also after an OK of an earlier opening.
  answer = Run(request, [&](SectionChoiceDialog& d) { testsupport::PressKey(&d, Qt::Key_Escape); });
  EXPECT_FALSE(answer.has_value());
}

// The buckling check, the help on "任意" and the colour picker open over
// the dialog, each worked by the next action of the script.
TEST_F(ZaiSeleTest, TheDialogsItOpens) {
  colours_.StdColorCount = 1;
  colours_.StdColorNames[1] = "赤";
  colours_.StdColors[1] = {200, 10, 20};
  platform::ScriptedModalDialogs script;
  std::vector<std::string> shownLengths;
  script.Queue([&](QDialog& dialog) {
    auto& d = static_cast<SectionChoiceDialog&>(dialog);
    Choose(d.ComboKind, "丸鋼");
    Choose(d.ComboSize, "任意");
    d.BtnCrush->click();  // no section yet: refused
    testsupport::TypeOver(d.TxtSunpo[0], "4");
    d.BtnCrush->click();
    d.BtnCrush->click();
    Choose(d.ComboZairyoPath, "その他");
    Choose(d.ComboKind, "任意");
    d.BtnHelp->click();
    d.BtnSeleZaiCol->click();
    EXPECT_EQ(d.TxtZaiCol[0]->text(), "200");
    EXPECT_EQ(d.TxtZaiCol[2]->text(), "20");
    d.BtnCancel->click();
  });
  script.Queue([&](QDialog& d) {
    auto* length = d.findChild<QLineEdit*>("txtlen");
    ASSERT_NE(length, nullptr);
    shownLengths.push_back(length->text().toStdString());
    length->setText("2500");
  });
  script.Queue([&](QDialog& d) {
    shownLengths.push_back(d.findChild<QLineEdit*>("txtlen")->text().toStdString());
  });
  script.Queue([&](QDialog& d) {
    auto* page = d.findChild<QWidget*>("PicHelp(1)");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisibleTo(&d)) << "the page on arbitrary sections";
  });
  script.Queue([&](QDialog& d) { d.findChild<QPushButton*>("BtnSelect(0)")->click(); });
  ShowZaiSele(*choice_, SectionRequest{}, colours_, nullptr);

  std::vector<std::string> opened;
  for (const platform::ModalShown& shown : script.Shown()) opened.push_back(shown.objectName);
  EXPECT_EQ(opened, (std::vector<std::string>{"ZaiSele", "Crush", "Crush", "NinniZaiHelp", "SelectDspColor"}));
  EXPECT_EQ(shownLengths, (std::vector<std::string>{"0", "2500"})) << "the length is kept between checks";
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].title, "座屈チェック");
  EXPECT_EQ(boxes_.Shown()[0].text, "断面積か断面２次半径が０になっています．");
}

}  // namespace
}  // namespace frame
