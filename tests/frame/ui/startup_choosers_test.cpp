/*
 * Checks the two start-up choosers, the one with buttons only and the one that also selects a
 * working plane. Each test queues actions on a scripted modal runner, calls the show function, and
 * compares its return value with what the action pressed. Widgets are found by object names that
 * carry an index, such as OptPlane(2). The start answer and the plane are separate results:
 * closing the window drops the first but keeps the second.
 */
#include "frame/ui/startup_choosers.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "platform/qt/modal.h"

namespace frame {
namespace {

// Reports a missing button with ADD_FAILURE because the fatal ASSERT macros cannot be used in a
// function that returns a value.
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
  // Going through all three indexes also proves that the other two options are off and their
  // pictures hidden.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Plane(dialog, i)->isChecked(), i == plane) << "OptPlane(" << i << ")";
    auto* picture = dialog.findChild<QLabel*>(QString("ImgPlane(%1)").arg(i));
    // isVisibleTo asks whether the picture would show once the dialog does, so the result does not
    // depend on the dialog being on screen.
    EXPECT_EQ(picture->isVisibleTo(&dialog), i == plane) << "ImgPlane(" << i << ")";
  }
}

TEST(StartUp3DTest, ButtonsAnswerAndTheCloseBoxLeavesNoAnswer) {
  struct Case {
    const char* what;
    std::function<void(QDialog&)> action;
    std::optional<StartChoice> answer;
  };
  const Case cases[] = {
      {"new data", [](QDialog& d) { StartButton(d, 0)->click(); }, StartChoice::New},
      {"existing data", [](QDialog& d) { StartButton(d, 1)->click(); }, StartChoice::Open},
      {"close box", [](QDialog& d) { d.close(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new script for each case keeps the count of shown dialogs at one.
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "スタートアップ");
      EXPECT_EQ(StartButton(d, 0)->text(), "０からスタート");
      EXPECT_EQ(StartButton(d, 1)->text(), "既存データを読み込んでスタート");
      c.action(d);
    });
    EXPECT_EQ(ShowStartUp_3D(), c.answer);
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
  // Both "2D" and an empty plane fall back to XZ, option 1; the three plane names select
  // themselves.
  const Case cases[] = {{"2D", 1, "XZ"}, {"XZ", 1, "XZ"}, {"YZ", 2, "YZ"}, {"XY", 0, "XY"}, {"", 1, "XZ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framePlane);
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) {
      EXPECT_EQ(d.findChild<QGroupBox*>("Frame1")->title(), "作業平面を選択");
      ExpectPlaneShown(d, c.plane);
      // Loading the window has already chosen the preselected plane.
      EXPECT_EQ(static_cast<StartUp_2D&>(d).Choice.Plane, c.after);
      StartButton(d, 0)->click();
    });
    const PlaneChoice choice = ShowStartUp_2D(c.framePlane);
    EXPECT_EQ(choice.Start, StartChoice::New);
    EXPECT_EQ(choice.Plane, c.after);
  }
}

TEST(StartUp2DTest, ChosenPlaneHoldsWhicheverWayTheWindowCloses) {
  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) {
    Plane(d, 2)->click();
    ExpectPlaneShown(d, 2);
    EXPECT_EQ(Plane(d, 0)->text(), "ＸＹ平面");
    EXPECT_EQ(Plane(d, 2)->text(), "ＹＺ平面");
    StartButton(d, 1)->click();
  });
  // "2D" would preselect XZ, so the YZ returned here can only come from the click.
  PlaneChoice choice = ShowStartUp_2D("2D");
  EXPECT_EQ(choice.Start, StartChoice::Open);
  EXPECT_EQ(choice.Plane, "YZ");

  // The same script serves the next opening; its first action was used up by the call above.
  script.Queue([](QDialog& d) {
    Plane(d, 0)->click();
    d.close();
  });
  // Opens on YZ from the previous run. The click moves it to XY, and that plane survives although
  // the close box leaves Start empty.
  choice = ShowStartUp_2D(choice.Plane);
  EXPECT_EQ(choice.Start, std::nullopt);
  EXPECT_EQ(choice.Plane, "XY");

  // No answer queued: the window is closed without a choice.
  choice = ShowStartUp_2D(choice.Plane);
  EXPECT_EQ(choice.Start, std::nullopt);
  EXPECT_EQ(choice.Plane, "XY");
}

}  // namespace
}  // namespace frame
