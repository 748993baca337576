// Every command of the response window given as the user gives it: its
// menu entry clicked in its opened menu, its command button clicked; each
// way runs the command's real handler, seen by an effect only that command
// has (the dialog it opens, the message it shows, the file dialog, what it
// copies, the state it changes). The commands that need a result are greyed
// before the calculation, the calculation and the damping paste without the
// structure, the previous view without a view to go back to: each then runs
// nothing. ZENK_PRINT_EFFECTS=1 prints what each command did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/command_effects.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/ui/picture/vib_picture_strip.h"
#include "vibration/ui/resp/resp_command_table.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {
namespace {

// The picture's states a command may change that no control shows.
std::map<std::string, std::string> RespOwnStates(QxResp12& w) {
  const RespSettings& st = w.Settings();
  std::map<std::string, std::string> s;
  const std::pair<const char*, std::int16_t> switches[] = {
      {"nodes", st.NodeNumbers},     {"elements", st.ElemNumbers}, {"materials", st.MatNumbers},
      {"point loads", st.PointLoads}, {"distributed loads", st.DistLoads}, {"moment loads", st.MomentLoads},
      {"global axes", st.GlobalAxes}, {"member axes", st.MemberAxes},  {"sections", st.SectionShapes}};
  for (const auto& [name, value] : switches) s[name] = std::to_string(value);
  const picture::VibView& v = w.Doc().View.Picture;
  s["camera"] = std::to_string(v.Azimuth) + " " + std::to_string(v.Pan.PanX) + " " + std::to_string(v.Pan.PanY) + " " +
                std::to_string(v.Pan.Zoom);
  s["force grid widths"] = std::to_string(w.Results().GridForceModel.ColWidth(3));
  s["result"] = w.ResultValid() ? "valid" : "none";
  s["animation"] = w.Picture().AnimationRunning() ? "running" : "still";
  return s;
}

using RespCase = testsupport::CommandCase<QxResp12>;
const std::vector<RespCase>& RespCases();

class RespCommandEffectsTest : public ::testing::Test {
 protected:
  // The sample handed over and calculated, or no structure at all.
  void Start(bool calculated) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    RespStartupInputs in = resptest::SampleInputs(dir_);
    if (!calculated) std::filesystem::remove(dir_.Path() / "ZENK3DVIB.TMP");
    ASSERT_TRUE(w_.Form_Load(in));
    if (calculated) {
      resptest::ShortRun(w_);
      ASSERT_TRUE(w_.BtnClc_Click());
    }
    w_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w_));
    settings_ = w_.Doc().Session.Settings;
    camera_ = w_.Doc().View.Picture;
  }

  // Every command starts from the settings the window started with.
  void Reset() {
    w_.StopAnimation();
    w_.Doc().Session.Settings = settings_;
    w_.Doc().View.Picture = camera_;
    w_.DspPicVib();
  }

  std::vector<testsupport::CommandWay> WaysOf(const commands::Command& c) {
    auto* button = c.Button.empty() ? nullptr : qobject_cast<QAbstractButton*>(w_.Control(c.Button));
    return testsupport::WaysInto(w_, c, button);
  }

  testsupport::CommandCheck<QxResp12> Check() {
    return {w_,
            w_.Commands(),
            RespCases(),
            // Every command but the animation's own ends a running
            // animation first: the button and the menu entry open the same
            // settings.
            {{"settings.image", "picture.image_settings"}},
            [this](const commands::Command& c) { return WaysOf(c); },
            [this] { Reset(); },
            testsupport::EffectsOn(w_, [this] { return RespOwnStates(w_); })};
  }

  testsupport::TempFolder dir_{"resp_command_effects"};
  QxResp12 w_;
  RespSettings settings_;
  picture::VibView camera_;
};

// A view to go back to: the picture moved by a drag of the pan tool.
void Dragged(QxResp12& w) {
  picture::VibPictureStrip& strip = w.Picture().Strip();
  strip.OptImgMode[0]->setChecked(true);
  strip.Pic1_MouseDown(1, 0, 0);
  strip.Pic1_MouseMove(1, 50, 50);
  strip.Pic1_MouseUp(1, 50, 50);
}

