// Every command of the section window given as the user gives it: its menu
// entry clicked in its opened menu, its command button clicked, and for
// UNDO and REDO their keys Ctrl+Z and Ctrl+Y; each way runs the command's
// real handler, seen by an effect only that command has (the dialog it
// opens, the message it shows, the file dialog, what it copies, the state it
// changes). A greyed button or entry runs nothing, nor do the keys with
// nothing to undo or redo. ZENK_PRINT_EFFECTS=1 prints what each command
// did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"
#include "common/undo/undo_log.h"
#include "section/files/section_undo_files.h"
#include "section/ui/commands/section_command_table.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/picture/picture_pane.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/command_effects.h"

namespace section {
namespace {

// The model's and the picture's states a command may change that no control
// shows.
std::map<std::string, std::string> SectionOwnStates(SectionDoc& d) {
  std::map<std::string, std::string> s;
  const SectionViewState& v = d.View.ViewState;
  s["view"] = std::to_string(v.ViewZoom) + " " + std::to_string(v.ViewOffsetX) + " " + std::to_string(v.ViewOffsetY);
  int history = 0;
  for (const auto& entry : v.ZoomHistory) history += entry == drawing::ViewRirekiEntry{} ? 0 : 1;
  s["view.history"] = std::to_string(history);
  s["lines"] = std::to_string(d.Model.Shape.LineCount);
  s["result"] = d.Model.Result.Valid ? "valid" : "none";
  s["mesh"] = d.Model.Mesh.HasMesh() ? "made" : "none";
  s["data.changed"] = d.Session.DataChanged ? "1" : "0";
  s["gen kind"] = d.View.Edit.GenKind;
  s["mod kind"] = d.View.Edit.ModKind;
  if (d.Model.Shape.LineCount > 0) {
    const ShapeLine& l = d.Model.Shape.Lines[1];
    s["first line"] = std::to_string(l.x1) + " " + std::to_string(l.y1) + " " + std::to_string(l.x2) + " " +
                      std::to_string(l.y2);
  }
  return s;
}

using SectionCase = testsupport::CommandCase<Vesnor12>;
const std::vector<SectionCase>& SectionCases();

class VesnorCommandEffectsTest : public VesnorWindowTest {
 protected:
  void StartCalculated() {
    VesnorWindowTest::StartCalculated();
    W().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    baselineModel_ = D().Model;
    baselineView_ = D().View.ViewState;
  }

  // Every command starts from the calculated box as it was, its view and
  // no change to save.
  void Reset() {
    if (disabled_ != nullptr) disabled_->setEnabled(true);
    disabled_ = nullptr;
    D().Model = baselineModel_;
    D().View.ViewState = baselineView_;
    D().Session.DataChanged = false;
    W().Calc().TabClc->setCurrentIndex(1);
    W().ReDraw();
  }

  std::vector<testsupport::CommandWay> WaysOf(const commands::Command& c) {
    auto* button = c.Button.empty() ? nullptr : qobject_cast<QAbstractButton*>(W().Control(c.Button));
    std::vector<testsupport::CommandWay> ways = testsupport::WaysInto(W(), c, button);
    // UNDO and REDO have their keys.
    if (c.Id == commands::id::EditUndo || c.Id == commands::id::EditRedo) {
      const Qt::Key key = c.Id == commands::id::EditUndo ? Qt::Key_Z : Qt::Key_Y;
      ways.push_back({"key", [this, key] { QTest::keyClick(&W(), key, Qt::ControlModifier); }});
    }
    return ways;
  }

  testsupport::CommandCheck<Vesnor12> Check() {
    return {W(),
            W().Commands(),
            SectionCases(),
            {},
            [this](const commands::Command& c) { return WaysOf(c); },
            [this] { Reset(); },
            testsupport::EffectsOn(W(), [this] { return SectionOwnStates(D()); })};
  }

