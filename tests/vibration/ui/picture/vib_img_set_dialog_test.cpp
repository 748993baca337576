// The image settings dialog of the vibration pictures driven headless: the
// values it opens with, the colour boxes held to 255 with their swatches,
// the section size that opens as 5, what OK hands back, that Cancel hands
// back nothing, and which controls each program's version has.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/support/bounded_box_sweep.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"

namespace vibration::picture {
namespace {

TEST(VibImgSetDialog, OpensWithTheSettingsAndHandsThemBackOnOk) {
  VibImageSettings v;
  v.ElemNumbers = true;
  v.TriadCorner = 3;
  v.FontSetting = -6;
  v.SectionSize = "0";
  v.WheelZoomIn = true;
  VibImgSetDialog d(v, VibProgramKind::Response);
  EXPECT_TRUE(d.Check("ChkElemNo")->isChecked());
  EXPECT_TRUE(d.OptAxisG[3]->isChecked());
  EXPECT_EQ(d.ComboFontSize->currentText().toStdString(), "24pt");
  EXPECT_EQ(d.Box("TxtVesDspMax")->text().toStdString(), "5");
  EXPECT_TRUE(d.OptZoomMode[1]->isChecked());
  EXPECT_TRUE(d.OptRotMode[0]->isChecked());
  // A colour above 255 is held there at once and the swatch follows.
  QLineEdit* red = d.Box("TxtFlagDspCol(0)");
  ASSERT_NE(red, nullptr);
  red->setText("300");
  EXPECT_EQ(red->text().toStdString(), "255");
  d.Box("TxtFlagDspCol(1)")->setText("");
  const QColor swatch = qobject_cast<QLabel*>(d.findChild<QLabel*>("PicFlagDspCol"))->palette().color(QPalette::Window);
  EXPECT_EQ(swatch, QColor(255, 0, 0));
  d.Check("ChkAxisB")->setChecked(true);
  d.OptVesDsp[2]->setChecked(true);
  d.ComboFontSize->setCurrentIndex(11);
  d.OptRotMode[1]->setChecked(true);
  d.Box("TxtSupMax")->setText("3.5");
  d.BtnOK_Click();
  ASSERT_TRUE(d.Result.has_value());
  EXPECT_TRUE(d.Result->MemberAxes);
  EXPECT_EQ(d.Result->SectionDisplay, 2);
  EXPECT_EQ(d.Result->FontSetting, 5);
  EXPECT_TRUE(d.Result->WheelRotateClockwise);
  EXPECT_EQ(d.Result->SupportSize, "3.5");
  EXPECT_EQ(d.Result->FlagColour, (std::array<std::string, 3>{"255", "", "0"}));
  EXPECT_EQ(d.Result->SectionSize, "5");
}

TEST(VibImgSetDialog, CancelHandsBackNothing) {
  VibImgSetDialog d({}, VibProgramKind::Mode);
  d.OptAxisG[0]->setChecked(true);
  d.BtnCancel_Click();
  EXPECT_FALSE(d.Result.has_value());
}

TEST(VibImgSetDialog, EachProgramHasItsOwnControls) {
  VibImgSetDialog resp({}, VibProgramKind::Response);
  VibImgSetDialog mode({}, VibProgramKind::Mode);
  for (const char* name : {"ChkLoad", "ChkDistLoad", "ChkLoadM", "ChkDisp", "ChkDMax", "ChkDispCol", "ChkMass", "ChkFlag"}) {
    EXPECT_NE(resp.Check(name), nullptr) << name;
    EXPECT_EQ(mode.Check(name), nullptr) << name;
  }
  EXPECT_NE(resp.Box("TxtLoadMax"), nullptr);
  EXPECT_EQ(mode.Box("TxtLoadMax"), nullptr);
  EXPECT_EQ(resp.Box("TxtHiCol(0)"), nullptr);
  ASSERT_NE(mode.Box("TxtHiCol(0)"), nullptr);
  EXPECT_EQ(mode.Box("TxtHiCol(0)")->text().toStdString(), "250");
  mode.Box("TxtHiCol(1)")->setText("128");
  mode.BtnOK_Click();
  ASSERT_TRUE(mode.Result.has_value());
  EXPECT_EQ(mode.Result->ShapeColour, (std::array<std::string, 3>{"250", "128", "0"}));
}

}  // namespace
}  // namespace vibration::picture

namespace vibration::picture {
namespace {

// The title of the frame a control stands in; empty for none.
std::string FrameOf(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (const auto* g = qobject_cast<const QGroupBox*>(p)) return g->title().toStdString();
  }
  return "";
}

TEST(VibImgSetDialog, TheModeProgramsFramesAndCaptionsThatFit) {
  VibImgSetDialog mode({}, VibProgramKind::Mode);
  const struct {
    const char* Box;
    const char* Frame;
  } places[] = {
      {"TxtZMAng", "拡縮・回転"},      {"TxtZMoff", "拡縮・回転"},      {"txtDMax", "変位モード図"},
      {"TxtHiCol(0)", "変位モード図"}, {"TxtMassMax", "質量点"},        {"TxtMassDspCol(2)", "質量点"},
      {"TxtVesDspCol(1)", "断面形状表示"}, {"TxtSupMax", ""},
  };
  for (const auto& p : places) {
    ASSERT_NE(mode.Box(p.Box), nullptr) << p.Box;
    EXPECT_EQ(FrameOf(mode.Box(p.Box)), p.Frame) << p.Box;
  }
  VibImgSetDialog resp({}, VibProgramKind::Response);
  EXPECT_EQ(FrameOf(resp.Box("TxtZMAng")), "拡縮・回転");
  EXPECT_EQ(FrameOf(resp.Box("TxtFlagDspCol(0)")), "表示色");
  // No caption of the section options is cut by the one beside it, and
  // every box lies inside its frame.
  for (VibImgSetDialog* d : {&mode, &resp}) {
    for (int i = 0; i < 3; ++i) {
      const QRadioButton* o = d->OptVesDsp[static_cast<std::size_t>(i)];
      EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
      if (i < 2) {
        EXPECT_LT(o->geometry().right(), d->OptVesDsp[static_cast<std::size_t>(i) + 1]->x());
      }
      EXPECT_LE(o->geometry().right(), o->parentWidget()->width());
    }
    for (QLineEdit* box : d->findChildren<QLineEdit*>()) {
      EXPECT_LE(box->geometry().right(), box->parentWidget()->width()) << box->objectName().toStdString();
    }
    for (QLabel* swatch : d->findChildren<QLabel*>()) {
      if (swatch->objectName().startsWith("Pic")) {
        EXPECT_LE(swatch->geometry().right(), swatch->parentWidget()->width()) << swatch->objectName().toStdString();
      }
    }
  }
}

// Every box of both programs' dialogs that holds a number within bounds
// (the size references, the two angles, the colour components) takes its
// bound, 0 or its text before when left.
TEST(VibImgSetDialog, EveryBoundedBoxTakesItsBoundZeroOrItsTextBeforeWhenLeft) {
  for (const auto& [kind, count] : {std::pair{VibProgramKind::Response, 9 + 2 + 9}, std::pair{VibProgramKind::Mode, 7 + 2 + 9}}) {
    VibImageSettings v;
    VibImgSetDialog d(v, kind);
    EXPECT_EQ(testsupport::SweepBoundedBoxes(&d), count);
  }
}

}  // namespace
}  // namespace vibration::picture
