// Every command of the frame window given as the user gives it: its menu
// entry clicked in its opened menu, its command button clicked, its default
// key pressed; each way runs the command's real handler, seen by an effect
// only that command has (the dialog it opens, the message it shows, the
// file dialog, the program it starts, what it copies, the state it
// changes). A greyed button, entry or key runs nothing. ZENK_PRINT_EFFECTS=1
// prints what each command did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/drawing/dim_history.h"
#include "common/textfile/text_file.h"
#include "common/ui/animation_player.h"
#include "common/ui/commands/command_actions.h"
#include "frame/files/model_files.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/commands/frame_command_table.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/picture/picture_mouse.h"
#include "frame/view/image_template.h"
#include "frame/view/view_history.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/command_effects.h"

namespace frame {
namespace {

// The model's and the picture's states a command may change that no control
// shows.
std::map<std::string, std::string> FrameOwnStates(Zenk3D12& w) {
  // Takes a snapshot of named states as text. The cases name a change as "key: old -> new", so the
  // keys and the form of each value are part of the case table and have to be changed together
  // with it.
  FrameDoc& d = w.Doc();
  std::map<std::string, std::string> s;
  const ViewState& v = d.Session.Settings.View;
  // std::to_string writes floating-point values with six decimals, hence "35.264390 45.000000" in
  // the cases.
  s["view.angles"] = std::to_string(v.ViewElevation) + " " + std::to_string(v.ViewAzimuth);
  s["view.window"] = std::to_string(v.ViewPanX) + " " + std::to_string(v.ViewPanY) + " " + std::to_string(v.ViewZoom);
  int history = 0;
  // The history is a row of slots, and a slot equal to a default entry counts as free. Going back
  // one view therefore shows as 1 -> 0.
  for (const auto& entry : v.ViewRireki) history += entry == drawing::ViewRirekiEntry{} ? 0 : 1;
  s["view.history"] = std::to_string(history);
  const std::vector<std::string> img = ImageTemplateLines(d.Session.Settings, "");
  // The key is the line's place in the image template and the value is its caption and setting, as
  // in "img(2): 節点番号表示,1". A line added to the template moves the number of every line after it.
  for (std::size_t i = 0; i < img.size(); ++i) s["img(" + std::to_string(i) + ")"] = img[i];
  s["dim.mode"] = std::to_string(w.Mouse().Modes().DimMode);
  // Deleting all dimensions of a model that has none still moves the history level, so "0 level 1
  // -> 0 level 2" shows a command that the number of lines alone would miss.
  s["dim.lines"] = std::to_string(d.Model.Model.DimLines.Lines.Count) + " level " +
                   std::to_string(d.Model.Model.DimLines.HistoryLevel) + (d.Model.Model.DimLines.RedoReady ? " redo" : "");
  s["results.shown"] = d.Session.ResultShown ? "1" : "0";
  s["data.changed"] = d.Session.DataChanged ? "1" : "0";
  s["cog"] = std::to_string(d.Model.Juusin.Valid) + " " + std::to_string(d.Model.Juusin.Show);
  s["select"] = std::to_string(d.View.Select.NodeSelCount) + " " + std::to_string(d.View.Select.ElemSelCount);
  // The flags are added up separately because the counts do not tell a new selection from an added
  // one: both give "-1 -1 -> 1 -1", but only the new one changes the flags here.
  int nodes = 0, elems = 0;
  for (int n = 1; n <= d.Model.Model.Nodes.Count; ++n) nodes += d.View.Select.NodeSelFlag[static_cast<std::size_t>(n)];
  for (int e = 1; e <= d.Model.Model.Elems.Count; ++e) elems += d.View.Select.ElemSelFlag[static_cast<std::size_t>(e)];
  s["select.flags"] = std::to_string(nodes) + " " + std::to_string(elems);
  s["animation.output"] = std::to_string(d.View.AniOutKind);
  s["pick.mode"] = std::to_string(d.View.Pick.PicMode);
  s["model.title"] = d.Model.Model.Title;
  s["group"] = std::to_string(d.Session.Settings.View.GroupDspOn);
  s["pattern"] = std::to_string(d.Model.Model.Patterns.Current);
  const std::filesystem::path exchange = std::filesystem::path(d.Session.Paths.WorkDir) / "ZENK3DVIB.TMP";
  // The marker VORMIND_VIBDATA_READ has 20 characters, so the first 40 bytes are enough to tell
  // whether the file begins with it. "(none)" stands for a missing file.
  s["exchange"] = std::filesystem::exists(exchange) ? textfile::ReadTextFile(exchange.string()).substr(0, 40) : "(none)";
  return s;
}

using FrameCase = testsupport::CommandCase<Zenk3D12>;
// Both tables are declared ahead because Check() in the fixture uses them, while they are defined
// after the helpers that prepare their cases.
const std::vector<FrameCase>& FrameCases();
const testsupport::CommandTwins& FrameTwins();

// The space build on its sample, the plane build on its own.
struct FrameBuild {
  // Handed to Start() as it is: empty for the space build, "2D" for the plane build.
  const char* framePlane;
  const char* sample;
};

// Holds one calculated window for a whole test. StartCalculated() comes first and records the
// baseline; Check() then bundles the window with the case tables, and its Reset() leads back to
// that baseline between commands.
class FrameCommandEffectsTest : public StartedWindowTest, public ::testing::WithParamInterface<FrameBuild> {
 protected:
  bool PlaneBuild() const { return std::string(GetParam().framePlane) == "2D"; }

