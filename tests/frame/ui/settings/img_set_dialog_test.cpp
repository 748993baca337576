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
#include <QFocusEvent>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "frame/ui/bar/menu_bar.h"
#include "common/ui/picture_settings/img_set_dialog.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "frame/drawing/draw_context.h"
#include "frame/ui/settings/img_set_dialog.h"
#include "frame/view/image_template.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/box_probe.h"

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

// Numbers beyond a double's range, as a user may paste or type them: a
// mantissa, E or D, an exponent from 309 on, either sign.
std::vector<QString> NumbersBeyondTheDoubles(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> digit(1, 9), exponent(309, 99999), coin(0, 1);
  std::vector<QString> texts;
  for (int i = 0; i < count; ++i) {
    QString text = coin(random) ? "-" : "";
    text += QString::number(digit(random));
    if (coin(random)) text += "." + QString::number(digit(random)) + QString::number(digit(random));
    text += coin(random) ? "E" : "D";
    if (coin(random)) text += "+";
    texts.push_back(text + QString::number(exponent(random)));
  }
  return texts;
}

// Every bounded box of the dialog takes a number no double holds as the
// bound on its side, typed with keys or pasted: the colours 0 or 255 (the
// picture's colour too), the drag angle 0 or 360, the fit offset -360 or
// 360, the digits 3 or 15.
class ImgSetBoundsTest : public ImgSetDialogTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel(GetParam()));
  }
};

TEST_P(ImgSetBoundsTest, ANumberBeyondTheDoublesInABoundedBoxIsTheBoundOnItsSide) {
  const std::vector<std::string> colours = {"TxtHiCol",          "TxtVesDspCol",     "TxtMassDspCol",
                                            "TxtFlagDspCol",     "TxtReForceDspCol", "TxtReMomentDspCol",
                                            "TxtDimLineDspCol",  "TxtDimValDspCol",  "TxtLoadFDspCol",
                                            "TxtLoadMDspCol",    "TxtLoadDDspCol",   "TxtLoadTDDspCol",
                                            "TxtMaxCellCol"};
  struct Bounded {
    std::string box;
    int lo, hi;
    std::function<int(const FrameSettings&)> taken;
  };
  std::vector<Bounded> boxes = {
      {"TxtZMAng", 0, 360, [](const FrameSettings& s) { return int{s.View.ViewClickAngle}; }},
      {"TxtZMoff", -360, 360, [](const FrameSettings& s) { return int{s.View.ViewFitOffset}; }},
      {"TxtValDspValYuko", 3, 15, [](const FrameSettings& s) { return int{s.ImgSet.TxtValDspValYuko}; }},
  };
  const auto colourField = [](const FrameSettings& s, std::size_t row) -> const ColorTexts& {
    const ColorTexts ImgSetSettings::*fields[] = {
        &ImgSetSettings::TxtHiCol,         &ImgSetSettings::TxtVesDspCol,      &ImgSetSettings::TxtMassDspCol,
        &ImgSetSettings::TxtFlagDspCol,    &ImgSetSettings::TxtReForceDspCol,  &ImgSetSettings::TxtReMomentDspCol,
        &ImgSetSettings::TxtDimLineDspCol, &ImgSetSettings::TxtDimValDspCol,   &ImgSetSettings::TxtLoadFDspCol,
        &ImgSetSettings::TxtLoadMDspCol,   &ImgSetSettings::TxtLoadDDspCol,    &ImgSetSettings::TxtLoadTDDspCol,
        &ImgSetSettings::TxtMaxCellCol};
    return s.ImgSet.*fields[row];
  };
  for (std::size_t row = 0; row < colours.size(); ++row) {
    for (std::size_t c = 0; c < 3; ++c) {
      boxes.push_back({colours[row] + "(" + std::to_string(c) + ")", 0, 255, [row, c, colourField](const FrameSettings& s) {
                         const platform::VbColor rgb = ColorOfTexts(colourField(s, row));
                         const int parts[] = {platform::RedOf(rgb), platform::GreenOf(rgb), platform::BlueOf(rgb)};
                         EXPECT_EQ(colourField(s, row)[c], std::to_string(parts[c])) << "the text as the picture takes it";
                         return parts[c];
                       }});
    }
  }
  std::mt19937 random(20261229);
  for (const QString& text : NumbersBeyondTheDoubles(random, 4)) {
    for (const bool paste : {true, false}) {
      // A typed text is held to where the box's key filter lets the whole
      // number through.
      std::vector<bool> negative, whole;
      OpenFromMenu([&](QDialog& dialog) {
        auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
        for (const Bounded& b : boxes) {
          QLineEdit* box = d.Box(b.box.c_str());
          ASSERT_NE(box, nullptr) << b.box;
          box->setFocus();
          box->selectAll();
          if (paste) {
            platform::Clipboard::SetText(text.toStdString());
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
          } else {
            QTest::keyClicks(box, text);
          }
          negative.push_back(text.startsWith('-'));
          whole.push_back(paste || box->text() == text);
          QTest::keyClick(box, Qt::Key_Return);
          d.BtnOK->setFocus();
        }
        d.BtnOK->click();
      });
      ASSERT_EQ(negative.size(), boxes.size());
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!whole[i]) continue;
        EXPECT_EQ(boxes[i].taken(doc_->Session.Settings), negative[i] ? boxes[i].lo : boxes[i].hi)
            << boxes[i].box << " given " << text.toStdString() << (paste ? " pasted" : " typed");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, ImgSetBoundsTest, ::testing::Values("", "XZ"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "Space" : "Plane");
                         });

