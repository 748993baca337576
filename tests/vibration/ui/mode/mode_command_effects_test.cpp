// Every command of the mode window given as the user gives it: its menu
// entry clicked in its opened menu, its command button clicked; each way
// runs the command's real handler, seen by an effect only that command has
// (the dialog it opens, the message it shows, the file dialog, what it
// copies, the state it changes). The commands that need a result are
// greyed before the calculation and then run nothing. ZENK_PRINT_EFFECTS=1
// prints what each command did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ui/commands/command_actions.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/command_effects.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "vibration/ui/mode/mode_command_table.h"
#include "vibration/ui/mode/mode_picture_pane.h"
#include "vibration/ui/picture/vib_picture_strip.h"

namespace vibration::mode {
namespace {

// The picture's states a command may change that no control shows.
std::map<std::string, std::string> ModeOwnStates(QxMode12& w) {
  ModeDoc& d = w.Doc();
  std::map<std::string, std::string> s;
  const ModePictureOptions& p = d.View.Picture;
  s["picture"] = std::string(p.NodeNumbers ? "N" : "-") + (p.ElemNumbers ? "E" : "-") + (p.MatNumbers ? "Z" : "-") +
                 (p.MemberAxes ? "B" : "-") + " axes " + std::to_string(p.GlobalAxes) + " sections " +
                 std::to_string(p.SectionShapes);
  s["result"] = d.Session.Flags.Present ? "present" : "none";
  const picture::VibView& v = d.View.Camera;
  s["camera"] = std::to_string(v.Azimuth) + " " + std::to_string(v.Elevation) + " " + std::to_string(v.Pan.PanX) + " " +
                std::to_string(v.Pan.PanY) + " " + std::to_string(v.Pan.Zoom);
  s["animation"] = w.Picture().AnimationRunning() ? "running" : "still";
  return s;
}

using ModeCase = testsupport::CommandCase<QxMode12>;
const std::vector<ModeCase>& ModeCases();

class ModeCommandEffectsTest : public modetest::ModeWindowBase {
 protected:
  void Show() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    picture_ = window_->Doc().View.Picture;
    camera_ = window_->Doc().View.Camera;
  }

  std::vector<testsupport::CommandWay> WaysOf(const commands::Command& c) {
    auto* button = c.Button.empty() ? nullptr : qobject_cast<QAbstractButton*>(window_->Control(c.Button));
    return testsupport::WaysInto(*window_, c, button);
  }

  // Every command starts from the calculated sample and the picture as the
  // calculation left it.
  void Reset() {
    window_->Picture().StopAnimation();
    // A command that changed the damping took the results away.
    if (keepResults_ && !window_->Doc().Session.Flags.Present) {
      platform::ScriptedMessageBoxes boxes;
      window_->RunCommand("calc.run");
    }
    window_->Doc().View.Picture = picture_;
    window_->Doc().View.Camera = camera_;
    window_->ViewChanged();
    window_->ShowViewChecks();
  }

  bool keepResults_ = true;
  ModePictureOptions picture_;
  picture::VibView camera_;

