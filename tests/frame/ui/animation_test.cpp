// The animation of the main window and its AVI file, on the calculated
// sample model, headless: the timer runs the frames while the test lets
// the event loop run; dialogs and messages are scripted.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/avi/avi_writer.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/animation_player.h"
#include "frame/ui/animation/frame_animation.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/picture_pane.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "frame/ui/picture/picture_mouse.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/tool_run.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using State = ui::AnimationPlayer::State;

class Animation : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
    ASSERT_TRUE(StartWithNewModel());
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data("sample.ZS12"));
    platform::ScriptedMessageBoxes boxes;
    window_->Files().BtnRead_Click();
    ASSERT_EQ(doc_->Session.Paths.DataFileName, "sample.ZS12");
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(doc_->Session.ResultShown);
    window_->Picture().Dsp_Pic();
  }

  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
  PicturePane& Pane() { return window_->Picture(); }
  ui::AnimationPlayer& Player() { return Pane().Player(); }

  // Lets the event loop run until the condition holds or two seconds pass.
  template <class Condition>
  bool RunUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }

  void ExpectIdle() {
    EXPECT_EQ(Player().CurrentState(), State::Idle);
    EXPECT_FALSE(doc_->View.AnimRunning);
    EXPECT_TRUE(Pane().Pic1->isEnabled());
    EXPECT_TRUE(Pane().Pic1->Canvas().AutoRedraw());
    EXPECT_TRUE(Pane().OptImgMode[0]->parentWidget()->isEnabled());
    EXPECT_TRUE(Pane().BtnGenAVI->isHidden());
    EXPECT_EQ(Pane().BtnAnimation->toolTip(), "アニメーション表示を実行します");
  }

  void StartRunning(int type) {
    Pane().ComboAnimationType->setCurrentIndex(type);
    Pane().BtnAnimation->click();
    ASSERT_EQ(Player().CurrentState(), State::Running);
    EXPECT_FALSE(Pane().Pic1->isEnabled());
    EXPECT_FALSE(Pane().Pic1->Canvas().AutoRedraw());
    EXPECT_FALSE(Pane().BtnGenAVI->isHidden());
    EXPECT_EQ(Pane().BtnAnimation->toolTip(), "アニメーション表示を中止します");
    ASSERT_TRUE(RunUntil([&] { return Player().FramesDrawn() >= 3; })) << "frames run on the timer";
  }
};

TEST_F(Animation, StartsRunsAndStopsFromTheButtonForEveryType) {
  int ran = 0;
  for (int type = 0; type < kAnimationTypes; ++type) {
    SCOPED_TRACE(type);
    // A type the sample's loads give no values is the next test's case.
    if (!(TypeMaximum(doc_->View.ResultPages.Maxima, static_cast<AnimationType>(type)) > 0)) continue;
    ++ran;
    StartRunning(type);
    // The frames are transient: the persistent image holds the scene alone.
    EXPECT_FALSE(Pane().Pic1->Canvas().ScreenImage() == Pane().Pic1->Canvas().Image());
    Pane().BtnAnimation->click();
    ExpectIdle();
    const int drawn = Player().FramesDrawn();
    QApplication::processEvents();
    EXPECT_EQ(Player().FramesDrawn(), drawn) << "no frame after the stop";
  }
  EXPECT_GE(ran, 3);
}

TEST_F(Animation, AViewChangeStopsItAtTheNextFrame) {
  StartRunning(0);
  // A resize of the window stops the animation as a view change does.
  window_->ResizeToOuter(window_->width() - 40, window_->height() - 20);
  QApplication::processEvents();
  ASSERT_TRUE(RunUntil([&] { return Player().CurrentState() == State::Idle; }));
  ExpectIdle();
  // So does going to choose another type.
  StartRunning(0);
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(Pane().ComboAnimationType, &focus);
  ASSERT_TRUE(RunUntil([&] { return Player().CurrentState() == State::Idle; }));
  ExpectIdle();
  // The settings buttons stop it too, before their dialog.
  StartRunning(1);
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  Pane().BtnDspSet->click();
  ExpectIdle();
}