  // The order matters: the model is changed before the calculation so that the results include the
  // change, and the baseline is taken last so that it holds the settings as the calculation left
  // them.
  void StartCalculated() {
    const std::string sample = GetParam().sample;
    StageProgramFile("Sample/" + sample, root_ / "data" / sample);
    {
      // The recorders catch whatever the start shows, so that no real box or dialog waits for an
      // answer.
      platform::ScriptedMessageBoxes boxes;
      platform::ScriptedModalDialogs dialogs;
      ASSERT_TRUE(Start(GetParam().framePlane, (root_ / "data" / sample).string()));
    }
    // A second material, the same section as the first, on the third
    // member: the per-material pages then differ from the whole.
    {
      ModelTables& m = window_->Doc().Model.Model;
      // The record is copied whole and only the name is changed, so the sample gains a second
      // material without a different section coming into the calculation.
      m.Materials.Rec[2] = m.Materials.Rec[1];
      m.Materials.Rec[2].Name = "柱";
      m.Elems.Rec[3].Material = 2;
      // The records were changed directly, so the grids are filled again before the calculation.
      window_->Input().Dsp_Grid_All();
    }
    {
      platform::ScriptedMessageBoxes boxes;
      platform::ScriptedModalDialogs dialogs;
      window_->Calc().BtnClc_Click();
    }
    window_->show();
    // Menus and keys need a window that is really on screen; show() alone only asks for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    baseline_ = window_->Doc().Session.Settings;
    // The dimension lines belong to the model and not to the settings, so they need a copy of
    // their own.
    baselineDims_ = window_->Doc().Model.Model.DimLines;
  }

  // Every command starts from the same window: the display and view
  // settings of the calculated sample, the result page, no picture or
  // dimension mode, no animation running.
  void Reset() {
    // Only what is named here goes back. The title, the current pattern and the rest of the model
    // stay as the last command left them, so a case that depends on one of these sets it in its
    // own preparation.
    FrameDoc& d = window_->Doc();
    // The button a greyed check disabled must work again before anything else is tried, and the
    // pointer is cleared so that it is enabled only once.
    if (disabled_ != nullptr) disabled_->setEnabled(true);
    disabled_ = nullptr;
    if (window_->Picture().Player().CurrentState() != ui::AnimationPlayer::State::Idle) {
      window_->Picture().StopAnimation();
      // The player does not have to be idle as soon as it is told to stop, so the event loop runs
      // on in steps of 10 ms, 200 at most, which makes about two seconds.
      for (int i = 0; i < 200 && window_->Picture().Player().CurrentState() != ui::AnimationPlayer::State::Idle; ++i) {
        QTest::qWait(10);
      }
    }
    d.View.AniOutKind = 0;
    d.View.Select = MultiSelection{};
    d.Session.DataChanged = false;
    // Some preparations clear this flag. It is worked out anew from the current pattern, so
    // results are shown only where that pattern has been solved.
    d.Session.ResultShown = d.Model.Model.Patterns.Rec[static_cast<std::size_t>(d.Model.Model.Patterns.Current)].Solved > 0;
    d.Model.Model.DimLines = baselineDims_;
    // 27 is the code of the Esc key, which takes the window out of a picture mode.
    int esc = 27;
    window_->Form_KeyPress(esc);
    window_->Mouse().StartDimMode(0);
    // The zoom mode follows its button's caption, which the settings do not
    // give back.
    const std::int16_t clickMode = d.Session.Settings.View.ViewClickMode;
    // The settings go back as a whole, so the click mode is saved before and written back after;
    // otherwise it would no longer agree with the caption of its button.
    d.Session.Settings = baseline_;
    d.Session.Settings.View.ViewClickMode = clickMode;
    if (window_->TabMain->currentIndex() != 1) window_->TabMain->setCurrentIndex(1);
    // Grids and picture are made anew only after every record is back, because they are built from
    // those records.
    window_->Input().Dsp_Grid_All();
    window_->Dsp_Pic();
  }

  // The ways the command is given: its key, its button, its menu entry.
  std::vector<testsupport::CommandWay> WaysOf(const commands::Command& c) {
    // A command without a button has an empty name here. The cast also gives null when the control
    // is missing or is no button, and then the key and the menu entry are the ways left.
    auto* button = c.Button.empty() ? nullptr : qobject_cast<QAbstractButton*>(window_->Control(c.Button));
    return testsupport::WaysInto(*window_, c, button, &FrameShortCutScheme(), [this](const QAbstractButton& b) {
      return Reachable(b);
    });
  }

  // A button the build hides, and the vibration panel's buttons while the
  // button that opens the panel is hidden, are no way in.
  bool Reachable(const QAbstractButton& button) const {
    // isHidden() is true only for a widget hidden itself, not for one whose parent is out of
    // sight. Buttons on a tab page that is not in front therefore still count as a way in.
    if (button.isHidden()) return false;
    // The buttons inside the vibration panel are not hidden themselves when the panel is closed,
    // so the button that opens it decides for them. In a build where that one is hidden, none of
    // them can be reached.
    return !window_->Bar().PicDynaBtn->isAncestorOf(&button) || !window_->Bar().BtnDynaMain->isHidden();
  }

  testsupport::CommandCheck<Zenk3D12> Check() {
    // The callbacks hold this fixture, so the check must not outlive the test that asked for it.
    return {*window_,
            window_->Commands(),
            FrameCases(),
            FrameTwins(),
            [this](const commands::Command& c) { return WaysOf(c); },
            [this] { Reset(); },
            testsupport::EffectsOn(*window_, [this] { return FrameOwnStates(*window_); })};
  }