const std::vector<RespCase>& RespCases() {
  static const std::vector<RespCase> cases = {
      {"file.open", {"message 既存計算結果を開く"}},
      {"file.save", {"file save 現計算結果を保存する"}},
      {"file.exit", {"message 終了確認"}},
      {"calc.run", {"result: none -> valid"}, [](QxResp12& w) {
         w.Conditions().TxtDampMass->setText("0.5");
         resptest::ShortRun(w);
       }},
      {"calc.damp_paste", {"message クリップボードから貼り付け: クリップボードにデータがありません."}},
      {"output.csv", {"file save CSV形式で保存"}},
      {"output.html", {"file save HTML形式で保存"}},
      {"output.bmp", {"file save BMP形式で保存"}},
      {"output.clip_copy", {"message クリップコピー: 計算結果をクリップボードにコピーしました．"}},
      {"output.excel", {"open ", "clipboard text 計算タイトル"}},
      {"output.preview", {"dialog PreView プレビュー"}},
      {"output.pdf", {"dialog PreView ＰＤＦ出力設定"}},
      {"output.print", {"message 印刷実行: 印刷するプリンタがありません．印刷設定でプリンタを選んでください．"}},
      {"output.print_settings", {"dialog PreView 印刷設定"}},
      {"result.reset_widths", {"force grid widths: 900 -> "},
       [](QxResp12& w) { w.Results().GridForceModel.SetColWidth(3, 900); }},
      {"view_menu.node_numbers", {"nodes: 1 -> 0"}},
      {"view_menu.element_numbers", {"elements: 0 -> 1"}},
      {"view_menu.material_numbers", {"materials: 0 -> 1"}},
      {"view_menu.point_loads", {"point loads: 1 -> 0"}},
      {"view_menu.distributed_loads", {"distributed loads: 1 -> 0"}},
      {"view_menu.moment_loads", {"moment loads: 1 -> 0"}},
      {"view_menu.global_axes.hidden", {"global axes: 1 -> 0"}},
      {"view_menu.global_axes.bottom_right", {"global axes: 3 -> 1"},
       [](QxResp12& w) { w.Doc().Session.Settings.GlobalAxes = 3; }},
      {"view_menu.global_axes.bottom_left", {"global axes: 1 -> 2"}},
      {"view_menu.global_axes.top_left", {"global axes: 1 -> 3"}},
      {"view_menu.global_axes.top_right", {"global axes: 1 -> 4"}},
      {"view_menu.member_axes", {"member axes: 0 -> 1"}},
      {"view_menu.section_shape.hidden", {"sections: 1 -> 0"}},
      {"view_menu.section_shape.auto_scale", {"sections: 2 -> 1"},
       [](QxResp12& w) { w.Doc().Session.Settings.SectionShapes = 2; }},
      {"view_menu.section_shape.no_scale", {"sections: 1 -> 2"}},
      {"settings.image", {"dialog ImgSet イメージ表示条件設定"}},
      {"picture.image_settings", {"dialog ImgSet イメージ表示条件設定"}},
      {"animation.run_stop", {"animation: still -> running"}},
      {"animation.avi_file", {"dialog GenAVI_Set ＡＶＩファイル作成条件設定"}},
      {"view.fit", {"camera: 60.000000", "-> 45.000000"}, [](QxResp12& w) { w.Doc().View.Picture.Azimuth = 60; }},
      {"view.back", {"camera:", "BtnZMBak.enabled: 1 -> 0"}, Dragged},
      {"view.zoom_mode", {"BtnZMMode.text: ﾘｱﾙﾀｲﾑ -> ｸﾘｯｸ"}, [](QxResp12& w) {
         if (w.Picture().Strip().BtnZMMode->text() != "ﾘｱﾙﾀｲﾑ") w.Picture().Strip().BtnZMMode_Click();
       }},
  };
  return cases;
}

TEST_F(RespCommandEffectsTest, EveryWayRunsTheRealHandlerOfItsOwnCommand) {
  Start(true);
  EXPECT_TRUE(testsupport::ExpectEveryCommandsOwnEffects(Check()).empty()) << "a command with no way in";
}

// Without the structure handed over nothing has a result, the calculation
// and the damping paste have no structure and the view nothing to go back
// to: each of those is greyed. The others are always enabled.
TEST_F(RespCommandEffectsTest, AGreyedCommandRunsNothingByAnyWay) {
  Start(false);
  ASSERT_FALSE(w_.HasStructure());
  const std::set<std::string> byRule = {commands::id::CalcRun, "calc.damp_paste", commands::id::ViewBack};
  const int greyed = testsupport::ExpectGreyedCommandsRunNothing(
      Check(), [&byRule](const commands::Command& c) -> std::function<void()> {
        if (!c.NeedsResult && byRule.count(c.Id) == 0) return {};
        return [] {};
      });
  EXPECT_GT(greyed, 0);
}

}  // namespace
}  // namespace vibration