// Every box the dialog holds to bounds, found on the dialog itself, takes
// what is pasted into it when it is left by Tab: the bound on its side for
// a number beyond the doubles, 0 (or its low bound above 0) for one too
// small for a double, and for a text that is no number the text it had
// before; OK keeps what the boxes hold.
TEST_F(ImgSetDialogTest, EveryBoundedBoxTakesItsBoundZeroOrItsTextBeforeWhenLeft) {
  struct Given {
    QString text;
    std::function<QString(double lo, double hi, const QString& before)> expected;
  };
  auto number = [](double v) { return QString::fromStdString(basic::PlainNumberText(v)); };
  const std::vector<Given> given = {
      {"-1E+400", [&](double lo, double, const QString&) { return number(lo); }},
      {"1E+400", [&](double, double hi, const QString&) { return number(hi); }},
      {"1E-400", [&](double lo, double, const QString&) { return number(std::max(lo, 0.0)); }},
      {"NaN", [](double, double, const QString& before) { return before; }},
  };
  for (const Given& g : given) {
    std::string dMax, angle;
    const QString dMaxBefore = QString::fromStdString(doc_->Session.Settings.ImgSet.txtDMax);
    const QString angleBefore = QString::fromStdString(doc_->Session.Settings.ImgSet.TxtZMAng);
    int bounded = 0;
    OpenFromMenu([&](QDialog& dialog) {
      auto& d = static_cast<picture_settings::ImgSetDialog&>(dialog);
      // The scripted dialog is never shown on a screen, so it never becomes
      // the active window: the focus events that Tab makes Qt send to the
      // box it enters and the box it leaves are sent as Qt sends them.
      auto focus = [](QLineEdit* box, QEvent::Type type) {
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(box, &event);
      };
      for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        const auto bounds = ui::BoundsOf(box);
        if (!bounds) continue;
        ++bounded;
        focus(box, QEvent::FocusIn);
        const QString before = box->text();
        platform::Clipboard::SetText(g.text.toStdString());
        box->selectAll();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        if (box->text() != g.text) box->setText(g.text);  // a box whose own keys refuse the paste
        QTest::keyClick(box, Qt::Key_Tab);
        focus(box, QEvent::FocusOut);
        EXPECT_EQ(box->text().toStdString(), g.expected(bounds->first, bounds->second, before).toStdString())
            << box->objectName().toStdString() << " given " << g.text.toStdString();
      }
      dMax = d.Box("txtDMax")->text().toStdString();
      angle = d.Box("TxtZMAng")->text().toStdString();
      d.BtnOK->click();
    });
    // The size references, the angles, the digits and 39 colour components.
    EXPECT_EQ(bounded, 12 + 2 + 1 + 39);
    EXPECT_EQ(doc_->Session.Settings.ImgSet.txtDMax, dMax);
    EXPECT_EQ(doc_->Session.Settings.ImgSet.TxtZMAng, angle);
    // The displacement reference and the click angle as OK keeps them.
    EXPECT_EQ(dMax, g.expected(0, picture_settings::kMaxImgReference, dMaxBefore).toStdString()) << g.text.toStdString();
    EXPECT_EQ(angle, g.expected(0, kMaxImgAngle, angleBefore).toStdString()) << g.text.toStdString();
  }
}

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
