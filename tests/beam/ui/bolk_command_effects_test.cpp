// Every command of the beam window given as the user gives it: its menu
// entry clicked in its opened menu, its command button clicked, its default
// key pressed; each way runs the command's real handler, seen by an effect
// only that command has (the dialog it opens, the message it shows, the file
// dialog, what it copies, the state it changes). A greyed button, entry or
// key runs nothing. ZENK_PRINT_EFFECTS=1 prints what each command did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/commands/beam_command_table.h"
#include "beam/ui/commands/calc_command.h"
#include "beam/ui/commands/undo_commands.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/ui/picture/picture_pane.h"
#include "beam/ui/results/result_page.h"
#include "beam/view/img_set_form.h"
#include "common/drawing/view_history.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "platform/qt/clipboard.h"
#include "common/ui/animation_player.h"
#include "common/ui/commands/command_actions.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/command_effects.h"

namespace beam {
namespace {

// The model's and the picture's states a command may change that no control
// shows.
std::map<std::string, std::string> BeamOwnStates(Bolk& w) {
  // The key of each state is the text before the colon in the effects BeamCases expects ("nodes: 5
  // -> 6" is the key "nodes" with its value before and after), so a key renamed here has to be
  // renamed in that table too.
  BeamDoc& d = w.Doc();
  std::map<std::string, std::string> s;
  const std::vector<std::string> img = ImgTemplateLinesOf(d.Session.Settings.ImgSet, "");
  // The number in the key is the line's place in the template text, counted from 0, and the value
  // is the whole line with its caption, as in "img(2): 節点番号表示,1". A line added in the middle of
  // the template moves every number after it in the expected effects.
  for (std::size_t i = 0; i < img.size(); ++i) s["img(" + std::to_string(i) + ")"] = img[i];
  // std::to_string writes six decimals, so a picture with its X zoom doubled reads "0.000000
  // 0.000000 2.000000 1.000000" and the expected texts must carry the same zeros.
  s["picture"] = std::to_string(d.View.Picture.PanX) + " " + std::to_string(d.View.Picture.PanY) + " " +
                 std::to_string(d.View.Picture.ZoomX) + " " + std::to_string(d.View.Picture.ZoomY);
  s["results.shown"] = d.Session.ResultShown ? "1" : "0";
  s["data.changed"] = d.Session.DataChanged ? "1" : "0";
  s["pattern"] = std::to_string(d.Model.Patterns.Current);
  s["material"] = std::to_string(d.Model.Materials.Current);
  s["nodes"] = std::to_string(d.Model.Nodes.Count);
  s["moves"] = std::to_string(d.Model.MoveNodes.Count);
  s["title"] = d.Model.Info.Title;
  s["trapezoids"] = std::to_string(d.Model.LoadWork.TrapCount);
  std::string bases;
  // The records are counted from 1 to Count, slot 0 being left out. Each number is followed by a
  // blank, the last one too, which is why the expected texts have two blanks before the arrow:
  // "1.500000 0.000000  -> 3.000000 0.000000 ".
  for (int b = 1; b <= d.Model.MoveNodes.Count; ++b) bases += std::to_string(d.Model.MoveNodes.BaseX[static_cast<std::size_t>(b)]) + " ";
  s["base points"] = bases;
  std::string xs;
  // All positions together are one state, so the place of a new node shows as well as the count:
  // node.insert expects a list that starts 0, 1.5, 3, and node.add one that holds 12 twice.
  for (int n = 1; n <= d.Model.Nodes.Count; ++n) xs += std::to_string(d.Model.Nodes.Rec[static_cast<std::size_t>(n)].X) + " ";
  s["node x"] = xs;
  std::string distances;
  for (int m = 1; m <= d.Model.MoveNodes.Count; ++m) {
    distances += std::to_string(d.Model.MoveNodes.Rec[static_cast<std::size_t>(m)].Distance) + " ";
  }
  s["move distances"] = distances;
  // The reference is bound before the position is tested, so the entry at UndoPos has to exist
  // even when the position is 0.
  const undo::UndoEntry& last = d.Session.Undo.UndoEntries[static_cast<std::size_t>(d.Session.Undo.UndoPos)];
  // At position 0 nothing has been recorded, and the state is the empty text instead of the
  // contents of slot 0.
  s["undo.last"] = d.Session.Undo.UndoPos > 0 ? "kind " + last.Kind + " index " + last.Index : "";
  return s;
}

using BeamCase = testsupport::CommandCase<Bolk>;
// Declared ahead because Check() in the class uses both tables, while their definitions need the
// row and pattern helpers that stand below the class.
const std::vector<BeamCase>& BeamCases();
const testsupport::CommandTwins& BeamTwins();

// Holds one calculated window for a whole test. The test calls StartCalculated once, and Check()
// hands the shared checks the means to bring the window back (Reset), to find the ways into a
// command (WaysOf) and to read its effects. Anything a command changes and Reset does not restore,
// such as the undo entries or the clipboard, is still there for the next command.
class BolkCommandEffectsTest : public BolkWindowTest {
 protected:
  // Returns nothing because ASSERT_TRUE leaves its function by a plain return, which compiles only
  // in a void function.
  void StartCalculated() {
    ASSERT_TRUE(StartOnSample());
    {
      // The scripted boxes and dialogs last for this calculation alone; the block ends them before
      // the window is shown and any command is tried.
      platform::ScriptedMessageBoxes boxes;
      platform::ScriptedModalDialogs dialogs;
      window_->Bar().BtnClc->click();
      ASSERT_TRUE(doc_->Session.ResultShown);
    }
    // Qt reports a child widget as not visible while its window is hidden, so the window has to be
    // on the screen before effects like "TxtPos.visible: 1 -> 0" can be seen.
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // Both copies are taken after the calculation, so the model's copy includes the calculated
    // flag of each pattern, and Reset brings back a calculated sample without calculating again.
    baseline_ = doc_->Session.Settings;
    baselineModel_ = doc_->Model;
  }