  // The settings as they were right after the calculation; Reset() copies them back and never
  // changes them.
  FrameSettings baseline_;
  drawing::DimLineTable baselineDims_;
  // The button a greyed check disabled, enabled again before the next.
  QWidget* disabled_ = nullptr;
};

// The view settings a case starts from, the picture drawn again.
void SetImg(Zenk3D12& w, std::int16_t ImgSetSettings::*field, std::int16_t value) {
  // The field is passed as a pointer to member, so this one helper serves every 16-bit setting of
  // ImgSet, such as OptAxisG or OptVesDsp.
  w.Doc().Session.Settings.ImgSet.*field = value;
  w.Dsp_Pic();
}
// The number is that of the MnuSitenPreset entry: 2 turns the view to 0, 0 and 5 to 90, 0. A case
// uses it when the view its command leads to is the one the window already has, since nothing
// would change otherwise.
void SetPreset(Zenk3D12& w, int preset) { w.Picture().MnuSitenPreset_Click(preset); }
// A step the undo can take: a snapshot, then the model's title changed.
void UndoStep(Zenk3D12& w) {
  w.Doc().Model.Model.Title = "変更前";
  // The snapshot is taken between the two titles, so it holds the first one, and an undo shows as
  // "変更後 -> 変更前".
  AddUndoLog(w.Doc().Model, w.Doc().Session, UndoKind::Snapshot, 0, "0", "1");
  w.Doc().Model.Model.Title = "変更後";
}
// A view to go back to, then another view.
void ViewToGoBackTo(Zenk3D12& w) {
  // The view is pushed before it is turned. The history then holds 35.264390 45.000000, and going
  // back from 0, 0 returns there with the history falling from 1 to 0.
  Push_View_Rireki(w.Doc().Session.Settings.View);
  SetPreset(w, 2);
}
void InputPage(Zenk3D12& w, int page) {
  // Page 0 of the main tab is the input; the inner tab then chooses the table to be edited.
  w.TabMain->setCurrentIndex(0);
  w.Input().TabPre->setCurrentIndex(page);
}
void StartAnimation(Zenk3D12& w) {
  // The same click stops an animation that is already running, so it is given only when none is.
  if (!w.Doc().View.AnimRunning) w.Picture().BtnAnimation_Click();
}
// The first two patterns with results, the first shown, so that the
// solved patterns can be stepped through (the second is the masses'
// weight).
void SolveTwoPatterns(Zenk3D12& w) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  QComboBox* patterns = w.Input().Load().ComboPLoadScroll;
  // The list counts from 0 and the records from 1, so entry 1 is pattern 2. It is solved first so
  // that the loop ends on pattern 1, from which the next command can show "1 -> 2".
  for (int p : {1, 0}) {
    patterns->setCurrentIndex(p);
    // The window is kept for all the cases, so the patterns may be solved already by an earlier
    // one; they are not calculated a second time.
    if (w.Doc().Model.Model.Patterns.Rec[p + 1].Solved == 0) w.Calc().BtnClc_Click();
  }
  // The picture's commands start from the result page, where Reset() leaves every case.
  w.TabMain->setCurrentIndex(1);
}
void RemoveExchangeFile(Zenk3D12& w) {
  // A file left by an earlier vibration command would hide the change from "(none)". Removing a
  // file that is not there does no harm: the call just returns false.
  std::filesystem::remove(std::filesystem::path(w.Doc().Session.Paths.WorkDir) / "ZENK3DVIB.TMP");
}

const std::vector<FrameCase>& FrameCases() {
  // A row gives the command, the effects that must be seen, the preparation and the effects that
  // must not be seen. The last list tells close neighbours apart: vibration.mode_run and
  // vibration.mode_open start the same program, but only the second may write the
  // VORMIND_VIBDATA_READ marker.
  static const std::vector<FrameCase> cases = {
      {"file.new", {"message 新規（現データの消去）"}},
      {"file.open", {"file open 既存データを開く"}},
      {"file.save", {"file save 現データを保存する"}},
      {"file.dxf_import", {"file open ＤＸＦファイルを開く"}},
      {"edit.undo", {"model.title: 変更後 -> 変更前"}, UndoStep},
      {"edit.redo", {"model.title: 変更前 -> 変更後"}, [](Zenk3D12& w) {
         UndoStep(w);
         // A redo needs something undone. After this step the title is "変更前" again, and the redo
         // leads back to "変更後".
         w.Undo().ExecUndoRedo("U");
       }},
      {"output.print_settings", {"dialog PreView 印刷設定"}},
      {"output.preview", {"dialog PreView プレビュー"}},
      {"calc.run", {"results.shown: 0 -> 1"}, [](Zenk3D12& w) { w.Doc().Session.ResultShown = false; }},
      {"calc.batch", {"dialog BatchSet 連続計算"}},
      {"calc.history", {"dialog DataRestore 計算履歴と復元"}},
      {"output.print", {"message 印刷実行"}},
      {"output.pdf", {"dialog PreView ＰＤＦ出力設定"}},
      {"output.bmp", {"file save BMP形式で保存"}},
      {"output.csv", {"file save CSV形式で保存"}},
      {"output.html", {"message HTML出力"}},
      {"output.dxf", {"file save DXF形式で保存"}},
      {"output.cad", {"message ＣＡＤ作図: テスト用CADに作図します．"}, [](Zenk3D12& w) {
         w.Doc().Session.Paths.CadName = "テスト用CAD";
         w.Doc().Session.Paths.CadExe = "/usr/bin/true";
         // The redraw sets which buttons are enabled, so it follows the change of the CAD name and
         // program. /usr/bin/true ends at once with success and draws nothing.
         w.Dsp_Pic();
       }},
      {"output.excel", {"dialog BmpSizeSet"}},
      {"output.clip_copy", {"clipboard text 計算タイトル"}, {}, {"dialog BmpSizeSet"}},
      {"view_switch.node_numbers", {"img(2): 節点番号表示,1 -> 節点番号表示,0"}},
      {"view_switch.element_numbers", {"img(6): 要素番号表示,0 -> 要素番号表示,1"}},
      {"view_switch.material_numbers", {"img(7): 材料番号表示,0 -> 材料番号表示,1"}},
      {"view_switch.load_image", {"img(17): 荷重値を表示,0 -> 荷重値を表示,1"}},
      {"view_switch.global_axes", {"img(28): 全体座標表示位置,4 -> 全体座標表示位置,0"},
       [](Zenk3D12& w) { SetImg(w, &ImgSetSettings::OptAxisG, 4); }},
      {"view_switch.member_axes", {"img(32): 部材座標表示,0 -> 部材座標表示,1"}},
      {"view_switch.section_shape", {"img(35): 断面形状表示,2 -> 断面形状表示,0"},
       [](Zenk3D12& w) { SetImg(w, &ImgSetSettings::OptVesDsp, 2); }},
      {"view_switch.mass_points", {"img(24): 質量（荷重）の値を表示,0 -> 質量（荷重）の値を表示,1"}},
      {"view_switch.flags", {"img(26): 注目フラグ表示,1 -> 注目フラグ表示,0"}},
      {"view_switch.dimensions", {"img(38): 寸法値に単位を表示,0 -> 寸法値に単位を表示,1"}},
      {"view_switch.reactions", {"img(78): 反力の値を表示,0 -> 反力の値を表示,1"}},
      {"view_switch.reaction_moments", {"img(80): 反モーメントイメージを表示,0 -> 反モーメントイメージを表示,1"}},
      {"view_switch.displacements", {"img(70): 総変位の値を表示,0 -> 総変位の値を表示,1"}},
      {"view_switch.axial_forces", {"img(75): 軸力の値を表示,0 -> 軸力の値を表示,1"}},
      {"view_switch.my_diagram", {"img(88): 部材Ｙ軸曲げモーメント線図の表示,0 -> 部材Ｙ軸曲げモーメント線図の表示,1"}},
      {"view_switch.mz_diagram", {"img(92): 部材Ｚ軸曲げモーメント線図の表示,0 -> 部材Ｚ軸曲げモーメント線図の表示,1"}},
      {"view_switch.sy_diagram", {"img(99): 部材Ｙ軸せん断力線図の表示,0 -> 部材Ｙ軸せん断力線図の表示,1"}},
      {"view_switch.sz_diagram", {"img(103): 部材Ｚ軸せん断力線図の表示,0 -> 部材Ｚ軸せん断力線図の表示,1"}},
      {"view_switch.marks", {"img(109): イメージ中の計算結果の値に記号を表示,0 -> イメージ中の計算結果の値に記号を表示,1"}},
      {"view_switch.clear_results",
       {"img(88): 部材Ｙ軸曲げモーメント線図の表示,1 -> 部材Ｙ軸曲げモーメント線図の表示,0",
        "img(77): 反力イメージの表示,1 -> 反力イメージの表示,0"},
       [](Zenk3D12& w) { SetImg(w, &ImgSetSettings::ChkMoY, 1); }},
      // The picture's settings buttons end a running animation first.
      {"picture.calculation_settings", {"dialog ClcSet", "BtnGenAVI.visible: 1 -> 0"}, StartAnimation},
      {"picture.image_settings", {"dialog ImgSet", "BtnGenAVI.visible: 1 -> 0"}, StartAnimation},
      {"animation.next_kind", {"ComboAnimationType.index: 0 -> 1"}},
      {"animation.run_stop", {"BtnGenAVI.visible: 0 -> 1"}},
      {"batch_result.next", {"pattern: 1 -> 2"}, SolveTwoPatterns},
      {"batch_result.previous", {"pattern: 2 -> 1"}, [](Zenk3D12& w) {
         SolveTwoPatterns(w);
         // Steps on from pattern 1 to pattern 2, so that the previous one is there to go back to.
         w.Picture().BtnScrollPLoad_Click(7);
       }},
      {"view_preset.next", {"view.angles: 0.000000 0.000000 -> 0.000000 90.000000"}, [](Zenk3D12& w) { SetPreset(w, 2); }},
      {"view_preset.iso", {"view.angles: 0.000000 0.000000 -> 35.264390 45.000000", "MnuSitenPreset(0).checked: 0 -> 1"},
       [](Zenk3D12& w) { SetPreset(w, 2); }},
      {"view_preset.reverse_iso", {"view.angles: 35.264390 45.000000 -> 35.264390 -45.000000", "MnuSitenPreset(1).checked: 0 -> 1"}},
      {"view_preset.front", {"view.angles: 35.264390 45.000000 -> 0.000000 0.000000", "MnuSitenPreset(2).checked: 0 -> 1"}},
      {"view_preset.right", {"view.angles: 35.264390 45.000000 -> 0.000000 90.000000", "MnuSitenPreset(3).checked: 0 -> 1"}},
      {"view_preset.left", {"view.angles: 35.264390 45.000000 -> 0.000000 -90.000000", "MnuSitenPreset(4).checked: 0 -> 1"}},
      {"view_preset.top", {"view.angles: 35.264390 45.000000 -> 90.000000 0.000000", "MnuSitenPreset(5).checked: 0 -> 1"}},
      {"view_preset.iso20", {"view.angles: 35.264390 45.000000 -> 21.344223 45.000000", "MnuSitenPreset(6).checked: 0 -> 1"}},
      {"view_preset.reverse_iso20", {"view.angles: 35.264390 45.000000 -> 21.344223 -45.000000", "MnuSitenPreset(7).checked: 0 -> 1"}},
      {"view_preset.iso40", {"view.angles: 35.264390 45.000000 -> 57.045165 45.000000", "MnuSitenPreset(8).checked: 0 -> 1"}},
      {"view_preset.reverse_iso40", {"view.angles: 35.264390 45.000000 -> 57.045165 -45.000000", "MnuSitenPreset(9).checked: 0 -> 1"}},
      {"view_preset.iso40_20", {"view.angles: 35.264390 45.000000 -> 33.548088 33.369169", "MnuSitenPreset(10).checked: 0 -> 1"}},
      {"view_preset.iso20_40", {"view.angles: 35.264390 45.000000 -> 33.548088 56.630830", "MnuSitenPreset(11).checked: 0 -> 1"}},
      {"view_preset.previous", {"view.angles: 0.000000 0.000000 -> 35.264390 -45.000000"}, [](Zenk3D12& w) { SetPreset(w, 2); }},
      {"view.zoom_mode", {"BtnZMCmd(1).text: ﾘｱﾙﾀｲﾑ -> ｸﾘｯｸ"}, [](Zenk3D12& w) {
         // Reset() leaves the zoom mode as it is, so the caption may be either of the two. One
         // click, given only when needed, makes every way in start from ﾘｱﾙﾀｲﾑ.
         if (w.Picture().BtnZMCmd[1]->text() != "ﾘｱﾙﾀｲﾑ") w.Picture().BtnZMCmd_Click(1);
       }},
      {"view.move", {"pick.mode: 0 -> 1"}},
      {"view.zoom", {"pick.mode: 0 -> 2"}},
      {"view.rotate", {"pick.mode: 0 -> 3", "OptImgMode(2).checked: 0 -> 1"}},
      {"view.back", {"view.angles: 0.000000 0.000000 -> 35.264390 45.000000", "view.history: 1 -> 0"}, ViewToGoBackTo},
      {"view.fit", {"view.angles: 0.000000 0.000000 -> 35.264390 45.000000"}, [](Zenk3D12& w) { SetPreset(w, 2); },
       {"view.history", "MnuSitenPreset"}},
      {"dimension.length", {"dim.mode: 0 -> 1"}},
      {"dimension.parallel", {"dim.mode: 0 -> 2"}},
      {"dimension.delete_one", {"dim.mode: 0 -> 4"}},
      {"dimension.delete_all", {"dim.lines: 0 level 1 -> 0 level 2"}},
      {"dimension.undo", {"dim.lines: 0 level 2 -> 0 level 1 redo"},
       [](Zenk3D12& w) { drawing::DeleteAllDimLines(w.Doc().Model.Model.DimLines); }},
      {"dimension.redo", {"dim.lines: 0 level 1 redo -> 0 level 2"}, [](Zenk3D12& w) {
         drawing::DeleteAllDimLines(w.Doc().Model.Model.DimLines);
         // The deletion raises the level from 1 to 2 and the undo takes it back to 1 with a redo
         // ready, which is just the "before" the case expects.
         drawing::UndoDim(w.Doc().Model.Model.DimLines);
       }},
      {"file.clone", {"start ", "(ｸﾛｰﾝ1).ct"}},
      // With changes, the end asks first; refused, the window stays.
      {"file.exit", {"message 終了確認"}, [](Zenk3D12& w) { w.Doc().Session.DataChanged = true; }},
      {"structure.add", {"dialog ElemAdd 既存データから構造追加"}},
      {"settings.calculation", {"dialog ClcSet 計算条件・単位設定"}, StartAnimation, {"BtnGenAVI.visible: 1 -> 0"}},
      {"settings.image", {"dialog ImgSet イメージ表示条件設定"}, StartAnimation, {"BtnGenAVI.visible: 1 -> 0"}},
      {"settings.output_template", {"dialog PreViewSet 出力テンプレート設定"}},
      {"settings.layers", {"dialog LaySet CAD・DXF出力設定"}},
      {"settings.options", {"dialog OptionSet オプション設定"}},
      {"settings.shortcut_keys", {"dialog ShortCutKeySet ショートカットキーの設定"}},
      {"settings.reload_grades", {"message 材質データ更新"}},
      {"settings.reload_sections", {"message 断面データ更新"}},
      {"settings.recent_dialog", {"message 最近使った...表示切替え"}},
      {"view_menu.node_numbers", {"img(2): 節点番号表示,1 -> 節点番号表示,0"}},
      {"view_menu.element_numbers", {"img(6): 要素番号表示,0 -> 要素番号表示,1"}},
      {"view_menu.material_numbers", {"img(7): 材料番号表示,0 -> 材料番号表示,1"}},
      {"view_menu.point_loads", {"img(12): 集中荷重表示,1 -> 集中荷重表示,0"}},
      {"view_menu.distributed_loads", {"img(14): 分布荷重表示（台形含む）,1 -> 分布荷重表示（台形含む）,0"}},
      {"view_menu.moment_loads", {"img(13): モーメント荷重表示,1 -> モーメント荷重表示,0"}},
      {"view_menu.pattern_name", {"img(19): 荷重パターン名称表示,1 -> 荷重パターン名称表示,0"}},
      {"view_menu.pattern_buttons", {"img(20): 荷重パターンスクロールボタン表示,1 -> 荷重パターンスクロールボタン表示,0"}},
      {"view_menu.mass_points", {"img(21): 質量点表示,1 -> 質量点表示,0"}},
      {"view_menu.flags", {"img(26): 注目フラグ表示,1 -> 注目フラグ表示,0"}},
      {"view_menu.acceleration", {"img(30): 加速度イメージの表示,1 -> 加速度イメージの表示,0"}},
      {"view_menu.dimensions", {"img(37): 寸法線表示,1 -> 寸法線表示,0"}},
      {"view_menu.reactions", {"img(77): 反力イメージの表示,1 -> 反力イメージの表示,0"}, {}, {"img(88)"}},
      {"view_menu.global_axes.hidden", {"img(28): 全体座標表示位置,1 -> 全体座標表示位置,0"}},
      {"view_menu.global_axes.bottom_right", {"img(28): 全体座標表示位置,3 -> 全体座標表示位置,1"},
       [](Zenk3D12& w) { SetImg(w, &ImgSetSettings::OptAxisG, 3); }},
      {"view_menu.global_axes.bottom_left", {"img(28): 全体座標表示位置,1 -> 全体座標表示位置,2"}},
      {"view_menu.global_axes.top_left", {"img(28): 全体座標表示位置,1 -> 全体座標表示位置,3"}},
      {"view_menu.global_axes.top_right", {"img(28): 全体座標表示位置,1 -> 全体座標表示位置,4"}},
      {"view_menu.member_axes", {"img(32): 部材座標表示,0 -> 部材座標表示,1"}},
      {"view_menu.section_shape.hidden", {"img(35): 断面形状表示,1 -> 断面形状表示,0"},
       [](Zenk3D12& w) { SetImg(w, &ImgSetSettings::OptVesDsp, 1); }},
      {"view_menu.section_shape.auto_scale", {"img(35): 断面形状表示,0 -> 断面形状表示,1"}},
      {"view_menu.section_shape.no_scale", {"img(35): 断面形状表示,0 -> 断面形状表示,2"}},
      {"view_menu.my_diagram", {"img(88): 部材Ｙ軸曲げモーメント線図の表示,0 -> 部材Ｙ軸曲げモーメント線図の表示,1"}},
      {"view_menu.mz_diagram", {"img(92): 部材Ｚ軸曲げモーメント線図の表示,0 -> 部材Ｚ軸曲げモーメント線図の表示,1"}},
      {"view_menu.sy_diagram", {"img(99): 部材Ｙ軸せん断力線図の表示,0 -> 部材Ｙ軸せん断力線図の表示,1"}},
      {"view_menu.sz_diagram", {"img(103): 部材Ｚ軸せん断力線図の表示,0 -> 部材Ｚ軸せん断力線図の表示,1"}},
      {"view_menu.truss_colours", {"ChkZaiImg(1).checked: 0 -> 1"}},
      {"view_menu.member_colours", {"ChkZaiImg(2).checked: 0 -> 1"}},
      // The preset menu's entries turn the view and leave the marks as the
      // keys set them.
      {"preset_menu.iso", {"view.angles: 90.000000 0.000000 -> 35.264390 45.000000"}, [](Zenk3D12& w) { SetPreset(w, 5); },
       {"MnuSitenPreset"}},
      {"preset_menu.reverse_iso", {"view.angles: 35.264390 45.000000 -> 35.264390 -45.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.front", {"view.angles: 35.264390 45.000000 -> 0.000000 0.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.right", {"view.angles: 35.264390 45.000000 -> 0.000000 90.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.left", {"view.angles: 35.264390 45.000000 -> 0.000000 -90.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.top", {"view.angles: 35.264390 45.000000 -> 90.000000 0.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.iso20", {"view.angles: 35.264390 45.000000 -> 21.344223 45.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.reverse_iso20", {"view.angles: 35.264390 45.000000 -> 21.344223 -45.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.iso40", {"view.angles: 35.264390 45.000000 -> 57.045165 45.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.reverse_iso40", {"view.angles: 35.264390 45.000000 -> 57.045165 -45.000000"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.iso40_20", {"view.angles: 35.264390 45.000000 -> 33.548088 33.369169"}, {}, {"MnuSitenPreset"}},
      {"preset_menu.iso20_40", {"view.angles: 35.264390 45.000000 -> 33.548088 56.630830"}, {}, {"MnuSitenPreset"}},
      {"tools.sort_nodes.xyz", {"message 節点番号ソート: 節点番号を X Y Z の優先順位"}},
      {"tools.sort_nodes.xzy", {"message 節点番号ソート: 節点番号を X Z Y の優先順位"}},
      {"tools.sort_nodes.yxz", {"message 節点番号ソート: 節点番号を Y X Z の優先順位"}},
      {"tools.sort_nodes.yzx", {"message 節点番号ソート: 節点番号を Y Z X の優先順位"}},
      {"tools.sort_nodes.zxy", {"message 節点番号ソート: 節点番号を Z X Y の優先順位"}},
      {"tools.sort_nodes.zyx", {"message 節点番号ソート: 節点番号を Z Y X の優先順位"}},
      {"tools.sort_elements", {"message 要素番号ソート"}},
      {"check.duplicates.show", {"message 二重設定要素チェック: 二重設定された要素はありませんでした."}},
      {"check.duplicates.delete", {"message 二重設定要素チェック: 二重設定要素を自動削除してもよろしいですか？"}},
      {"check.short_elements.show", {"message 微小長さ要素チェック"}},
      {"check.rounding.show", {"message 座標値丸め誤差チェック: 丸め誤差のある節点はありませんでした."}},
      {"check.rounding.fix", {"message 座標値丸め誤差チェック: 座標値を表示されている値に自動修正してもよろしいですか？"}},
      {"animation_out.my_diagram", {"animation.output: 0 -> 1"}},
      {"animation_out.mz_diagram", {"message アニメーション表示: Ｚ軸モーメントがありません."}},
      {"animation_out.sy_diagram", {"message アニメーション表示: Ｙ軸せん断力がありません."}},
      {"animation_out.sz_diagram", {"animation.output: 0 -> 4"}},
      {"dimension.move_value", {"dim.mode: 0 -> 3"}},
      {"dimension.show", {"img(37): 寸法線表示,1 -> 寸法線表示,0"}, {}, {"MnuViewSet(11).checked: 0"}},
      {"vibration.panel", {"PicDynaBtn.visible: 0 -> 1"}},
      {"vibration.mode_run", {"start ", "QxMode12", "exchange: (none) -> "}, RemoveExchangeFile, {"VORMIND_VIBDATA_READ"}},
      {"vibration.mode_open", {"start ", "QxMode12", "exchange: (none) -> VORMIND_VIBDATA_READ"}, RemoveExchangeFile},
      {"vibration.response_run", {"start ", "QxResp12", "exchange: (none) -> "}, RemoveExchangeFile, {"VORMIND_VIBDATA_READ"}},
      {"vibration.response_open", {"start ", "QxResp12", "exchange: (none) -> VORMIND_VIBDATA_READ"}, RemoveExchangeFile},
      {"vibration.web", {"open https://example.invalid/product"},
       [](Zenk3D12& w) { w.Doc().Session.ProductWebAddress = "https://example.invalid/product"; }},
      {"cog.run", {"cog: 0 0 -> 1 1"}, [](Zenk3D12& w) { w.Doc().Model.Juusin = {}; }},
      {"cog.show", {"cog: 1 1 -> 1 0"}, [](Zenk3D12& w) {
         w.Doc().Model.Juusin = {};
         // The centre of gravity is cleared and worked out anew, which leaves it valid and shown,
         // 1 1. The command then only switches the showing off.
         w.Calc().MnuJuusinCmd_Click(0);
       }},
      // The film's button shows while the animation runs.
      {"animation.avi_file", {"dialog GenAVI_Set"}, StartAnimation},
      {"check.elements", {"message 浮き節点チェック"}},
      {"result.copy", {"τC安全率\t (3 lines)"}, [](Zenk3D12& w) {
         w.Results().ResultPopupGrid = 2;
         // Rows 1 to 2 are selected, and the copy puts the heading row in front of them: the three
         // lines the case expects.
         w.Doc().View.Grids.GridForce.SetCurrentCell(1, 0);
         w.Doc().View.Grids.GridForce.SetRowSel(2);
       }, {"message"}},
      {"picture.copy_image", {"clipboard picture"}},
      {"picture.rotate", {"pick.mode: 0 -> 3"}, {}, {"OptImgMode(2).checked: 1"}},
      {"picture.back", {"view.angles: 0.000000 0.000000 -> 35.264390 45.000000", "view.history: 1 -> 0"},
       ViewToGoBackTo},
      {"picture.fit", {"view.angles: 0.000000 0.000000 -> 35.264390 45.000000"}, [](Zenk3D12& w) { SetPreset(w, 2); },
       {"view.history", "MnuSitenPreset"}},
      {"group.set", {"dialog DspGroupSet 表示グループ設定"}},
      {"group.on", {"group: 0 -> 1"}},
      {"group.off", {"group: 1 -> 0"}, [](Zenk3D12& w) { w.DisplayGroups().Run(1); }},
      {"select.nodes_new", {"select: -1 -1 -> 1 -1", "select.flags"}, [](Zenk3D12& w) { InputPage(w, InputPages::kNodePage); }},
      {"select.nodes_add", {"select: -1 -1 -> 1 -1"}, [](Zenk3D12& w) { InputPage(w, InputPages::kNodePage); },
       {"select.flags"}},
      {"select.elements_new", {"select: -1 -1 -> -1 1", "select.flags"},
       [](Zenk3D12& w) { InputPage(w, InputPages::kElemPage); }},
      {"select.elements_add", {"select: -1 -1 -> -1 1"}, [](Zenk3D12& w) { InputPage(w, InputPages::kElemPage); },
       {"select.flags"}},
      // The spreadsheet and clipboard copies of the tables beside their
      // grids.
      {"table.copy_excel(0)", {"open ", "エクセル貼り付け_", "clipboard text 節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類"}},
      {"table.clip_copy(0)", {"message クリップコピー: 節点・支持条件データ", "clipboard text 節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類"}},
      {"table.copy_excel(1)", {"open ", "エクセル貼り付け_", "clipboard text 要素No\t始点節点\t終点節点\t材料No\t回転角(deg)"}},
      {"table.clip_copy(1)", {"message クリップコピー: 構造データ", "clipboard text 要素No\t始点節点\t終点節点\t材料No\t回転角(deg)"}},
      {"table.copy_excel(2)", {"open ", "エクセル貼り付け_", "clipboard text 節点No\tＸ軸方向(N)\tＹ軸方向(N)\tＺ軸方向(N)"}},
      {"table.clip_copy(2)", {"message クリップコピー: 集中荷重データ", "clipboard text 節点No\tＸ軸方向(N)\tＹ軸方向(N)\tＺ軸方向(N)"}},
      {"table.copy_excel(3)", {"open ", "エクセル貼り付け_", "clipboard text 分布荷重要素No\t始点節点"}},
      {"table.clip_copy(3)", {"message クリップコピー: 分布荷重データ", "clipboard text 分布荷重要素No\t始点節点"}},
      {"table.copy_excel(4)", {"open ", "エクセル貼り付け_", "clipboard text 節点No\tＸ軸ねじり(N･mm)"}},
      {"table.clip_copy(4)", {"message クリップコピー: モーメント荷重データ", "clipboard text 節点No\tＸ軸ねじり(N･mm)"}},
      {"table.copy_excel(5)", {"open ", "エクセル貼り付け_", "clipboard text 節点\t総変位δ(mm)"}},
      {"table.clip_copy(5)", {"message クリップコピー: 変位・反力データ", "clipboard text 節点\t総変位δ(mm)"}},
      {"table.copy_excel(6)", {"open ", "エクセル貼り付け_", "τC安全率 (7 lines)"}},
      {"table.clip_copy(6)", {"message クリップコピー: モーメント・応力・座屈データ", "τC安全率 (7 lines)"}},
      {"table.copy_excel(7)", {"open ", "エクセル貼り付け_", "clipboard text  (3 lines)"}},
      {"table.clip_copy(7)", {"message クリップコピー: 個別要素詳細データ", "clipboard text  (3 lines)"}},
      {"table.copy_excel(8)", {"open ", "エクセル貼り付け_", "clipboard text 材料番号\t材料名称"}},
      {"table.clip_copy(8)", {"message クリップコピー: 材料集計データ", "clipboard text 材料番号\t材料名称"}},
      {"table.copy_excel(9)", {"open ", "エクセル貼り付け_", "clipboard text  (0 lines)"}},
      {"table.copy_excel(10)", {"open ", "エクセル貼り付け_", "clipboard text バネ支持節点No"}},
      {"table.clip_copy(10)", {"message クリップコピー: バネ支持データ", "clipboard text バネ支持節点No"}},
      {"table.copy_excel(11)", {"open ", "エクセル貼り付け_", "clipboard text 節点No\tＤｆｘ"}},
      {"table.clip_copy(11)", {"message クリップコピー: 強制変位データ", "clipboard text 節点No\tＤｆｘ"}},
      {"table.copy_excel(12)", {"open ", "エクセル貼り付け_", "clipboard text 接合節点No1"}},
      {"table.clip_copy(12)", {"message クリップコピー: 接合設定データ", "clipboard text 接合節点No1"}},
      {"table.copy_excel(13)", {"open ", "エクセル貼り付け_", "clipboard text 荷重パターンNo\t荷重パターン名称"}},
      {"table.clip_copy(13)", {"message クリップコピー: 荷重パターンの名称と加速度条件", "clipboard text 荷重パターンNo\t荷重パターン名称"}},
      {"table.copy_excel(14)", {"open ", "エクセル貼り付け_", "τC安全率 (1 lines)"}},
      {"table.clip_copy(14)", {"message クリップコピー: 材料別詳細のモーメント・応力・座屈データ", "τC安全率 (1 lines)"}},
      {"table.copy_excel(15)", {"open ", "エクセル貼り付け_", "clipboard text 材料No\t材料名称"}},
      {"table.clip_copy(15)", {"message クリップコピー: 材料名称", "clipboard text 材料No\t材料名称"}},
      {"table.copy_excel(16)", {"open ", "エクセル貼り付け_", "clipboard text 回転バネ支持節点No"}},
      {"table.clip_copy(16)", {"message クリップコピー: 回転バネ支持データ", "clipboard text 回転バネ支持節点No"}},
      {"table.copy_excel(17)", {"open ", "エクセル貼り付け_", "clipboard text 台形分布荷重設定No"}},
      {"table.clip_copy(17)", {"message クリップコピー: 台形分布荷重データ", "clipboard text 台形分布荷重設定No"}},
      {"table.copy_excel(18)", {"open ", "エクセル貼り付け_", "clipboard text 節点No\tＸ座標\tＹ座標\tＺ座標\t質量(kg)"}},
      {"table.clip_copy(18)", {"message クリップコピー: 質量・注目フラグデータ", "clipboard text 節点No\tＸ座標\tＹ座標\tＺ座標\t質量(kg)"}},
  };
  return cases;
}

// Commands that do the same work by two ways in: the view menu's switches
// and the picture's buttons of the same switch, the picture popup's view
// commands and the view buttons. A swap of two such rows changes nothing.
const testsupport::CommandTwins& FrameTwins() {
  // Only pairs with the very same effect belong here. The reactions, for instance, are no pair:
  // the button changes the values, img(78), while the menu entry changes the image, img(77).
  static const testsupport::CommandTwins twins = {
      {"view_switch.node_numbers", "view_menu.node_numbers"},
      {"view_switch.element_numbers", "view_menu.element_numbers"},
      {"view_switch.material_numbers", "view_menu.material_numbers"},
      {"view_switch.member_axes", "view_menu.member_axes"},
      {"view_switch.flags", "view_menu.flags"},
      {"view_switch.my_diagram", "view_menu.my_diagram"},
      {"view_switch.mz_diagram", "view_menu.mz_diagram"},
      {"view_switch.sy_diagram", "view_menu.sy_diagram"},
      {"view_switch.sz_diagram", "view_menu.sz_diagram"},
      {"view.back", "picture.back"},
      {"view.rotate", "picture.rotate"},
      {"view_menu.dimensions", "dimension.show"},
      {"view.fit", "picture.fit"},
  };
  return twins;
}

// Runs the whole case table over each way into each command, so a button, key or menu entry wired
// to a neighbour's handler shows by the wrong effect.
TEST_P(FrameCommandEffectsTest, EveryWayRunsTheRealHandlerOfItsOwnCommand) {
  StartCalculated();
  // What comes back are the commands to which no way leads in this build.
  const std::set<std::string> unreachable = testsupport::ExpectEveryCommandsOwnEffects(Check());
  // The plane build offers no vibration programs, no centre of gravity and
  // no structure from another file: no way leads to them.
  const std::set<std::string> planeOnlyHidden = {
      "structure.add",          "vibration.panel",         "vibration.mode_run", "vibration.mode_open",
      "vibration.response_run", "vibration.response_open", "vibration.web",      "cog.run",
      "cog.show"};
  // The sets must be equal, so the check works both ways: in the space build every command must be
  // reachable, and in the plane build a command of the list that turns up again fails as well.
  EXPECT_EQ(unreachable, PlaneBuild() ? planeOnlyHidden : std::set<std::string>{});
}

// How a command is greyed as the window greys it: its button disabled (the
// redraw and the commands set the buttons), or the state its own rule reads.
// Nothing for a command that is always enabled.
std::function<void(Zenk3D12&)> GreyingOf(const commands::Command& c) {
  if (!c.Button.empty()) {
    // The name is captured by copy, because the function is called after the reference to the
    // command may be gone.
    return [name = c.Button](Zenk3D12& w) { w.Control(name)->setEnabled(false); };
  }
  // An entry that does nothing still counts: its command is already greyed in the state Reset()
  // leaves. A command without an entry is skipped altogether.
  const std::map<std::string, std::function<void(Zenk3D12&)>> byRule = {
      // Nothing to undo or redo in the dimension lines as the sample has them.
      {"dimension.undo", [](Zenk3D12&) {}},
      {"dimension.redo", [](Zenk3D12&) {}},
      {"cog.run", [](Zenk3D12& w) { w.Doc().Session.ResultShown = false; }},
      {"cog.show", [](Zenk3D12& w) { w.Doc().Model.Juusin = {}; }},
      // The multiple selection is offered on the pages that edit nodes or
      // members, not on the result page.
      {"select.nodes_new", [](Zenk3D12&) {}},
      {"select.nodes_add", [](Zenk3D12&) {}},
      {"select.elements_new", [](Zenk3D12&) {}},
      {"select.elements_add", [](Zenk3D12&) {}},
  };
  const auto it = byRule.find(c.Id);
  // The empty function is the sign for "cannot be greyed"; the caller tests for it before it
  // builds an action.
  return it == byRule.end() ? std::function<void(Zenk3D12&)>{} : it->second;
}

// For each command that can be greyed, the state is brought about first and each way is then tried
// with no effect allowed. This is the counterpart of the test above, where each way must have one.
TEST_P(FrameCommandEffectsTest, AGreyedCommandRunsNothingByAnyWay) {
  StartCalculated();
  const int greyed = testsupport::ExpectGreyedCommandsRunNothing(
      Check(), [this](const commands::Command& c) -> std::function<void()> {
        const std::function<void(Zenk3D12&)> grey = GreyingOf(c);
        // An empty result tells the check to leave this command out.
        if (!grey) return {};
        // Both values are captured by copy, since the action is run only after this function has
        // returned and its locals are gone.
        return [this, grey, button = c.Button] {
          grey(*window_);
          // The disabled button is remembered so that the next Reset() can enable it; otherwise it
          // would stay dead for the commands that follow.
          if (!button.empty()) disabled_ = window_->Control(button);
        };
      });
  // If every command were skipped the test would pass without having tried anything, so at least
  // one must have been greyed.
  EXPECT_GT(greyed, 0);
}

// Each test of the fixture runs once per build, with that build's own sample file.
INSTANTIATE_TEST_SUITE_P(Builds, FrameCommandEffectsTest,
                         ::testing::Values(FrameBuild{"", "sample.ZS12"}, FrameBuild{"2D", "sample.ZP12"}),
                         [](const ::testing::TestParamInfo<FrameBuild>& info) {
                           // The name becomes part of the test's name, where GoogleTest wants a
                           // unique and non-empty text for each parameter, so the empty framePlane
                           // cannot be used directly.
                           return std::string(info.param.framePlane).empty() ? "Space" : "Plane";
                         });

}  // namespace
}  // namespace frame