  QWidget* disabled_ = nullptr;
  SectionModel baselineModel_;
  SectionViewState baselineView_;
};

// A step the history can undo: the calculation page turned.
void PageTurned(Vesnor12& w) {
  QTabWidget* pages = w.Calc().TabClc;
  pages->setCurrentIndex(pages->currentIndex() == 0 ? 1 : 0);
}

const std::vector<SectionCase>& SectionCases() {
  static const std::vector<SectionCase> cases = {
      {"file.new", {"message 新規: 全ての設定データを削除して新規にします．"}},
      {"file.open", {"file open 既存データを開く"}},
      {"file.save", {"file save 現データを保存する"}},
      {"file.dxf_import", {"file open ＤＸＦファイルを開く"}},
      {"file.exit", {"message 終了確認"}, [](Vesnor12& w) { w.Doc().Session.DataChanged = true; }},
      {"edit.undo", {"TabClc.index: 0 -> 1"}, PageTurned},
      {"edit.redo", {"TabClc.index: 1 -> 0"}, [](Vesnor12& w) {
         PageTurned(w);
         w.UndoRedo("U", true);
       }},
      {"edit.generate", {"lines: 8 -> 12"}, [](Vesnor12& w) {
         w.Get<QRadioButton>("OptElemGen(0)")->setChecked(true);
         for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
                  {"TxtElemGenZahyoX(0)", "300"}, {"TxtElemGenZahyoY(0)", "0"},
                  {"TxtElemGenZahyoX(1)", "400"}, {"TxtElemGenZahyoY(1)", "60"}}) {
           w.Get<QLineEdit>(box)->setText(text);
         }
       }},
      {"edit.base_point", {"mod kind:  -> K"}},
      {"edit.rotate", {"first line:"}, [](Vesnor12& w) { w.Get<QLineEdit>("TxtRotate")->setText("90"); }},
      {"edit.build_up", {"dialog FrmBuildUp ビルドアップ材形状作成"}},
      {"view.fit", {"view.history: 0 -> 1"}},
      {"view.back", {"view.history: 1 -> 0"}, [](Vesnor12& w) { w.Picture().BtnZMClr_Click(); }},
      {"view.zoom_mode", {"BtnZMMode.text: ｸﾘｯｸ -> ﾘｱﾙﾀｲﾑ"}, [](Vesnor12& w) {
         if (w.Doc().View.ViewState.ZoomMode != 1) w.Picture().BtnZMMode_Click();
       }},
      {"view.move", {}},
      {"view.zoom", {}},
      {"view_menu.centroid", {"ChkZusin.checked: 1 -> 0", "view_menu.centroid.checked: 1 -> 0"}},
      {"view_menu.corner_origin", {"ChkGenten.checked: 1 -> 0", "view_menu.corner_origin.checked: 1 -> 0"}},
      {"view_menu.counts", {"ChkNodeElem.checked: 0 -> 1"}},
      {"view_menu.mesh", {"ChkMesh.checked: 0 -> 1"}},
      {"view_menu.element_numbers", {"ChkElemNo.checked: 0 -> 1"}},
      {"view_menu.node_numbers", {"ChkNodeNo.checked: 0 -> 1"}},
      {"view_menu.dimensions", {"ChkDim.checked: 0 -> 1"}},
      {"calc.mesh", {"mesh: none -> made"}, [](Vesnor12& w) { w.Calc().TabClc->setCurrentIndex(0); }},
      {"calc.run", {"result: none -> valid"}, [](Vesnor12& w) { w.Doc().Model.Result.Valid = false; }},
      {"output.register", {"dialog ZaiOut 断面データ登録"}},
      {"output.preview", {"dialog PreView プレビュー"}},
      {"output.print_settings", {"dialog PreView 印刷設定"}},
      {"output.pdf", {"dialog PreView ＰＤＦ出力設定"}},
      {"output.print", {"message 印刷実行"}},
      {"output.panel", {"PicOutPutBtn.visible: 0 -> 1"}},
      {"settings.calculation", {"dialog ClcSet"}},
      {"settings.image", {"dialog ImgSet イメージ表示設定"}},
      {"settings.layers", {"dialog LaySet CAD・DXF出力設定"}},
      {"output.clip_copy", {"clipboard text 計算タイトル"}, {}, {"open "}},
      {"output.excel", {"open ", "clipboard text 計算タイトル"}},
      {"output.cad", {"dialog FrmCADDXF ＣＡＤ作図"}, [](Vesnor12& w) {
         w.Doc().Session.Paths.CadName = "テスト用CAD";
         w.Doc().Session.Paths.CadExe = "/usr/bin/true";
         w.ReDraw();
       }},
      {"output.dxf", {"dialog FrmCADDXF ＤＸＦ出力"}},
      {"output.html", {"message HTML出力"}},
      {"output.csv", {"file save CSV形式で保存"}},
      {"output.bmp", {"file save BMP形式で保存"}},
  };
  return cases;
}

TEST_F(VesnorCommandEffectsTest, EveryWayRunsTheRealHandlerOfItsOwnCommand) {
  StartCalculated();
  // The view tools' options do the pan and zoom commands' work by their
  // own clicks: the two commands have no way in of their own.
  EXPECT_EQ(testsupport::ExpectEveryCommandsOwnEffects(Check()),
            (std::set<std::string>{commands::id::ViewMove, commands::id::ViewZoom}));
}

// A command with a button is greyed with its button (the redraw and the
// commands set the buttons); UNDO and REDO are greyed, their keys doing
// nothing either, while the history holds no step. The menu's switches and
// settings are always enabled.
TEST_F(VesnorCommandEffectsTest, AGreyedCommandRunsNothingByAnyWay) {
  StartCalculated();
  const int greyed = testsupport::ExpectGreyedCommandsRunNothing(
      Check(), [this](const commands::Command& c) -> std::function<void()> {
        if (c.Id == commands::id::EditUndo || c.Id == commands::id::EditRedo) {
          return [this] {
            undo::InitUndo(D().Session.Undo, SectionUndoFiles(D().Session));
            W().ShowUndoRedo();
          };
        }
        if (c.Button.empty()) return {};
        return [this, name = c.Button] {
          disabled_ = W().Control(name);
          disabled_->setEnabled(false);
        };
      });
  EXPECT_GT(greyed, 0);
}

}  // namespace
}  // namespace section