  // Every command starts from the same window: the settings of the
  // calculated sample, no change to save.
  void Reset() {
    // The control greyed for the last command is enabled before everything else, so that the
    // redraw and ShowCommandStates below have the final word on whether it is enabled.
    if (disabled_ != nullptr) disabled_->setEnabled(true);
    disabled_ = nullptr;
    ui::AnimationPlayer& player = window_->Picture().Player();
    // An animation left running by the last command, such as animation.run_stop, is ended before
    // the model is replaced under it.
    if (player.CurrentState() != ui::AnimationPlayer::State::Idle) {
      window_->Picture().StopAnimation();
      // The player may need the event loop to come to rest, and qWait runs it. The wait is at most
      // 200 times 10 ms, about two seconds, after which Reset goes on in whatever state the player
      // is.
      for (int i = 0; i < 200 && player.CurrentState() != ui::AnimationPlayer::State::Idle; ++i) QTest::qWait(10);
    }
    doc_->Session.Settings = baseline_;
    doc_->Model = baselineModel_;
    // With the history empty, the one view pushed by ZoomedIn is the only one to go back to, so
    // view.back can expect "BtnZMBak.enabled: 1 -> 0".
    window_->Picture().State().History = {};
    doc_->Session.ResultShown = true;
    doc_->Session.DataChanged = false;
    // Assigning the document's fields redraws nothing, so the captions, the node grid, the result
    // state, the picture and the view checks are each shown anew from the restored values. A state
    // left stale here would turn up as a false effect of the next command.
    window_->ShowUnitCaptions();
    window_->DspGridNode();
    window_->ShowResultState(true);
    window_->DspPicBolk();
    window_->ShowViewChecks();
    // Comes last because a command is greyed with its button, and the calls above may still change
    // the buttons.
    commands::ShowCommandStates(*window_, window_->Commands());
  }

  std::vector<testsupport::CommandWay> WaysOf(const commands::Command& c) {
    // The pointer is null for a command without a button, and also when the named control is not a
    // button, since qobject_cast then yields null.
    auto* button = c.Button.empty() ? nullptr : qobject_cast<QAbstractButton*>(window_->Control(c.Button));
    return testsupport::WaysInto(*window_, c, button, &BeamShortCutScheme());
  }