// A command that calculates anew or redraws from the results while the
// animation runs, through its menu entry or button: the animation ends
// with its play picture, and the picture is the still one drawn anew, with
// no frame over it then or later (before, the redraw made the frames
// lasting: every frame piled up over the picture while the stop picture
// said it ran).
TEST_F(Animation, ACommandThatRedrawsFromTheResultsEndsItAndLeavesTheStillPicture) {
  struct Way {
    const char* name;
    std::function<void(platform::ScriptedMessageBoxes&)> run;
  } ways[] = {
      {"重心計算実行", [&](platform::ScriptedMessageBoxes&) { window_->Menus().MnuJuusinCmd[0]->trigger(); }},
      {"重心表示切替", [&](platform::ScriptedMessageBoxes&) { window_->Menus().MnuJuusinCmd[1]->trigger(); }},
      {"計算実行", [&](platform::ScriptedMessageBoxes&) { window_->Bar().BtnClc->click(); }},
      {"計算履歴", [&](platform::ScriptedMessageBoxes& boxes) {
         // The question before edits are read over, should it come.
         boxes.QueueAnswer(platform::MsgAnswer::No);
         platform::ScriptedModalDialogs dialogs;
         dialogs.Queue([](QDialog& d) {
           auto* ok = d.findChild<QPushButton*>("BtnOK(0)");
           ASSERT_NE(ok, nullptr);
           ok->click();
         });
         window_->Menus().MnuDataRestore->trigger();
         EXPECT_EQ(dialogs.PendingActions(), 0u);
         EXPECT_FALSE(window_->Files().restoredHistoryFile.empty());
       }},
  };
  // A copy of the calculated model in the calculation history (the
  // calculation keeps one of a model edited since it was read).
  doc_->Model.ClcSet.HistAutoSave = 1;
  doc_->Session.DataChanged = true;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
  }
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    if (!doc_->Session.ResultShown) {
      platform::ScriptedMessageBoxes boxes;
      window_->Calc().BtnClc_Click();
    }
    StartRunning(0);
    platform::ScriptedMessageBoxes boxes;
    way.run(boxes);
    ExpectIdle();
    const int drawn = Player().FramesDrawn();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Player().FramesDrawn(), drawn) << "no frame after the command";
    const QImage shown = Pane().Pic1->Canvas().ScreenImage().copy();
    EXPECT_TRUE(shown == Pane().Pic1->Canvas().Image()) << "nothing drawn over the picture";
    Pane().Dsp_Pic();
    EXPECT_TRUE(shown == Pane().Pic1->Canvas().Image()) << "the still picture as a redraw makes it";
  }
}

TEST_F(Animation, TheStopWorksWhateverTheResultsFlagSays) {
  StartRunning(1);
  doc_->Session.ResultShown = false;  // an edit of the model while it runs
  Pane().BtnAnimation->click();
  ExpectIdle();
  // Without results a click starts nothing.
  Pane().BtnAnimation->click();
  EXPECT_EQ(Player().CurrentState(), State::Idle);
}

TEST_F(Animation, ATypeWithoutValuesSaysSoAndComesBackIdle) {
  doc_->View.ResultPages.Maxima.maxFzB.AbsMax = 0;
  Pane().ComboAnimationType->setCurrentIndex(4);
  platform::ScriptedMessageBoxes boxes;
  Pane().BtnAnimation->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Ｚ軸せん断力がありません.");
  EXPECT_EQ(boxes.Shown()[0].title, "アニメーション表示");
  ExpectIdle();
}

int MagentaPixels(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
  }
  return count;
}

