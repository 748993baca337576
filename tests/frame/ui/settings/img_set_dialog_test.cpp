// The image display settings dialog opened from the settings menu of the
// started window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QMouseEvent>
#include <filesystem>

#include "frame/ui/bar/menu_bar.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "frame/ui/settings/img_set_dialog.h"
#include "frame/view/image_template.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ImgSetDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  void OpenFromMenu(platform::ScriptedModalDialogs::Action action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    window_->Menus().mnuconfig[1]->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "イメージ表示条件設定");
  }
};

TEST_F(ImgSetDialogTest, OkAppliesTheEditsTogether) {
  FrameSettings& s = doc_->Session.Settings;
  const std::int16_t elemNo = s.ImgSet.ChkElemNo;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    d.Check("ChkElemNo")->click();
    QLineEdit* red = d.Box("TxtHiCol(0)");
    red->setText("300");
    EXPECT_EQ(red->text().toStdString(), "255") << "corrected as it is typed";
    EXPECT_EQ(d.PreviewColour(0).red(), 255);
    d.Box("TxtHiCol(1)")->setText("");
    EXPECT_EQ(d.PreviewColour(0).green(), 0);
    d.Box("TxtValDspValYuko")->setText("3.5");
    d.Control<QComboBox>("ComboFontSize")->setCurrentIndex(0);
    d.Control<QComboBox>("ComboViewDef")->setCurrentIndex(4);
    d.Box("TxtZMAng")->setText("45");
    d.Control<QRadioButton>("OptLineWide(2)")->click();
    d.Control<QRadioButton>("OptRotMode(1)")->click();
    d.BtnOK->click();
  });
  EXPECT_EQ(s.ImgSet.ChkElemNo, elemNo == 1 ? 0 : 1);
  EXPECT_EQ(s.ImgSet.TxtHiCol[0], "255");
  EXPECT_EQ(s.ImgSet.TxtHiCol[1], "0");
  EXPECT_EQ(s.ImgSet.TxtValDspValYuko, 4);
  EXPECT_EQ(s.ImgSet.ComboFontSize, -6);
  EXPECT_EQ(s.ImgSet.OptLineWide, 3);
  EXPECT_EQ(s.View.ViewFitPreset, 4);
  EXPECT_EQ(s.View.ViewClickAngle, 45);
  EXPECT_EQ(s.View.WheelRotDir, 1);
  EXPECT_TRUE(window_->Menus().MnuSitenPreset[4]->isChecked());
}

// Everything but the slot in use, which "初期化" forgets at once.
TEST_F(ImgSetDialogTest, CloseBoxAndCancelRestoreEverything) {
  doc_->Session.Settings.ImgSet.OptUserSet = 3;
  FrameSettings before = doc_->Session.Settings;
  before.ImgSet.OptUserSet = 0;
  for (const bool closeBox : {true, false}) {
    OpenFromMenu([closeBox](QDialog& dialog) {
      auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
      d.Check("ChkNodeNo")->click();
      d.Box("TxtLoadMax")->setText("9");
      d.Box("TxtMaxCellCol(2)")->setText("1");
      d.Control<QComboBox>("ComboViewDef")->setCurrentIndex(7);
      d.Control<QRadioButton>("OptZoomMode(1)")->click();
      d.BtnDefault->click();
      if (closeBox) {
        d.close();
      } else {
        d.BtnCancel->click();
      }
    });
    EXPECT_EQ(doc_->Session.Settings.ImgSet, before.ImgSet);
    EXPECT_EQ(doc_->Session.Settings.View, before.View);
  }
}

TEST_F(ImgSetDialogTest, AChangedMomentSignClearsTheSolvedResults) {
  doc_->Model.Model.Patterns.Rec[1].Solved = 1;
  doc_->Session.ResultShown = true;
  // Clicked twice: the sign is as it was, the results stay solved but are
  // no longer shown.
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    d.Check("ChkMoYFlg")->click();
    d.Check("ChkMoYFlg")->click();
    d.BtnOK->click();
  });
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);

  doc_->Session.ResultShown = true;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    d.Check("ChkMoZFlg")->click();
    d.BtnCancel->click();
  });
  EXPECT_TRUE(doc_->Session.ResultShown);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);

  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    d.Check("ChkMoZFlg")->click();
    d.BtnOK->click();
  });
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
}

TEST_F(ImgSetDialogTest, SavedTemplatesAreChosenAndOfferedByTheWindow) {
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    d.Check("ChkZaiNo")->click();
    d.TxtTplCom[2]->setText("材料番号");
    d.BtnTplSave[2]->click();
    EXPECT_TRUE(d.OptUserSet[2]->isChecked());
    // The wheel keeps the template selected, a switch does not.
    d.Control<QRadioButton>("OptZoomMode(1)")->click();
    EXPECT_TRUE(d.OptUserSet[2]->isChecked());
    d.BtnOK->click();
  });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "イメージテンプレート保存");
  EXPECT_EQ(doc_->Session.Settings.ImgSet.OptUserSet, 3);
  EXPECT_EQ(doc_->Session.TemplateTitles.ImgTplTitles[3], "材料番号");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(doc_->Session.Templates.TemplateDir) / "Tpl3dImgSet03.csv"));

  // A change deselects it; a locked folder offers no saving.
  doc_->Session.Templates.TplReadOnly = 1;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    EXPECT_TRUE(d.OptUserSet[2]->isChecked());
    EXPECT_FALSE(d.BtnTplSave[0]->isEnabled());
    d.Check("ChkZaiNo")->click();
    EXPECT_FALSE(d.OptUserSet[2]->isChecked());
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.OptUserSet, 0);
}

// The standard colour list fills the three boxes of the colour whose button
// or preview was pressed; a cancelled list changes nothing.
TEST_F(ImgSetDialogTest, TheColourListFillsTheColourPressed) {
  const FrameSettings before = doc_->Session.Settings;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    platform::ScriptedModalDialogs lists;
    lists.Queue([](QDialog& list) { list.reject(); });
    d.BtnSeleZaiCol[3]->click();
    EXPECT_EQ(lists.Shown().size(), 1u);
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.TxtFlagDspCol, before.ImgSet.TxtFlagDspCol);

  ColorTexts chosen;
  OpenFromMenu([&chosen, &before](QDialog& dialog) {
    auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
    platform::ScriptedModalDialogs lists;
    lists.Queue([&chosen, &before](QDialog& list) {
      auto& picker = static_cast<picture_settings::SelectDspColor&>(list);
      // The first colour of the list that differs from the mass colour.
      for (int i = 0; i < picture_settings::kPickerColours; ++i) {
        const auto& rgb = picker.Colours()[static_cast<std::size_t>(i)].Rgb;
        const ColorTexts texts{std::to_string(rgb[0]), std::to_string(rgb[1]), std::to_string(rgb[2])};
        if (texts != before.ImgSet.TxtMassDspCol) {
          chosen = texts;
          picker.BtnSelect_Click(i);
          return;
        }
      }
    });
    QWidget* preview = d.findChild<QWidget*>("PicMassDspCol");
    ASSERT_NE(preview, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), preview->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &release);
    ASSERT_EQ(lists.Shown().size(), 1u);
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ImgSet.TxtMassDspCol, chosen);
  EXPECT_NE(chosen, before.ImgSet.TxtMassDspCol);
  EXPECT_EQ(doc_->Session.Settings.ImgSet.TxtFlagDspCol, before.ImgSet.TxtFlagDspCol);
}

}  // namespace
}  // namespace frame