  testsupport::CommandCheck<QxMode12> Check() {
    return {*window_,
            window_->Commands(),
            ModeCases(),
            // Both end a running swing and open the settings.
            {{"settings.image", "picture.image_settings"}},
            [this](const commands::Command& c) { return WaysOf(c); },
            [this] { Reset(); },
            testsupport::EffectsOn(*window_, [this] { return ModeOwnStates(*window_); })};
  }
};

// A view to go back to: the picture moved by a drag of the pan tool.
void Dragged(QxMode12& w) {
  picture::VibPictureStrip& strip = w.Picture().Strip();
  strip.OptImgMode[0]->setChecked(true);
  strip.Pic1_MouseDown(1, 0, 0);
  strip.Pic1_MouseMove(1, 50, 50);
  strip.Pic1_MouseUp(1, 50, 50);
}
// The swing plays the mode chosen.
void ModeChosen(QxMode12& w) { qobject_cast<QRadioButton*>(w.Control("OptMode(1)"))->click(); }
void StartAnimation(QxMode12& w) {
  ModeChosen(w);
  if (!w.Picture().AnimationRunning()) w.Picture().BtnAnimation_Click();
}

const std::vector<ModeCase>& ModeCases() {
  static const std::vector<ModeCase> cases = {
      {"file.open", {"message 既存計算結果を開く"}},
      {"file.save", {"file save 現計算結果を保存する"}},
      {"output.print", {"message 印刷実行"}},
      {"output.pdf", {"dialog PreView ＰＤＦ出力設定"}},
      {"output.bmp", {"file save BMP形式で保存"}},
      {"output.csv", {"file save CSV形式で保存"}},
      {"output.html", {"message HTML出力"}},
      {"output.excel", {"open ", "clipboard text 計算タイトル"}},
      {"output.clip_copy", {"message クリップコピー: 計算結果をクリップボードにコピーしました．"}},
      {"output.preview", {"dialog PreView プレビュー"}},
      {"output.print_settings", {"dialog PreView 印刷設定"}},
      {"file.exit", {"message 終了確認"}},
      // The picture's button and the menu's entry end a running swing
      // first.
      {"settings.image", {"dialog ImgSet イメージ表示条件設定", "animation: running -> still"}, StartAnimation},
      {"picture.image_settings", {"dialog ImgSet イメージ表示条件設定", "animation: running -> still"}, StartAnimation},
      {"calc.run", {"result: none -> present"}, [](QxMode12& w) { w.Doc().Session.Flags.Present = false; }},
      {"damp.critical", {"LblCrDampMass.text"}},
      {"damp.rate", {"LblCycle(1).text"}},
      {"damp.copy", {"message クリップコピー: 減衰係数データをクリップボードにコピーしました．"}},
      {"view.fit", {"camera: 60.000000", "-> 45.000000"}, [](QxMode12& w) { w.Doc().View.Camera.Azimuth = 60; }},
      {"view.back", {"camera: 45.000000 35.264390 -0.010631 -0.010631 1.000000 -> 45.000000 35.264390 0.000000 0.000000"},
       Dragged},
      {"view.zoom_mode", {"BtnZMMode.text: ﾘｱﾙﾀｲﾑ -> ｸﾘｯｸ"}, [](QxMode12& w) {
         if (w.Picture().Strip().BtnZMMode->text() != "ﾘｱﾙﾀｲﾑ") w.Picture().Strip().BtnZMMode_Click();
       }},
      {"view_menu.node_numbers", {"MnuViewNodeNo.checked: 1 -> 0", "picture: N--- axes 1 sections 1 -> ----"}},
      {"view_menu.element_numbers", {"MnuViewElemNo.checked: 0 -> 1", "-> NE--"}},
      {"view_menu.material_numbers", {"MnuViewZaiNo.checked: 0 -> 1", "-> N-Z-"}},
      {"view_menu.global_axes.hidden", {"MnuViewAxisG(0).checked: 0 -> 1", "-> N--- axes 0"}},
      {"view_menu.global_axes.bottom_right", {"axes 3 sections 1 -> N--- axes 1"},
       [](QxMode12& w) { w.Doc().View.Picture.GlobalAxes = 3; }},
      {"view_menu.global_axes.bottom_left", {"MnuViewAxisG(2).checked: 0 -> 1", "-> N--- axes 2"}},
      {"view_menu.global_axes.top_left", {"MnuViewAxisG(3).checked: 0 -> 1", "-> N--- axes 3"}},
      {"view_menu.global_axes.top_right", {"MnuViewAxisG(4).checked: 0 -> 1", "-> N--- axes 4"}},
      {"view_menu.member_axes", {"MnuViewAxisB.checked: 0 -> 1", "-> N--B"}},
      {"view_menu.section_shape.hidden", {"MnuViewVesDsp(0).checked: 0 -> 1", "sections 0"}},
      {"view_menu.section_shape.auto_scale", {"sections 2 -> N--- axes 1 sections 1"},
       [](QxMode12& w) { w.Doc().View.Picture.SectionShapes = 2; }},
      {"view_menu.section_shape.no_scale", {"MnuViewVesDsp(2).checked: 0 -> 1", "sections 2"}},
      {"animation.run_stop", {"animation: still -> running"}, ModeChosen},
      {"animation.avi_file", {"dialog GenAVI_Set"}, StartAnimation},
  };
  return cases;
}

TEST_F(ModeCommandEffectsTest, EveryWayRunsTheRealHandlerOfItsOwnCommand) {
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    StartCalculated();
  }
  Show();
  EXPECT_TRUE(testsupport::ExpectEveryCommandsOwnEffects(Check()).empty()) << "a command with no way in";
}

// Before a calculation the commands that need a result are greyed; the
// others are always enabled.
TEST_F(ModeCommandEffectsTest, AGreyedCommandRunsNothingByAnyWay) {
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    StageExchange();
    ASSERT_TRUE(StartWith(""));
  }
  Show();
  keepResults_ = false;
  ASSERT_FALSE(window_->Doc().Session.Flags.Present);
  const int greyed = testsupport::ExpectGreyedCommandsRunNothing(
      Check(), [](const commands::Command& c) -> std::function<void()> {
        if (!c.NeedsResult) return {};
        return [] {};
      });
  EXPECT_GT(greyed, 0);
}

}  // namespace
}  // namespace vibration::mode