TEST_F(Animation, TheFullDiagramPictureStaysUntilAPressAndIsWhatTheBitmapSaves) {
  window_->Menus().MnuAniOut[0]->trigger();
  EXPECT_EQ(doc_->View.AniOutKind, 1);
  EXPECT_GT(MagentaPixels(Pane().Pic1->Canvas().Image()), 100);
  window_->Mouse().Pic1_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(doc_->View.AniOutKind, 0);

  window_->Menus().MnuAniOut[0]->trigger();
  const QImage saved = window_->Outputs().RenderPicture(600, 400);
  EXPECT_EQ(saved.size(), QSize(600, 400));
  EXPECT_GT(MagentaPixels(saved), 100);
  EXPECT_EQ(doc_->View.AniOutKind, 0) << "the export returns to the model view";

  // A kind without values says so and shows the model view.
  platform::ScriptedMessageBoxes boxes;
  window_->Menus().MnuAniOut[1]->trigger();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Ｚ軸モーメントがありません.");
  EXPECT_EQ(doc_->View.AniOutKind, 0);
}

// ---- AVI export --------------------------------------------------------------

// The settings dialog answered with these values and confirmed.
platform::ScriptedModalDialogs::Action AviSettings(const std::string& path, const std::string& prefix, int w, int h,
                                                  int frames, int seconds) {
  return [=](QDialog& d) {
    auto* set = dynamic_cast<ui::AviSettingsDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->TxtAviFile->setText(QString::fromStdString(path));
    set->TxtBmpHeader->setText(QString::fromStdString(prefix));
    set->OptBmpMode[1]->setChecked(true);
    set->TxtW->setText(QString::number(w));
    set->TxtH->setText(QString::number(h));
    set->TxtFrameCnt->setText(QString::number(frames));
    set->TxtPlayTime->setText(QString::number(seconds));
    set->BtnOK_Click();
  };
}


TEST_F(Animation, TheAviOfTheSampleModelPlaysAsAskedAndDecodes) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  ASSERT_TRUE(testsupport::Installed("ffmpeg", "ffmpeg"));
  struct Case {
    int type, frames, seconds;
    const char* rate;
  };
  for (const Case& c : {Case{0, 24, 2, "12/1"}, Case{1, 20, 3, "20/3"}}) {
    SCOPED_TRACE(c.type);
    const std::string avi = Data("film" + std::to_string(c.type) + ".avi");
    StartRunning(c.type);
    platform::ScriptedModalDialogs dialogs;
    const std::string prefix = "Frame" + std::to_string(c.type);
    dialogs.Queue(AviSettings(avi, prefix, 160, 120, c.frames, c.seconds));
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::No);
    Pane().BtnGenAVI->click();
    ExpectIdle();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "ＡＶＩファイル作成");
    EXPECT_EQ(boxes.Shown()[0].text.rfind(avi + "にＡＶＩファイルを出力しました．", 0), 0u) << boxes.Shown()[0].text;
    EXPECT_NE(boxes.Shown()[0].text.find("再生時間 " + std::to_string(c.seconds) + ".00秒"), std::string::npos)
        << boxes.Shown()[0].text;
    // The frames stay in the frame folder of the work folder.
    const fs::path frames = fs::path(WorkDir()) / "BmpForAvi";
    EXPECT_EQ(avi::FrameFilesIn(frames.string(), prefix).size(), static_cast<std::size_t>(c.frames));
    EXPECT_TRUE(fs::exists(frames / (prefix + "_0000.bmp")));

    const auto fields = testsupport::ProbeVideo(avi);
    EXPECT_EQ(fields.at("width"), "160");
    EXPECT_EQ(fields.at("height"), "120");
    EXPECT_EQ(fields.at("r_frame_rate"), c.rate);
    EXPECT_EQ(fields.at("nb_read_frames"), std::to_string(c.frames));
    EXPECT_NEAR(std::stod(fields.at("duration")), c.seconds, 1e-3);
    EXPECT_EQ(testsupport::ToolOutput("ffmpeg -v error -i '" + avi + "' -f null - 2>&1"), "");
  }
}

