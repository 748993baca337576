#include "frame/ui/startup_choosers.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "frame/document/frame_doc.h"
#include "platform/qt/modal.h"

namespace frame {
namespace {

QPushButton* StartButton(QDialog& dialog, int index) {
  auto* button = dialog.findChild<QPushButton*>(QString("BtnStart(%1)").arg(index));
  if (button == nullptr) ADD_FAILURE() << "no BtnStart(" << index << ")";
  return button;
}

QRadioButton* Plane(QDialog& dialog, int index) {
  return dialog.findChild<QRadioButton*>(QString("OptPlane(%1)").arg(index));
}

// Which plane option is selected and which picture is shown.
void ExpectPlaneShown(QDialog& dialog, int plane) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Plane(dialog, i)->isChecked(), i == plane) << "OptPlane(" << i << ")";
    auto* picture = dialog.findChild<QLabel*>(QString("ImgPlane(%1)").arg(i));
    EXPECT_EQ(picture->isVisibleTo(&dialog), i == plane) << "ImgPlane(" << i << ")";
  }
}

TEST(StartUp3DTest, ButtonsAnswerAndTheCloseBoxLeavesMinusOne) {
  struct Case {
    const char* what;
    std::function<void(QDialog&)> action;
    int answer;
  };
  const Case cases[] = {
      {"new data", [](QDialog& d) { StartButton(d, 0)->click(); }, kStartNew},
      {"existing data", [](QDialog& d) { StartButton(d, 1)->click(); }, kStartOpen},
      {"close box", [](QDialog& d) { d.close(); }, kStartClosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDoc doc;
    doc.Dlg.DialogResult = 7;
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "スタートアップ");
      EXPECT_EQ(StartButton(d, 0)->text(), "０からスタート");
      EXPECT_EQ(StartButton(d, 1)->text(), "既存データを読み込んでスタート");
      c.action(d);
    });
    EXPECT_EQ(ShowStartUp_3D(doc), c.answer);
    EXPECT_EQ(doc.Dlg.DialogResult, c.answer);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].objectName, "StartUp_3D");
  }
}

TEST(StartUp2DTest, PreselectsThePlaneOfFramePlane) {
  struct Case {
    const char* framePlane;
    int plane;
    const char* after;
  };
  const Case cases[] = {{"2D", 1, "XZ"}, {"XZ", 1, "XZ"}, {"YZ", 2, "YZ"}, {"XY", 0, "XY"}, {"", 1, "XZ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framePlane);
    FrameDoc doc;
    doc.FramePlane = c.framePlane;
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) {
      EXPECT_EQ(d.findChild<QGroupBox*>("Frame1")->title(), "作業平面を選択");
      ExpectPlaneShown(d, c.plane);
      // Loading the window has already written the preselected plane.
      EXPECT_EQ(doc.FramePlane, c.after);
      StartButton(d, 0)->click();
    });
    EXPECT_EQ(ShowStartUp_2D(doc), kStartNew);
    EXPECT_EQ(doc.FramePlane, c.after);
  }
}

TEST(StartUp2DTest, ChosenPlaneHoldsWhicheverWayTheWindowCloses) {
  FrameDoc doc;
  doc.FramePlane = "2D";
  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) {
    Plane(d, 2)->click();
    ExpectPlaneShown(d, 2);
    EXPECT_EQ(Plane(d, 0)->text(), "ＸＹ平面");
    EXPECT_EQ(Plane(d, 2)->text(), "ＹＺ平面");
    StartButton(d, 1)->click();
  });
  EXPECT_EQ(ShowStartUp_2D(doc), kStartOpen);
  EXPECT_EQ(doc.FramePlane, "YZ");

  script.Queue([](QDialog& d) {
    Plane(d, 0)->click();
    d.close();
  });
  doc.Dlg.PlaneDialogResult = 5;
  EXPECT_EQ(ShowStartUp_2D(doc), kStartClosed);
  EXPECT_EQ(doc.Dlg.PlaneDialogResult, kStartClosed);
  EXPECT_EQ(doc.FramePlane, "XY");

  // No answer queued: the window is closed without a choice.
  EXPECT_EQ(ShowStartUp_2D(doc), kStartClosed);
}

}  // namespace
}  // namespace frame
