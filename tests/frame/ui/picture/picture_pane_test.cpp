// The picture built alone on a plain form: its redraw hands its result to a
// recording window, and the wheel steps are counted by the redraws they
// make.

#include "frame/ui/picture/picture_pane.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

class RecordingHost : public PicturePaneHost {
 public:
  int inputsAsked = 0;
  std::vector<PassResult> results;
  // Runs while a redraw applies its result, as other events may run then.
  std::function<void()> duringRedraw;

  void PictureControlInputs(DrawInputs& in) override {
    ++inputsAsked;
    in.PatternEntryText = "  3";
  }
  void ApplyPassResult(const PassResult& result) override {
    results.push_back(result);
    if (duringRedraw) duringRedraw();
  }
  std::vector<int> settingsOpened;
  void mnuconfig_Click(int Index) override { settingsOpened.push_back(Index); }
  int gridRefills = 0;
  void Dsp_Grid_All() override { ++gridRefills; }
  int nodePickingEnded = 0;
  void EndNodePicking() override { ++nodePickingEnded; }
  std::vector<std::pair<int, bool>> presetMarks;
  void MarkViewPreset(int preset, bool on) override { presetMarks.emplace_back(preset, on); }
  std::vector<int> patternsChosen;
  void SwitchPattern(int pattern) override { patternsChosen.push_back(pattern); }
  void ShowDimMenuStates() override {}
  void ShowViewMenuStates() override {}
  std::vector<int> dimModes;
  void StartDimMode(int mode) override { dimModes.push_back(mode); }
};

class PicturePaneTest : public ::testing::Test {
 protected:
  PicturePaneTest() : kit_(&form_), pane_(&form_, kit_, doc_, host_) {}

  int Redraws() const { return static_cast<int>(host_.results.size()); }

  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  PicturePane pane_;
};

// The redraw asks the window for the other parts' controls and hands it
// the result, whose status it returns.
TEST_F(PicturePaneTest, RedrawReadsTheWindowsControlsAndHandsItsResultBack) {
  doc_.View.LoadingFlags[0] = true;  // a file being read: the pass is guarded
  EXPECT_EQ(pane_.Dsp_Pic(), PassStatus::Guarded);
  ASSERT_EQ(Redraws(), 1);
  EXPECT_EQ(host_.inputsAsked, 1);
  EXPECT_EQ(host_.results[0].Status, PassStatus::Guarded);
  EXPECT_FALSE(host_.results[0].Commands);

  const DrawInputs in = pane_.PictureInputs();
  EXPECT_EQ(in.FileReadingFlg, 1);
  EXPECT_EQ(in.PatternEntryText, "  3");
  EXPECT_EQ(in.PicWidthTwips, 0) << "a picture not shown has no area";
}

// The settings buttons redraw (or leave a running animation to its button,
// whose stop path redraws once) before the settings dialog opens.
TEST_F(PicturePaneTest, SettingsButtonsOpenTheirDialogs) {
  const int before = Redraws();
  pane_.BtnClcSet_Click();
  EXPECT_EQ(Redraws(), before + 1);
  doc_.View.AnimRunning = true;
  pane_.BtnDspSet_Click();
  EXPECT_EQ(Redraws(), before + 2);
  EXPECT_FALSE(doc_.View.AnimRunning);
  EXPECT_EQ(host_.settingsOpened, (std::vector<int>{0, 1}));
}

TEST_F(PicturePaneTest, WheelMakesOneStepPerNotch) {
  doc_.View.MouseOnPic = true;
  doc_.View.Picture.ViewSymbolUnit = 1;  // something was drawn; the pointer at the centre
  doc_.Session.Settings.View.ViewZoom = 1;
  pane_.WheelTurned(-120);  // towards the user: up, 1.2 with the default direction
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2);
  pane_.WheelTurned(240);  // one step whatever the size
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8);
  pane_.WheelTurned(60);  // half a notch, then the other half
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8);
  pane_.WheelTurned(60);
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8 * 0.8);
  pane_.WheelTurned(-60);  // a turn back starts a new notch
  pane_.WheelTurned(60);
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8 * 0.8);

  doc_.Session.Settings.View.WheelZoomDir = 1;  // reversed direction
  pane_.WheelTurned(-120);
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2 * 0.8 * 0.8 * 0.8);

  doc_.View.Pick.PicMode = 3;  // rotation: 5 degrees, held within -180..270
  doc_.Session.Settings.View.ViewAzimuth = 268;
  pane_.WheelTurned(-120);
  EXPECT_EQ(doc_.Session.Settings.View.ViewAzimuth, 270);
  pane_.WheelTurned(120);
  EXPECT_EQ(doc_.Session.Settings.View.ViewAzimuth, 265);

  doc_.View.MouseOnPic = false;  // pointer not over the picture
  const int redraws = Redraws();
  pane_.WheelTurned(120);
  EXPECT_EQ(doc_.Session.Settings.View.ViewAzimuth, 265);
  EXPECT_EQ(Redraws(), redraws);
}

TEST_F(PicturePaneTest, WheelStepIsNotReentered) {
  doc_.View.MouseOnPic = true;
  doc_.View.Picture.ViewSymbolUnit = 1;
  doc_.Session.Settings.View.ViewZoom = 1;
  // The step's redraw lets another wheel turn through.
  host_.duringRedraw = [this] {
    host_.duringRedraw = nullptr;
    pane_.WheelTurned(-120);
  };
  pane_.WheelTurned(-120);
  EXPECT_DOUBLE_EQ(doc_.Session.Settings.View.ViewZoom, 1.2);
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(PicturePaneTest, PictureModesAreRecordedAndEnd) {
  pane_.OptImgMode[2]->setChecked(true);
  EXPECT_EQ(doc_.View.Pick.PicMode, 3);
  pane_.ClearPictureModes(2);  // the first two options only
  EXPECT_EQ(doc_.View.Pick.PicMode, 0);
  EXPECT_TRUE(pane_.OptImgMode[2]->isChecked());
  pane_.ClearPictureModes(3);
  for (QRadioButton* option : pane_.OptImgMode) EXPECT_FALSE(option->isChecked());

  // Esc ends a mode that is on and leaves the options alone otherwise.
  pane_.OptImgMode[1]->setChecked(true);
  doc_.View.Pick.PicMode = 0;
  pane_.EndPictureMode();
  EXPECT_TRUE(pane_.OptImgMode[1]->isChecked());
  doc_.View.Pick.PicMode = 2;
  pane_.EndPictureMode();
  EXPECT_EQ(doc_.View.Pick.PicMode, 0);
  for (QRadioButton* option : pane_.OptImgMode) EXPECT_FALSE(option->isChecked());
}

TEST_F(PicturePaneTest, ImageTemplatesAreListedWithoutChoosingOne) {
  int chosen = 0;
  QObject::connect(pane_.ComboImgTemplate, &QComboBox::currentIndexChanged, [&chosen] { ++chosen; });
  pane_.ShowImgTemplates({" 1", " 2 柱梁", " 3"}, 1);
  EXPECT_EQ(pane_.ComboImgTemplate->count(), 3);
  EXPECT_EQ(pane_.ComboImgTemplate->currentText(), " 2 柱梁");
  pane_.ShowImgTemplates({" 1", " 2"}, -1);
  EXPECT_EQ(pane_.ComboImgTemplate->currentIndex(), -1);
  EXPECT_EQ(chosen, 0);
}

}  // namespace
}  // namespace frame