TEST_F(Animation, AStoppedBuildKeepsTheOldFileAndClosesTheProgressWindow) {
  const std::string avi = Data("film.avi");
  { std::ofstream(avi) << "old film"; }
  StartRunning(0);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(AviSettings(avi, "Stop", 80, 60, 50, 5));
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);   // replace the file of that name
  boxes.QueueAnswer(platform::MsgAnswer::Yes);  // stop the build
  // The stop button is pressed while the frames are drawn.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "GenAVI_Prog") w->findChild<QPushButton*>("BtnStop")->click();
    }
  });
  Pane().BtnGenAVI->click();
  ASSERT_GE(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown().back().text, "ＡＶＩファイルの作成を中止しました．");
  std::ifstream in(avi);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old film");
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(w->objectName() == "GenAVI_Prog" && w->isVisible()) << "the progress window is closed";
  }
  ExpectIdle();
}

TEST_F(Animation, TheSettingsDialogRefusesWhatWouldWriteElsewhere) {
  avi::AviSettings s;
  s.BmpFolder = Data("");
  s.AviFolder = Data("");
  s.AviFileName = "a.avi";
  s.BmpHeader = "Zenk3DAvi";
  s.FrameCount = 100;
  s.PlayTime = 5;
  s.WidthPx = s.HeightPx = 200;
  s.WidthCm = s.HeightCm = 6;
  struct Case {
    const char* what;
    std::function<void(ui::AviSettingsDialog&)> edit;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"wildcard prefix", [](ui::AviSettingsDialog& d) { d.TxtBmpHeader->setText("*"); }, "ＢＭＰファイルヘッダーが不正です．"},
      {"prefix with a folder", [](ui::AviSettingsDialog& d) { d.TxtBmpHeader->setText("../x"); },
       "ＢＭＰファイルヘッダーが不正です．"},
      {"no .avi", [](ui::AviSettingsDialog& d) { d.TxtAviFile->setText(d.TxtAviFile->text() + "x"); },
       "ＡＶＩファイル名が不正です．"},
      {"no folder", [](ui::AviSettingsDialog& d) { d.TxtAviFile->setText("a.avi"); }, "ＡＶＩファイル出力パスが不正です．"},
      {"negative cm", [](ui::AviSettingsDialog& d) { d.TxtW->setText("-3"); }, "画像サイズの幅か高さが０になっています．"},
      {"too large", [](ui::AviSettingsDialog& d) {
         d.OptBmpMode[1]->setChecked(true);
         d.TxtW->setText("5000");
       },
       "画像サイズの幅と高さは1～4000ピクセルで指定してください．"},
      {"beyond 1 GB", [](ui::AviSettingsDialog& d) {
         d.OptBmpMode[1]->setChecked(true);
         d.TxtW->setText("1000");
         d.TxtH->setText("1000");
         d.TxtFrameCnt->setText("9999");
       },
       "ＡＶＩファイルが1GBを超えます．画像サイズかフレーム数を小さくしてください．"},
  };
  for (const Case& c : cases) {
    ui::AviSettingsDialog dialog(s);
    c.edit(dialog);
    platform::ScriptedMessageBoxes boxes;
    dialog.BtnOK_Click();
    EXPECT_FALSE(dialog.Confirmed()) << c.what;
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Shown()[0].text, c.message) << c.what;
  }
  // Typing a fifth digit caps the frame count.
  ui::AviSettingsDialog dialog(s);
  dialog.TxtFrameCnt->setText("12000");
  EXPECT_EQ(dialog.TxtFrameCnt->text(), "9999");
  // The units keep their own sizes.
  dialog.OptBmpMode[1]->setChecked(true);
  EXPECT_EQ(dialog.TxtW->text(), "200");
  dialog.OptBmpMode[0]->setChecked(true);
  EXPECT_EQ(dialog.TxtW->text(), "6");
}

}  // namespace
}  // namespace frame