  testsupport::CommandCheck<Bolk> Check() {
    // The values fill the structure by position, so their order is that of its members. The
    // functions hold this fixture's pointer and must not be called after the fixture is gone.
    return {*window_,
            window_->Commands(),
            BeamCases(),
            BeamTwins(),
            [this](const commands::Command& c) { return WaysOf(c); },
            [this] { Reset(); },
            testsupport::EffectsOn(*window_, [this] { return BeamOwnStates(*window_); })};
  }

  // The settings and the model as StartCalculated left them; Reset copies from them and never
  // writes to them.
  BeamSettings baseline_;
  BeamModel baselineModel_;
  // The control the greyed test has disabled for the current command, or null; Reset enables it
  // and clears the pointer. The window owns it.
  QWidget* disabled_ = nullptr;
};

// A grid's row editor opened on a row, as a click on the row opens it.
void OpenRow(Bolk& w, int page, platform::FlexGridModel& grid, grid_edit::GridRowEditor& editor, int row) {
  // The page comes first, because boxes on a tab page that is not shown are not visible, and the
  // cell comes before the editor, which has to find the wanted row current when it opens.
  w.TabMain->setCurrentIndex(page);
  grid.SetCurrentCell(row, 1);
  editor.Set(-1);
}
// Grid rows count from 0 and the model's records from 1, so row 1 is node 2: an insert there falls
// between the nodes at 0 and 3 and gives 1.5, and an edit is recorded with index 2. The loads and
// the moves open row 0, their first record.
void NodeRow(Bolk& w) { OpenRow(w, 0, w.Input().Nodes().GridModel, w.Input().Nodes().Editor(), 1); }
void TrapRow(Bolk& w) { OpenRow(w, 2, w.Input().Loads().TrapModel, w.Input().Loads().TrapEditor(), 0); }
void MoveRow(Bolk& w) { OpenRow(w, 3, w.Input().Moves().GridModel, w.Input().Moves().Editor(), 0); }
void Pattern(Bolk& w, int p) { w.SwitchPattern(p); }
// Materials count from 1 and the list from 0, so material 5 is entry 4. Going through the list
// runs its change handler as a user's choice would; choosing the entry already current signals
// nothing.
void Material(Bolk& w, int m) { w.Input().Materials().ComboZaiScroll->setCurrentIndex(m - 1); }
// An input change the history can undo: a node added.
void NodeAdded(Bolk& w) { w.Input().Nodes().BtnNodeCmd_Click(0); }
void StartAnimation(Bolk& w) {
  // The same handler starts and stops the animation, so it is called only when the player is idle;
  // otherwise it would stop the animation this is meant to provide.
  if (w.Picture().Player().CurrentState() == ui::AnimationPlayer::State::Idle) w.Picture().BtnAnimation_Click();
}
// The first two patterns with results, the first shown.
void SolveTwoPatterns(Bolk& w) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  // Pattern 2 is taken first so that the loop ends with pattern 1 shown, from which
  // batch_result.next steps to 2.
  for (int p : {2, 1}) {
    Pattern(w, p);
    // The calculation runs only where the pattern has no results yet. Reset puts back the flags of
    // the baseline, so a pattern calculated here may need calculating again for the next way.
    if (w.Doc().Model.Patterns.Rec[static_cast<std::size_t>(p)].ClcFlag == 0) w.Bar().BtnClc->click();
  }
}
// A view to go back to: the picture zoomed in by its wheel.
void ZoomedIn(Bolk& w) {
  BeamPictureView& view = w.Doc().View.Picture;
  // The view is pushed before it changes, so going back returns to the X zoom of 1. Pushed after
  // the doubling, the history would hold 2 and the command would show no change.
  drawing::Push_View_Rireki(w.Picture().State().History, {view.PanX, 0, view.ZoomX, 0, 0});
  view.ZoomX *= 2;
  w.DspPicBolk();
}

// Each case names a command, the texts its effects must show and, where needed, a step that
// prepares the window after Reset. A fourth list holds effects that not every way brings: the
// settings button beside the picture ends the animation, the menu's entry does not. The "$" in
// "material: 1 -> 2$" marks the end of the text, which would otherwise also match the start of
// material.last's "1 -> 200".
const std::vector<BeamCase>& BeamCases() {
  static const std::vector<BeamCase> cases = {
      {"file.new", {"message 新規（現データの消去）"}},
      {"file.open", {"file open 既存データを開く"}},
      {"file.save", {"file save 現データを保存する"}},
      {"edit.undo", {"nodes: 6 -> 5", "BtnUndoRedo(1).enabled: 0 -> 1"}, NodeAdded},
      {"edit.redo", {"nodes: 5 -> 6", "BtnUndoRedo(1).enabled: 1 -> 0"}, [](Bolk& w) {
         // Adding a node (5 -> 6) and undoing it (6 -> 5) leaves exactly one step to redo, which
         // brings the count back to 6.
         NodeAdded(w);
         w.Undo().BtnUndoRedo_Click(0);
       }},
      {"output.print_settings", {"dialog PreView 印刷設定"}},
      {"output.preview", {"dialog PreView プレビュー"}},
      {"calc.run", {"results.shown: 0 -> 1"}, [](Bolk& w) {
         // Reset leaves the results shown, and a calculation would then change nothing in
         // "results.shown"; taking them away first lets it go from 0 to 1.
         w.Doc().Session.ResultShown = false;
         w.ShowResultState(false);
       },
       {"pattern:"}},
      {"calc.batch", {"dialog BatchSet 連続計算"}},
      {"calc.history", {"dialog DataRestore 計算履歴と復元"}},
      {"output.print", {"message 印刷実行"}},
      {"output.pdf", {"dialog PreView ＰＤＦ出力設定"}},
      {"output.bmp", {"file save BMP形式で保存"}},
      {"output.csv", {"file save CSV形式で保存"}},
      {"output.html", {"message HTML出力"}},
      {"output.dxf", {"file save DXF形式で保存"}},
      {"output.cad", {"message ＣＡＤ作図"}, [](Bolk& w) {
         // The command needs a CAD program to be set. This one exists on Unix systems, does
         // nothing and ends at once. Reset does not restore these paths, so they stay set for the
         // commands that follow.
         w.Doc().Session.Paths.CadName = "テスト用CAD";
         w.Doc().Session.Paths.CadExe = "/usr/bin/true";
         // Run after the paths are set, so that the controls depending on the results are
         // refreshed with the CAD program known.
         w.ShowResultState(true);
       }},
      {"output.excel", {"dialog BmpSizeSet"}},
      {"output.clip_copy", {"message クリップコピー: 計算結果をクリップボードにコピーしました．"}},
      {"view_switch.node_numbers", {"img(3): X座標値を表示,0 -> X座標値を表示,1"}},
      {"view_switch.material_numbers", {"img(6): 材料番号表示,0 -> 材料番号表示,1"}},
      {"view_switch.load_image", {"img(12): 荷重値に単位を表示,0 -> 荷重値に単位を表示,1"}},
      {"view_switch.section_shape", {"img(48): 断面形状表示,2 -> 断面形状表示,0"},
       [](Bolk& w) { w.Doc().Session.Settings.ImgSet.OptVesDsp = 2; }},
      {"view_switch.mass_points", {"img(22): 質量（荷重）の値を表示,0 -> 質量（荷重）の値を表示,1"}},
      {"view_switch.flags", {"img(24): 注目フラグ表示,1 -> 注目フラグ表示,0"}},
      {"view_switch.reactions", {"img(17): 反力の値を表示,0 -> 反力の値を表示,1"}},
      {"view_switch.deflection", {"img(31): 変位の値に単位を表示,0 -> 変位の値に単位を表示,1"}},
      {"view_switch.moments", {"img(39): モーメントの値に単位を表示,0 -> モーメントの値に単位を表示,1"}},
      {"view_switch.shear_forces", {"img(42): 全節点のせん断力の値を表示,0 -> 全節点のせん断力の値を表示,1"}},
      {"view_switch.marks", {"img(45): イメージ中の計算結果の値に記号を表示,0 -> イメージ中の計算結果の値に記号を表示,1"}},
      {"view_switch.clear_results", {"img(28): 最大変位発生位置と値を表示,1 -> 最大変位発生位置と値を表示,0",
                                     "img(36): 最大曲げモーメント発生位置と値を表示,1 -> 最大曲げモーメント発生位置と値を表示,0"}},
      // The settings buttons beside the picture end a running animation
      // first; the menu's entries leave it.
      {"settings.calculation", {"dialog ClcSet 計算条件・単位設定"}, StartAnimation, {"BtnGenAVI.visible: 1 -> 0"}},
      {"settings.image", {"dialog ImgSet イメージ表示条件設定"}, StartAnimation, {"BtnGenAVI.visible: 1 -> 0"}},
      {"animation.next_kind", {"ComboAnimationType.index: 0 -> 1"}},
      {"animation.run_stop", {"BtnGenAVI.visible: 0 -> 1"}},
      {"batch_result.next", {"pattern: 1 -> 2"}, SolveTwoPatterns, {"results.shown"}},
      {"batch_result.previous", {"pattern: 2 -> 1"}, [](Bolk& w) {
         // The helper ends on pattern 1, which has no calculated pattern before it, so the window
         // is moved to pattern 2.
         SolveTwoPatterns(w);
         Pattern(w, 2);
       }},
      {"step.forward", {"base points: 1.500000 0.000000  -> 3.000000 0.000000 "}},
      {"step.back", {"base points: 1.500000 0.000000  -> 0.000000 0.000000 "}},
      {"step.start", {"base points: 3.000000 0.000000  -> 1.500000 0.000000 "},
       [](Bolk& w) { w.Calc().BtnStepClc_Click(1); }},
      {"view.zoom_mode", {"BtnZMMode.text: ﾘｱﾙﾀｲﾑ -> ｸﾘｯｸ"}, [](Bolk& w) {
         // The button's text names the mode in force and each click changes it. Reset does not set
         // it directly, so a way tried earlier may have left the other mode, and one more click
         // returns to the expected start.
         if (w.Picture().BtnZMMode->text() != "ﾘｱﾙﾀｲﾑ") w.Picture().BtnZMMode_Click();
       }},
      {"view.move", {"OptImgMode(0).checked: 0 -> 1"}},
      {"view.zoom", {"OptImgMode(1).checked: 0 -> 1"}},
      {"view.back", {"picture: 0.000000 0.000000 2.000000 1.000000 -> 0.000000 0.000000 1.000000 1.000000",
                     "BtnZMBak.enabled: 1 -> 0"},
       ZoomedIn},
      {"view.fit", {"picture: 0.000000 0.000000 2.000000 1.000000 -> 0.000000 0.000000 1.000000 1.000000"}, ZoomedIn,
       {"BtnZMBak.enabled"}},
      {"file.clone", {"start ", "(ｸﾛｰﾝ1).ct"}},
      {"file.exit", {"message 終了確認"}, [](Bolk& w) { w.Doc().Session.DataChanged = true; }},
      {"animation.avi_file", {"dialog GenAVI_Set"}, StartAnimation},
      {"view.moment_diagram", {"img(34): 曲げモーメント線図の表示,1 -> 曲げモーメント線図の表示,0"}},
      {"view.shear_diagram", {"img(40): せん断力線図の表示,1 -> せん断力線図の表示,0"}},
      {"picture.image_settings", {"dialog ImgSet イメージ表示条件設定", "BtnGenAVI.visible: 1 -> 0"}, StartAnimation},
      {"settings.drawing_aid", {"dialog SizeSet 作業補助設定"}},
      {"settings.layers", {"dialog LaySet CAD・DXF出力設定"}},
      {"view_menu.node_numbers", {"img(2): 節点番号表示,1 -> 節点番号表示,0"}},
      {"view_menu.material_numbers", {"img(6): 材料番号表示,0 -> 材料番号表示,1", "MnuViewZaiNo.checked: 0 -> 1"}},
      {"view_menu.point_loads", {"img(7): 集中荷重・モーメント荷重表示,1 -> 集中荷重・モーメント荷重表示,0"}},
      {"view_menu.distributed_loads", {"img(9): 分布荷重表示,1 -> 分布荷重表示,0"}},
      {"view_menu.mass_points", {"img(19): 質量点表示,1 -> 質量点表示,0"}},
      {"view_menu.flags", {"img(24): 注目フラグ表示,1 -> 注目フラグ表示,0"}},
      {"view_menu.section_shape.hidden", {"img(48): 断面形状表示,1 -> 断面形状表示,0"},
       [](Bolk& w) { w.Doc().Session.Settings.ImgSet.OptVesDsp = 1; }},
      {"view_menu.section_shape.auto_scale", {"img(48): 断面形状表示,0 -> 断面形状表示,1"}},
      {"view_menu.section_shape.no_scale", {"img(48): 断面形状表示,0 -> 断面形状表示,2"}},
      {"picture.copy_image", {"clipboard picture"}},
      {"picture.back", {"picture: 0.000000 0.000000 2.000000 1.000000 -> 0.000000 0.000000 1.000000 1.000000",
                        "BtnZMBak.enabled: 1 -> 0"},
       ZoomedIn},
      {"picture.fit", {"picture: 0.000000 0.000000 2.000000 1.000000 -> 0.000000 0.000000 1.000000 1.000000"}, ZoomedIn,
       {"BtnZMBak.enabled"}},
      {"picture.calculation_settings", {"dialog ClcSet 計算条件・単位設定", "BtnGenAVI.visible: 1 -> 0"}, StartAnimation},
      {"settings.options", {"dialog OptionSet オプション設定"}},
      {"settings.shortcut_keys", {"dialog ShortCutKeySet ショートカットキーの設定"}},
      {"settings.recent_dialog", {"message 最近使った…表示切替え"}},
      {"settings.output_template", {"dialog PreViewSet 出力テンプレート設定"}},
      {"settings.reload_grades", {"message 材質データ更新"}},
      {"settings.reload_sections", {"message 断面データ更新"}},
      {"result.reset_widths", {"OptResColRead(0).checked: 1 -> 0"},
       [](Bolk& w) { w.Results().OptResColRead[0]->setChecked(true); }},
      {"result.save_widths(0)", {"message カラム幅テンプレート保存: 現カラム幅をNo1"},
       [](Bolk& w) { w.Results().TxtTplResColCom[0]->setText("テスト"); }},
      {"result.save_widths(1)", {"message カラム幅テンプレート保存: 現カラム幅をNo2"},
       [](Bolk& w) { w.Results().TxtTplResColCom[1]->setText("テスト"); }},
      {"result.save_widths(2)", {"message カラム幅テンプレート保存: 現カラム幅をNo3"},
       [](Bolk& w) { w.Results().TxtTplResColCom[2]->setText("テスト"); }},
      {"result.save_widths(3)", {"message カラム幅テンプレート保存: 現カラム幅をNo4"},
       [](Bolk& w) { w.Results().TxtTplResColCom[3]->setText("テスト"); }},
      {"result.copy", {"message コピー: 先にコピーしたい行を選択してください。"}},
      {"result.condition_letters", {"dialog HelpNodeConfig 節点条件記号解説"}},
      {"node.add", {"nodes: 5 -> 6", "12.000000 12.000000"}, {}, {"BtnUndoRedo(1).enabled: 1 -> 0"}},
      {"node.insert", {"nodes: 5 -> 6", "-> 0.000000 1.500000 3.000000"}, NodeRow},
      {"node.delete", {"nodes: 5 -> 4"}, NodeRow},
      // A row's box writes its value at once; the update then records the
      // model and closes the row.
      {"node.update", {"undo.last: kind 2 index 2 -> kind 90 index 0", "TxtPos.visible: 1 -> 0"}, [](Bolk& w) {
         NodeRow(w);
         w.Input().Nodes().TxtPos->setText("1.25");
       }},
      {"node.mass_unit", {"-> kind 34 index 0"}},
      {"node.copy", {"message クリップコピー: 節点・支持条件データをクリップボードにコピーしました．"}},
      {"node.paste", {"message 貼り付け: 節点・支持条件"}, [](Bolk& w) {
         // The page's own copy puts text of the right form on the clipboard; what an earlier
         // command left there could belong to another grid.
         w.TabMain->setCurrentIndex(0);
         w.Input().Nodes().BtnClipCopy_Click();
       }},
      {"material.clear_section", {"message 材料データ削除"}},
      {"material.choose_section", {"dialog ZaiSele"}},
      {"material.copy_names", {"message クリップコピー: 材料名称データをクリップボードにコピーしました．"}},
      {"material.paste_names", {"message 貼り付け: 材料名称データ"}, [](Bolk& w) {
         w.TabMain->setCurrentIndex(1);
         w.Input().Materials().BtnClipCopy_Click();
       }},
      {"material.list_xlsx", {"message 材料一覧表エクセル出力"}},
      {"material.first", {"material: 5 -> 1"}, [](Bolk& w) { Material(w, 5); }},
      {"material.named_below", {"material: 5 -> 2"}, [](Bolk& w) { Material(w, 5); }},
      {"material.below", {"material: 5 -> 4"}, [](Bolk& w) { Material(w, 5); }},
      {"material.above", {"material: 5 -> 6"}, [](Bolk& w) { Material(w, 5); }},
      {"material.named_above", {"material: 1 -> 2$"}},
      {"material.last", {"material: 1 -> 200"}},
      {"material.free_grade_help", {"dialog NinniZaiHelp 任意について"}, [](Bolk& w) {
         // The grade is written into the record before the material is chosen, because choosing it
         // is what brings the record to the page. Material 1 is current after Reset, so the choice
         // of 2 is a real change.
         w.Doc().Model.Materials.Rec[2].Grade = kFreeGrade;
         Material(w, 2);
       }},
      {"material.name_colour_templates", {"dialog ZaiSetNameCol"}},
      {"pattern.first", {"pattern: 5 -> 1"}, [](Bolk& w) { Pattern(w, 5); }},
      {"pattern.named_below", {"pattern: 5 -> 3"}, [](Bolk& w) { Pattern(w, 5); }},
      {"pattern.below", {"pattern: 5 -> 4"}, [](Bolk& w) { Pattern(w, 5); }},
      {"pattern.above", {"pattern: 5 -> 6"}, [](Bolk& w) { Pattern(w, 5); }},
      {"pattern.named_above", {"pattern: 1 -> 2", "results.shown: 1 -> 0"}},
      {"pattern.last", {"pattern: 1 -> 50"}},
      {"pattern.name_template", {"dialog TplRead"}},
      {"pattern.combine", {"dialog PLoadCopy 荷重パターンのコピー・合成"}},
      {"pattern.serial_copy", {"dialog PLoadCopy2"}},
      {"pattern.copy", {"clipboard text 荷重パターンNo"}, {}, {"open "}},
      // The patterns' copy with the first one renamed.
      {"pattern.paste", {"TxtPLoadName.text: 固定荷重 -> 貼付荷重"}, [](Bolk& w) {
         w.TabMain->setCurrentIndex(2);
         w.Input().Loads().BtnClipCopy_Click();
         std::string text = platform::Clipboard::GetText();
         // Only the first occurrence is replaced, so one pattern's name differs and the paste has
         // something to show; pasting the text unchanged would alter nothing. The sample must
         // contain this name: if find fails, replace throws std::out_of_range. The length is in
         // bytes, as std::string counts them, and not in characters.
         text.replace(text.find("固定荷重"), std::string("固定荷重").size(), "貼付荷重");
         platform::Clipboard::SetText(text);
       }},
      {"load.clear_point", {"message 節点荷重全消去"}},
      {"load.clear_distributed", {"message 分布荷重全消去"}},
      {"load.add_distributed", {"trapezoids: 1 -> 2", "-> kind 31 index 2"}},
      {"load.insert_distributed", {"trapezoids: 1 -> 2", "-> kind 90 index 0"}, TrapRow},
      {"load.delete_distributed", {"trapezoids: 1 -> 0"}, TrapRow, {"pattern:"}},
      {"move.add", {"moves: 2 -> 3", "move distances: 0.000000 2.000000  -> 0.000000 2.000000 2.000000 "}},
      {"move.insert", {"moves: 2 -> 3", "move distances: 0.000000 2.000000  -> 0.000000 0.000000 2.000000 "}, MoveRow},
      {"move.delete", {"moves: 2 -> 1"}, MoveRow},
      {"move.update", {"TxtMvNodePos.visible: 1 -> 0"}, [](Bolk& w) {
         // The row has to be open before its box takes a value, and the update is then seen by the
         // box being hidden again.
         MoveRow(w);
         w.Input().Moves().TxtMvNodePos->setText("0.75");
       },
       {"moves:"}},
      {"move.clear", {"message 可動節点条件全消去"}},
      {"move.mass_unit", {"-> kind 35 index 0"}},
      {"move.merge", {"nodes: 5 -> 7", "moves: 2 -> 0"}},
      {"move.copy", {"message クリップコピー: 可動節点条件データをクリップボードにコピーしました．"}},
      {"move.paste", {"message 貼り付け: 可動節点条件データ"}, [](Bolk& w) {
         w.TabMain->setCurrentIndex(3);
         w.Input().Moves().BtnClipCopy_Click();
       }},
      {"node.copy_excel", {"open ", "clipboard text 節点No\tＸ座標(m)\t支持の種類"}},
      {"move.copy_excel", {"open ", "clipboard text 可動節点No"}},
      {"result.copy_excel", {"open ", "clipboard text 節点\t条件\tＸ座標(m)"}},
      {"material.copy_excel", {"open ", "clipboard text 材料No\t材料名称"}},
      {"pattern.copy_excel", {"open ", "clipboard text 荷重パターンNo"}},
  };
  return cases;
}

const testsupport::CommandTwins& BeamTwins() {
  static const testsupport::CommandTwins twins = {
      {"view_switch.material_numbers", "view_menu.material_numbers"},
      {"view_switch.flags", "view_menu.flags"},
      {"view.back", "picture.back"},
      {"view.fit", "picture.fit"},
  };
  return twins;
}

TEST_F(BolkCommandEffectsTest, EveryWayRunsTheRealHandlerOfItsOwnCommand) {
  StartCalculated();
  // The check returns the commands it found no menu entry, button or key for; a command that
  // cannot be given at all fails here, not by being passed over.
  EXPECT_TRUE(testsupport::ExpectEveryCommandsOwnEffects(Check()).empty()) << "a command with no way in";
}

// A command with a button is greyed with its button (the redraw and the
// commands set the buttons); one without a button is always enabled.
TEST_F(BolkCommandEffectsTest, AGreyedCommandRunsNothingByAnyWay) {
  StartCalculated();
  const int greyed = testsupport::ExpectGreyedCommandsRunNothing(
      Check(), [this](const commands::Command& c) -> std::function<void()> {
        // An empty function tells the check that this command cannot be greyed through a button.
        if (c.Button.empty()) return {};
        // The name is copied into the returned function, which runs after this call has ended and
        // must not depend on the reference to the command.
        return [this, name = c.Button] {
          // Kept so that the next Reset can enable the control again; without it the button would
          // stay grey for the commands after it.
          disabled_ = window_->Control(name);
          disabled_->setEnabled(false);
        };
      });
  // Guards against a test that passes because it greyed nothing, for instance if no command named
  // a button any more.
  EXPECT_GT(greyed, 0);
}

}  // namespace
}  // namespace beam
