/*
 * Builds the command table of the main window: what each menu entry, button and shortcut key runs,
 * when it is enabled and when it carries a check mark. FrameCommands takes the fixed rows, adds
 * the numbered copy commands of the tables, gives commands the enabling rule of their button, sets
 * up the handling of failures and returns the finished registry. The small handlers pass a click
 * on to the part of the window that does the work, and the rules read the window and its document
 * only when they are asked. FrameShortCutScheme builds the same table with a null window, just for
 * its shortcut rows, so nothing that runs while the table is built may dereference the window
 * unguarded.
 */
#include "frame/ui/commands/frame_command_table.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/drawing/dim_history.h"
#include "common/ui/commands/command_actions.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/animation/frame_animation.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/copy_excel_button.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/main_window.h"
#include "frame/view/view_navigation.h"
#include "frame/view/view_switches.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"

namespace frame {

namespace {

// Each handler calls the part that owns the behaviour; Index is the row's
// element of a control array or menu.
void New(Zenk3D12& w, int) { w.Files().BtnNew_Click(); }
// Handlers that need no element still take the int, because a row hands its handler to Do as a
// function of window and index. They leave it unnamed and their rows give no index.
void Open(Zenk3D12& w, int) { w.Files().BtnRead_Click(); }
void Save(Zenk3D12& w, int) { w.Files().BtnSave_Click(); }
// The picking of the input pages ends and their editors are written back
// before the drawing is read.
void BtnDXFIN_Click(Zenk3D12& w, int) {
  w.Input().EndPicking();
  w.Input().CommitEditors();
  // Comes last, so the document it is given already holds the values that were still in the
  // editors.
  RunDxfImport(w.Doc(), w, &w);
}
// With New and End this is one of the three handlers whose rows are marked CommandKind::EndsWork.
void Clone(Zenk3D12& w, int) { w.Startup().StartClone(); }
void End(Zenk3D12& w, int) { w.Startup().MnuEnd_Click(); }
// Index 0 is undo and 1 is redo, matching BtnUndoRedo(0) and BtnUndoRedo(1). Both rows leave the
// enabling to those buttons.
void UndoRedo(Zenk3D12& w, int i) { w.Undo().BtnUndoRedo_Click(i); }
void Calculate(Zenk3D12& w, int) { w.Calc().BtnClc_Click(); }
// Its row names neither a button nor a rule, so no button's state decides whether the batch
// calculation can be started.
void BatchCalculation(Zenk3D12& w, int) { w.Calc().MnuBatchClc_Click(); }
// Belongs to the file part of the window, not to the calculation part, although its row stands
// among the calculation commands.
void CalculationHistory(Zenk3D12& w, int) { w.Files().MnuDataRestore_Click(); }
// Index 0 computes the centre of gravity and 1 switches its display. Each has its own rule, built
// on ResultStates.
void CentreOfGravity(Zenk3D12& w, int i) { w.Calc().MnuJuusinCmd_Click(i); }
void PrintSettings(Zenk3D12& w, int) { w.Outputs().BtnPrintConfig_Click(); }
void Preview(Zenk3D12& w, int) { w.Outputs().BtnPreView_Click(); }
// The index is the element of BtnOutPut: 0 prints, 1 to 5 write PDF, BMP, CSV, HTML and DXF, 6
// starts the CAD drawing, 7 is the clip copy and 8 the spreadsheet paste. The shortcut numbers run
// in step with it only up to 6 (number 18); after that 19 goes with 8 and 20 with 7.
void Output(Zenk3D12& w, int i) { w.Outputs().BtnOutPut_Click(i); }
// Serves the paste buttons beside the tables, one command for each index, made in the loop of
// FrameCommands. The paste of the output commands is a different one and goes through Output with
// index 8.
void CopyExcel(Zenk3D12& w, int i) { w.Outputs().BtnCopyExcel_Click(i); }
// Counterpart of CopyExcel for the clipboard buttons, with the same numbering except that index 9
// has no command.
void ClipCopy(Zenk3D12& w, int i) { w.Outputs().BtnClipCopy_Click(i); }
// The index is the position in the settings menu. The rows use 0, 1 and 3 to 9; position 2, the
// print settings, has its own handler because it shares its command with a button and a key.
void Settings(Zenk3D12& w, int i) { w.Settings().mnuconfig_Click(i); }
void StructureAddition(Zenk3D12& w, int) { w.Input().Element().BtnElemAdd_Click(); }
// The index picks the order of the sort keys: 0 is X-Y-Z, 1 X-Z-Y, 2 Y-X-Z, 3 Y-Z-X, 4 Z-X-Y and 5
// Z-Y-X.
void SortNodes(Zenk3D12& w, int i) { w.Input().Node().SortNode(i); }
void SortElems(Zenk3D12& w, int) { w.Input().Element().SortElem(); }
// A check of its own, started by a button of the element page. The checks of the tool menu go
// through DataCheck.
void ElemCheck(Zenk3D12& w, int) { w.Check().BtnElemChk_Click(); }
// The index is the position in the check menu and has gaps: 0 and 1 show or delete duplicate
// elements, 3 shows very short ones, 5 and 6 show or correct rounding errors in coordinates. The
// rows use neither 2 nor 4, so the numbers can't be closed up without changing the menu handler
// too.
void DataCheck(Zenk3D12& w, int i) { w.Check().MnuChkData_Click(i); }
void VibrationPanel(Zenk3D12& w, int) { w.Bar().BtnDynaMain_Click(); }
// A command of the vibration panel closes the panel first.
void Vibration(Zenk3D12& w, int i) {
  // Hidden before the command starts, so the panel is also gone while the command runs or if it
  // throws. The same commands have captions for the menu, where the panel may not be open; hiding
  // a hidden widget does nothing.
  w.Bar().PicDynaBtn->hide();
  w.Vibration().BtnDynaCmd_Click(i);
}
// Its row names no button of the panel, and unlike Vibration it leaves the panel as it is.
void VibrationWeb(Zenk3D12& w, int) { w.Vibration().MnuDynaWeb_Click(); }
void ResultCopy(Zenk3D12& w, int) { w.Results().mnuResCopy_Click(); }
// The index is the element of BtnView. The rows use 0 to 19 for the display switches and then jump
// to 30 and 31, which step forwards and backwards through the view presets.
void ViewSwitch(Zenk3D12& w, int i) { w.Picture().BtnView_Click(i); }
// Index 0 goes back to the previous view, 1 is the zoom mode and 2 fits the whole model.
// PictureMenu offers back and fit as well, but under the numbers 2 and 3.
void ZoomCommand(Zenk3D12& w, int i) { w.Picture().BtnZMCmd_Click(i); }
// The command of the picture's button and of the key. The settings menu has a separate command
// with the same wording, which runs Settings with index 0; ImageSettings and index 1 are paired
// the same way.
void CalcSettings(Zenk3D12& w, int) { w.Picture().BtnClcSet_Click(); }
void ImageSettings(Zenk3D12& w, int) { w.Picture().BtnDspSet_Click(); }
void Animation(Zenk3D12& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFile(Zenk3D12& w, int) { w.Picture().BtnGenAVI_Click(); }
// Reaches one level deeper than its neighbours, into the animation object of the picture. Indices
// 0 to 3 are the My, Mz, Sy and Sz diagrams, in the order Diagram uses.
void AnimationOutput(Zenk3D12& w, int i) { w.Picture().Animation().MnuAniOut_Click(i); }
// The rows use two elements only: 7 moves to the next batch result and 6 to the previous one.
void ScrollPattern(Zenk3D12& w, int i) { w.Picture().BtnScrollPLoad_Click(i); }
// The picture modes are option buttons: choosing one is its click.
void ImageMode(Zenk3D12& w, int i) { w.Picture().OptImgMode.at(static_cast<std::size_t>(i))->setChecked(true); }
// A view preset by key marks its own entry of the preset menu only; the
// menu entry itself leaves the marks as they are.
void ViewPresetKey(Zenk3D12& w, int i) {
  // Goes through all the entries, so the mark of the preset chosen before is cleared in the same
  // pass. With i = 2 the front view is marked and every other entry unmarked.
  for (int p = 0; p < kViewPresetCount; ++p) w.Menus().MarkViewPreset(p, p == i);
  // The key calls the preset handler directly, while the menu entry takes the way through
  // ViewMenu_Click. Both use the same numbers, 0 for the isometric view up to 11 for the last
  // preset.
  w.Picture().MnuSitenPreset_Click(i);
}
// ViewMenu_Click serves several menus, and the kind tells it which one the index belongs to. An
// index therefore means nothing without its kind: 1 is a preset here, but the element numbers
// under ViewSet and a corner of the picture under AxisG.
void ViewPresetMenu(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::SitenPreset, i); }
// Counts the entries of the view menu, 0 to 12, which are not the numbers of BtnView. The loads
// are one button (3) but three entries (3, 4 and 5), so the mass points are 7 for ViewSwitch and 8
// here.
void ViewSet(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::ViewSet, i); }
// Index 0 hides the global axes and 1 to 4 choose the corner. The same number is compared with the
// stored state for the check mark, so the two must stay in step.
void AxisG(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::AxisG, i); }
// A single on/off entry, so the index is fixed at 0 and the row's own index is ignored.
void AxisB(Zenk3D12& w, int) { w.Picture().ViewMenu_Click(ViewMenuKind::AxisB, 0); }
// Index 0 hides the section shape, 1 draws it at an automatic scale and 2 without scaling; the
// check marks compare the stored state with the same three numbers.
void SectionShape(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::VesDsp, i); }
// Indices 0 to 3 are the My, Mz, Sy and Sz diagrams and also the positions in
// ViewMenuChecks::Senzu that the check marks read.
void Diagram(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::Senzu, i); }
// The member colourings are the material page's check boxes: their click
// stores the switch, turns the other colouring off and redraws.
void MemberColouring(Zenk3D12& w, int i) {
  // Comes before the press, because the press already redraws the picture.
  w.Picture().ForgetTemplate();
  // The commands count from 0 and the boxes used here from 1: entry 0, the truss colours, presses
  // box 1, and entry 1, the member colours, presses box 2. The check mark rule of these rows adds
  // the same 1; if only one of the two were changed, an entry would show the state of another box.
  platform::Press(w.Input().Material().ChkZaiImg.at(static_cast<std::size_t>(i + 1)));
}
// The index is the position in the dimension menu: 0 length, 1 parallel, 2 move a value, 3 delete
// one, 4 delete all, 5 undo, 6 redo, 7 show or hide. Entries 2 and 7 have no key, so their rows
// stand further down, among the tool menu's.
void DimensionTool(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::Dim, i); }
// Entries of the picture's popup: 0 copies the image, 1 rotates, 2 goes back to the previous view
// and 3 fits the whole model.
void PictureMenu(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::ImgCmd, i); }
// Index 0 opens the way to define the groups, 1 turns them on and 2 turns them off.
void DisplayGroup(Zenk3D12& w, int i) { w.DisplayGroups().Run(i); }
// Indices 0 and 1 start or extend a selection of nodes, 3 and 4 one of elements. The rows use no
// 2, so elements are the node numbers plus 3.
void MultiSelect(Zenk3D12& w, int i) { w.Mouse().mnuSelectCmd_Click(i); }
// The next kind of animation, after the last the first.
void NextAnimationKind(Zenk3D12& w, int) {
  QComboBox* kinds = w.Picture().ComboAnimationType;
  // Despite its name this is the kind chosen now; the next one is worked out in the line below.
  const int next = kinds->currentIndex();
  // Steps through the entries 0 to 4: from 3 to 4, and from 4 back to 0. An empty choice, which Qt
  // reports as -1, also leads to 0. The 4 is the last entry of the list, so a further kind of
  // animation is reached by the key only if this limit grows with it. The command does nothing
  // beyond changing the combo box; whatever follows hangs on the box's own signal.
  kinds->setCurrentIndex(next >= 0 && next < 4 ? next + 1 : 0);
}

// Position of the take-off page in TabMain. Qt counts tabs from 0, so this is the third one, and
// the number has to change if a tab is put in before it.
constexpr int kTakeOffTab = 2;

using commands::Command;
using commands::CommandKind;
using commands::Do;
namespace id = commands::id;

// The states a redraw gives the commands that follow the results.
CommandState ResultStates(Zenk3D12& w) {
  // Puts together the input of a redraw without redrawing, so that the menu can ask for the same
  // states at another time.
  DrawInputs in;
  // The input wants a number where the session holds a condition, hence the 1 or 0.
  in.ResultsShownFlg = w.Doc().Session.ResultShown ? 1 : 0;
  // Worked out anew from the model and session at each call. Nothing is kept, so a rule that uses
  // it sees a new or discarded result at once.
  return ComputeCommandState(w.Doc().Model, w.Doc().Session, in);
}

// The shortcut commands first, in the order of their numbers, which the key
// file keeps by position; then the commands of the menus and buttons alone.
// A command with a button and no rule of its own is enabled while its
// button is.
std::vector<Command> FrameCommandRows(Zenk3D12* w) {
  // Takes a plain function pointer, so only lambdas without captures fit, such as the undo and
  // redo rules of the dimension lines. The helpers below need a captured value and call
  // RuleOnWindow themselves. All of them copy the pointer w and use the window only when the rule
  // is asked, which is what allows w to be null while the rows are built.
  const auto rule = [w](bool (*holds)(Zenk3D12&)) { return commands::RuleOnWindow(w, holds); };
  // Makes a check mark rule from a small test on ViewMenuChecks. The parameter is auto because
  // each lambda passed in has a type of its own; it is copied into the rule and lives as long as
  // the rule does.
  const auto img = [w](auto mark) {
    return commands::RuleOnWindow(w, [mark](Zenk3D12& z) {
      // The checks are computed from the current image settings each time. Where several rows
      // compare one value, as the five corners do with AxisG, at most one of them can be marked:
      // with AxisG at 2 only the lower left entry is.
      return mark(ComputeViewMenuChecks(z.Doc().Session.Settings.ImgSet));
    });
  };
  // Check mark of an entry that is a plain switch in the image settings. The i is the one the row
  // also gives to ViewSet; with two different numbers an entry would change one switch and show
  // another.
  const auto viewSet = [w](int i) {
    // The result of ViewMenuSwitch is dereferenced directly, so i must be a number it knows; the
    // rows pass 0 to 12. Only the value 1 counts as on.
    return commands::RuleOnWindow(w, [i](Zenk3D12& z) { return *ViewMenuSwitch(z.Doc().Session.Settings.ImgSet, i) == 1; });
  };
  // The outputs of the take-off page need no calculation: its menu entries
  // run them while it is shown.
  const auto output = [w](const char* button) {
    // The rule keeps the bare pointer, not a copy of the text, so the name must live as long as
    // the command. The string literals in the rows do; the text of a temporary string from
    // IndexedName would not.
    return commands::RuleOnWindow(w, [button](Zenk3D12& z) {
      // Either condition is enough. With BtnOutPut(1) disabled, the PDF command still runs while
      // tab 2 is shown and is blocked on tab 0. The button is looked up by name at each question,
      // so its present state counts. The CAD drawing and the clip copy don't use this rule and
      // simply follow their buttons.
      return commands::ButtonLetsRun(z.FindControl(button)) || z.TabMain->currentIndex() == kTakeOffTab;
    });
  };
  // Reads the check box itself and not the image settings, so the mark is right whether the box
  // was changed on its page or through the menu.
  const auto colouring = [w](int i) {
    return commands::RuleOnWindow(w, [i](Zenk3D12& z) {
      // Shifted by 1 in the same way as in MemberColouring: entry 0 shows box 1 and entry 1 shows
      // box 2.
      return z.Input().Material().ChkZaiImg.at(static_cast<std::size_t>(i + 1))->isChecked();
    });
  };
  // The argument tells the two pairs of selection commands apart: false for the node rows, true
  // for the element rows.
  const auto selection = [w](bool elements) {
    // The mouse part decides whether this selection is on offer at the moment; the rule only
    // passes the question on.
    return commands::RuleOnWindow(w, [elements](Zenk3D12& z) { return z.Mouse().MultiSelectOffered(elements); });
  };
  // The keyed rows carry the numbers 1 to 72 without a gap, in this order. A new key belongs after
  // 72: a row put in earlier would move all later ones by a position and give them each other's
  // stored keys. The fields of a row have to be named in the order in which Command declares them,
  // as C++ demands of designated initialisers; fields left out keep their defaults. Ids are
  // constants from command_ids.h or literals written here.
  return {
      Command{.Id = id::FileNew, .Caption = "新規（現データの削除）(&N)", .Button = "BtnNew", .ShortCutNo = 1,
          .ShortCutName = "新規（現データの削除）", .DefaultKey = "Ctrl+N", .Run = Do(w, &New), .Kind = CommandKind::EndsWork},
      Command{.Id = id::FileOpen, .Caption = "既存データを開く(&O)", .Button = "BtnRead", .ShortCutNo = 2,
          .ShortCutName = "既存データを開く", .DefaultKey = "Ctrl+O", .Run = Do(w, &Open), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileSave, .Caption = "現データを保存(&S)", .Button = "BtnSave", .ShortCutNo = 3,
          .ShortCutName = "現データを保存", .DefaultKey = "Ctrl+S", .Run = Do(w, &Save), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileDxfImport, .Caption = "DXFデータの取込(&D)", .Button = "BtnDXFIN", .ShortCutNo = 4,
          .ShortCutName = "DXFデータの取込", .DefaultKey = "Ctrl+Shift+O", .Run = Do(w, &BtnDXFIN_Click), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::EditUndo, .Button = "BtnUndoRedo(0)", .ShortCutNo = 5, .ShortCutName = "UNDO",
          .DefaultKey = "Ctrl+Z", .Run = Do(w, &UndoRedo, 0)},
      Command{.Id = id::EditRedo, .Button = "BtnUndoRedo(1)", .ShortCutNo = 6, .ShortCutName = "REDO",
          .DefaultKey = "Ctrl+Y", .Run = Do(w, &UndoRedo, 1)},
      // The settings menu's entry is the button's command.
      Command{.Id = id::OutputPrintSettings, .Caption = "印刷設定(&P)", .Button = "BtnPrintConfig", .ShortCutNo = 7,
          .ShortCutName = "印刷設定", .DefaultKey = "Ctrl+Shift+P", .Run = Do(w, &PrintSettings)},
      Command{.Id = id::OutputPreview, .Button = "BtnPreView", .ShortCutNo = 8, .ShortCutName = "プレビュー",
          .DefaultKey = "Ctrl+P", .Run = Do(w, &Preview), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcRun, .Button = "BtnClc", .ShortCutNo = 9, .ShortCutName = "計算実行", .DefaultKey = "Ctrl+G",
          .Run = Do(w, &Calculate), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcBatch, .Caption = "連続計算(&B)", .ShortCutNo = 10, .ShortCutName = "連続計算",
          .DefaultKey = "Ctrl+Shift+G", .Run = Do(w, &BatchCalculation), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcHistory, .Caption = "計算履歴(&R)", .ShortCutNo = 11, .ShortCutName = "計算履歴",
          .DefaultKey = "Ctrl+H", .Run = Do(w, &CalculationHistory)},
      Command{.Id = id::OutputPrint, .Caption = "計算書印刷(&P)", .Button = "BtnOutPut(0)", .ShortCutNo = 12,
          .ShortCutName = "出力：ダイレクト印刷", .DefaultKey = "Ctrl+Shift+D", .Run = Do(w, &Output, 0),
          .Enabled = output("BtnOutPut(0)"), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPdf, .Caption = "PDF形式(&P)", .Button = "BtnOutPut(1)", .ShortCutNo = 13,
          .ShortCutName = "出力:PDF形式", .DefaultKey = "Ctrl+F1", .Run = Do(w, &Output, 1),
          .Enabled = output("BtnOutPut(1)"), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputBmp, .Caption = "BMP形式(&B)", .Button = "BtnOutPut(2)", .ShortCutNo = 14,
          .ShortCutName = "出力:BMP形式", .DefaultKey = "Ctrl+F2", .Run = Do(w, &Output, 2),
          .Enabled = output("BtnOutPut(2)"), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCsv, .Caption = "CSV形式(&V)", .Button = "BtnOutPut(3)", .ShortCutNo = 15,
          .ShortCutName = "出力:CSV形式", .DefaultKey = "Ctrl+F3", .Run = Do(w, &Output, 3),
          .Enabled = output("BtnOutPut(3)"), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputHtml, .Caption = "HTML形式(&H)", .Button = "BtnOutPut(4)", .ShortCutNo = 16,
          .ShortCutName = "出力:HTML形式", .DefaultKey = "Ctrl+F4", .Run = Do(w, &Output, 4),
          .Enabled = output("BtnOutPut(4)"), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputDxf, .Caption = "DXF形式(&D)", .Button = "BtnOutPut(5)", .ShortCutNo = 17,
          .ShortCutName = "出力:DXF形式", .DefaultKey = "Ctrl+F5", .Run = Do(w, &Output, 5),
          .Enabled = output("BtnOutPut(5)"), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCad, .Caption = "CAD作図(&C)", .Button = "BtnOutPut(6)", .ShortCutNo = 18,
          .ShortCutName = "出力:CAD作図", .DefaultKey = "Ctrl+F6", .Run = Do(w, &Output, 6), .Kind = CommandKind::StartsRun},
      // The key named for the spreadsheet paste runs "E&XL" (BtnOutPut(8)),
      // the one named for the clip copy "&COPY" (BtnOutPut(7)): each does what
      // the key table calls it.
      Command{.Id = id::OutputExcel, .Caption = "エクセル貼り付け(&X)", .Button = "BtnOutPut(8)", .ShortCutNo = 19,
          .ShortCutName = "出力:エクセル貼り付け", .DefaultKey = "Ctrl+F7", .Run = Do(w, &Output, 8),
          .Enabled = output("BtnOutPut(8)"), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputClipCopy, .Button = "BtnOutPut(7)", .ShortCutNo = 20, .ShortCutName = "出力:クリップコピー",
          .DefaultKey = "Ctrl+F8", .Run = Do(w, &Output, 7)},
      Command{.Id = id::ViewSwitchNodeNumbers, .Button = "BtnView(0)", .ShortCutNo = 21, .ShortCutName = "表示切替：節点番号",
          .DefaultKey = "F1", .Run = Do(w, &ViewSwitch, 0)},
      Command{.Id = "view_switch.element_numbers", .Button = "BtnView(1)", .ShortCutNo = 22,
          .ShortCutName = "表示切替：要素番号", .DefaultKey = "F2", .Run = Do(w, &ViewSwitch, 1)},
      Command{.Id = id::ViewSwitchMaterialNumbers, .Button = "BtnView(2)", .ShortCutNo = 23,
          .ShortCutName = "表示切替：材料番号", .DefaultKey = "F3", .Run = Do(w, &ViewSwitch, 2)},
      Command{.Id = id::ViewSwitchLoadImage, .Button = "BtnView(3)", .ShortCutNo = 24, .ShortCutName = "表示切替：荷重イメージ",
          .DefaultKey = "F4", .Run = Do(w, &ViewSwitch, 3)},
      Command{.Id = "view_switch.global_axes", .Button = "BtnView(4)", .ShortCutNo = 25, .ShortCutName = "表示切替：全体座標",
          .DefaultKey = "F5", .Run = Do(w, &ViewSwitch, 4)},
      Command{.Id = "view_switch.member_axes", .Button = "BtnView(5)", .ShortCutNo = 26, .ShortCutName = "表示切替：部材座標",
          .DefaultKey = "F6", .Run = Do(w, &ViewSwitch, 5)},
      Command{.Id = id::ViewSwitchSectionShape, .Button = "BtnView(6)", .ShortCutNo = 27, .ShortCutName = "表示切替：断面形状",
          .DefaultKey = "F7", .Run = Do(w, &ViewSwitch, 6)},
      Command{.Id = id::ViewSwitchMassPoints, .Button = "BtnView(7)", .ShortCutNo = 28, .ShortCutName = "表示切替：質量点",
          .DefaultKey = "F8", .Run = Do(w, &ViewSwitch, 7)},
      Command{.Id = id::ViewSwitchFlags, .Button = "BtnView(8)", .ShortCutNo = 29, .ShortCutName = "表示切替：注目フラグ",
          .DefaultKey = "F9", .Run = Do(w, &ViewSwitch, 8)},
      Command{.Id = "view_switch.dimensions", .Button = "BtnView(9)", .ShortCutNo = 30, .ShortCutName = "表示切替：寸法線",
          .DefaultKey = "F10", .Run = Do(w, &ViewSwitch, 9)},
      Command{.Id = id::ViewSwitchReactions, .Button = "BtnView(10)", .ShortCutNo = 31,
          .ShortCutName = "表示切替：［Rf］支持点反力", .DefaultKey = "Shift+F3", .Run = Do(w, &ViewSwitch, 10)},
      Command{.Id = "view_switch.reaction_moments", .Button = "BtnView(11)", .ShortCutNo = 32,
          .ShortCutName = "表示切替：［Rm］支持点反モーメント", .DefaultKey = "Shift+F4", .Run = Do(w, &ViewSwitch, 11)},
      Command{.Id = "view_switch.displacements", .Button = "BtnView(12)", .ShortCutNo = 33,
          .ShortCutName = "表示切替：［δ］変位", .DefaultKey = "Shift+F5", .Run = Do(w, &ViewSwitch, 12)},
      Command{.Id = "view_switch.axial_forces", .Button = "BtnView(13)", .ShortCutNo = 34,
          .ShortCutName = "表示切替：［Fx］軸力", .DefaultKey = "Shift+F6", .Run = Do(w, &ViewSwitch, 13)},
      Command{.Id = "view_switch.my_diagram", .Button = "BtnView(14)", .ShortCutNo = 35,
          .ShortCutName = "表示切替：［My］部材Ｙ軸モーメント線図", .DefaultKey = "Shift+F7", .Run = Do(w, &ViewSwitch, 14)},
      Command{.Id = "view_switch.mz_diagram", .Button = "BtnView(15)", .ShortCutNo = 36,
          .ShortCutName = "表示切替：［Mz］部材Ｚ軸モーメント線図", .DefaultKey = "Shift+F8", .Run = Do(w, &ViewSwitch, 15)},
      Command{.Id = "view_switch.sy_diagram", .Button = "BtnView(16)", .ShortCutNo = 37,
          .ShortCutName = "表示切替：［Sy］部材Ｙ軸せん断力線図", .DefaultKey = "Shift+F9", .Run = Do(w, &ViewSwitch, 16)},
      Command{.Id = "view_switch.sz_diagram", .Button = "BtnView(17)", .ShortCutNo = 38,
          .ShortCutName = "表示切替：［Sz］部材Ｚ軸せん断力線図", .DefaultKey = "Shift+F10", .Run = Do(w, &ViewSwitch, 17)},
      Command{.Id = id::ViewSwitchMarks, .Button = "BtnView(18)", .ShortCutNo = 39, .ShortCutName = "表示切替：［Mk］記号表示",
          .DefaultKey = "Shift+F11", .Run = Do(w, &ViewSwitch, 18)},
      Command{.Id = id::ViewSwitchClearResults, .Button = "BtnView(19)", .ShortCutNo = 40,
          .ShortCutName = "表示切替：［Ac］結果表示クリア", .DefaultKey = "Shift+F12", .Run = Do(w, &ViewSwitch, 19)},
      Command{.Id = id::PictureCalculationSettings, .Button = "BtnClcSet", .ShortCutNo = 41,
          .ShortCutName = "環境設定：計算条件・単位設定", .DefaultKey = "Shift+F1", .Run = Do(w, &CalcSettings)},
      Command{.Id = id::PictureImageSettings, .Button = "BtnDspSet", .ShortCutNo = 42,
          .ShortCutName = "環境設定：イメージ表示条件設定", .DefaultKey = "Shift+F2", .Run = Do(w, &ImageSettings)},
      Command{.Id = id::AnimationNextKind, .ShortCutNo = 43, .ShortCutName = "アニメーション切替", .DefaultKey = "Ctrl+F11",
          .Run = Do(w, &NextAnimationKind)},
      Command{.Id = id::AnimationRunStop, .Button = "BtnAnimation", .ShortCutNo = 44, .ShortCutName = "アニメーション実行／停止",
          .DefaultKey = "Ctrl+F12", .Run = Do(w, &Animation), .Kind = CommandKind::StartsRun},
      Command{.Id = id::BatchResultNext, .Button = "BtnScrollPLoad(7)", .ShortCutNo = 45, .ShortCutName = "連続計算結果切替［>］",
          .DefaultKey = "Ctrl+→", .Run = Do(w, &ScrollPattern, 7)},
      Command{.Id = id::BatchResultPrevious, .Button = "BtnScrollPLoad(6)", .ShortCutNo = 46,
          .ShortCutName = "連続計算結果切替［<］", .DefaultKey = "Ctrl+←", .Run = Do(w, &ScrollPattern, 6)},
      Command{.Id = "view_preset.next", .Button = "BtnView(30)", .ShortCutNo = 47, .ShortCutName = "視点プリセット：順送り",
          .DefaultKey = "Ctrl+↓", .Run = Do(w, &ViewSwitch, 30)},
      Command{.Id = "view_preset.iso", .ShortCutNo = 48, .ShortCutName = "視点プリセット：アイソメ", .DefaultKey = "Ctrl+5",
          .Run = Do(w, &ViewPresetKey, 0)},
      Command{.Id = "view_preset.reverse_iso", .ShortCutNo = 49, .ShortCutName = "視点プリセット：逆アイソメ",
          .DefaultKey = "Ctrl+0", .Run = Do(w, &ViewPresetKey, 1)},
      Command{.Id = "view_preset.front", .ShortCutNo = 50, .ShortCutName = "視点プリセット：正面", .DefaultKey = "Ctrl+2",
          .Run = Do(w, &ViewPresetKey, 2)},
      Command{.Id = "view_preset.right", .ShortCutNo = 51, .ShortCutName = "視点プリセット：右側面", .DefaultKey = "Ctrl+6",
          .Run = Do(w, &ViewPresetKey, 3)},
      Command{.Id = "view_preset.left", .ShortCutNo = 52, .ShortCutName = "視点プリセット：左側面", .DefaultKey = "Ctrl+4",
          .Run = Do(w, &ViewPresetKey, 4)},
      Command{.Id = "view_preset.top", .ShortCutNo = 53, .ShortCutName = "視点プリセット：上面", .DefaultKey = "Ctrl+8",
          .Run = Do(w, &ViewPresetKey, 5)},
      Command{.Id = "view_preset.iso20", .ShortCutNo = 54, .ShortCutName = "視点プリセット：20ﾟアイソメ", .DefaultKey = "Ctrl+3",
          .Run = Do(w, &ViewPresetKey, 6)},
      Command{.Id = "view_preset.reverse_iso20", .ShortCutNo = 55, .ShortCutName = "視点プリセット：逆20ﾟアイソメ",
          .DefaultKey = "Ctrl+1", .Run = Do(w, &ViewPresetKey, 7)},
      Command{.Id = "view_preset.iso40", .ShortCutNo = 56, .ShortCutName = "視点プリセット：40ﾟアイソメ", .DefaultKey = "Ctrl+9",
          .Run = Do(w, &ViewPresetKey, 8)},
      Command{.Id = "view_preset.reverse_iso40", .ShortCutNo = 57, .ShortCutName = "視点プリセット：逆40ﾟアイソメ",
          .DefaultKey = "Ctrl+7", .Run = Do(w, &ViewPresetKey, 9)},
      Command{.Id = "view_preset.iso40_20", .ShortCutNo = 58, .ShortCutName = "視点プリセット：40-20アイソメ",
          .DefaultKey = "Ctrl+＋", .Run = Do(w, &ViewPresetKey, 10)},
      Command{.Id = "view_preset.iso20_40", .ShortCutNo = 59, .ShortCutName = "視点プリセット：20-40アイソメ",
          .DefaultKey = "Ctrl+－", .Run = Do(w, &ViewPresetKey, 11)},
      Command{.Id = "view_preset.previous", .Button = "BtnView(31)", .ShortCutNo = 60, .ShortCutName = "視点プリセット：逆順送り",
          .DefaultKey = "Ctrl+↑", .Run = Do(w, &ViewSwitch, 31)},
      Command{.Id = id::ViewZoomMode, .Button = "BtnZMCmd(1)", .ShortCutNo = 61, .ShortCutName = "画面操作：拡縮モード",
          .DefaultKey = "Ctrl+Q", .Run = Do(w, &ZoomCommand, 1)},
      Command{.Id = id::ViewMove, .ShortCutNo = 62, .ShortCutName = "画面操作：移動", .DefaultKey = "Ctrl+M",
          .Run = Do(w, &ImageMode, 0)},
      Command{.Id = id::ViewZoom, .ShortCutNo = 63, .ShortCutName = "画面操作：拡縮", .DefaultKey = "Ctrl+W",
          .Run = Do(w, &ImageMode, 1)},
      Command{.Id = "view.rotate", .ShortCutNo = 64, .ShortCutName = "画面操作：回転", .DefaultKey = "Ctrl+R",
          .Run = Do(w, &ImageMode, 2)},
      Command{.Id = id::ViewBack, .Button = "BtnZMCmd(0)", .ShortCutNo = 65, .ShortCutName = "画面操作：前画面",
          .DefaultKey = "Ctrl+B", .Run = Do(w, &ZoomCommand, 0)},
      Command{.Id = id::ViewFit, .Button = "BtnZMCmd(2)", .ShortCutNo = 66, .ShortCutName = "画面操作：全表示",
          .DefaultKey = "Ctrl+A", .Run = Do(w, &ZoomCommand, 2)},
      Command{.Id = "dimension.length", .Caption = "長さ寸法記入(&L)", .ShortCutNo = 67, .ShortCutName = "寸法線：長さ寸法記入",
          .DefaultKey = "Alt+F7", .Run = Do(w, &DimensionTool, 0)},
      Command{.Id = "dimension.parallel", .Caption = "平行寸法記入(&P)", .ShortCutNo = 68, .ShortCutName = "寸法線：平行寸法記入",
          .DefaultKey = "Alt+F8", .Run = Do(w, &DimensionTool, 1)},
      Command{.Id = "dimension.delete_one", .Caption = "寸法線個別削除(&C)", .ShortCutNo = 69, .ShortCutName = "寸法線：寸法線個別削除",
          .DefaultKey = "Alt+F9", .Run = Do(w, &DimensionTool, 3)},
      Command{.Id = "dimension.delete_all", .Caption = "寸法線全削除(&A)", .ShortCutNo = 70, .ShortCutName = "寸法線：寸法線全削除",
          .DefaultKey = "Alt+F10", .Run = Do(w, &DimensionTool, 4)},
      Command{.Id = "dimension.undo", .Caption = "寸法線を元に戻す(&U)", .ShortCutNo = 71, .ShortCutName = "寸法線：寸法線を元に戻す",
          .DefaultKey = "Alt+F11", .Run = Do(w, &DimensionTool, 5),
          .Enabled = rule([](Zenk3D12& z) { return CanUndoDim(z.Doc().Model.Model.DimLines); })},
      Command{.Id = "dimension.redo", .Caption = "やり直し(&R)", .ShortCutNo = 72, .ShortCutName = "寸法線：やり直し",
          .DefaultKey = "Alt+F12", .Run = Do(w, &DimensionTool, 6),
          .Enabled = rule([](Zenk3D12& z) { return CanRedoDim(z.Doc().Model.Model.DimLines); })},

      // File menu and command bar.
      Command{.Id = id::FileClone, .Caption = "クローン起動(&C)", .Run = Do(w, &Clone), .Kind = CommandKind::EndsWork},
      Command{.Id = id::FileExit, .Caption = "終了(&X)", .Run = Do(w, &End), .Kind = CommandKind::EndsWork},
      Command{.Id = "structure.add", .Button = "BtnElemAdd", .Run = Do(w, &StructureAddition)},
      // Settings menu (entry 2 is the print settings above).
      Command{.Id = id::SettingsCalculation, .Caption = "計算条件・単位設定(&T)", .Run = Do(w, &Settings, 0)},
      Command{.Id = id::SettingsImage, .Caption = "イメージ表示条件設定(&M)", .Run = Do(w, &Settings, 1)},
      Command{.Id = id::SettingsOutputTemplate, .Caption = "出力テンプレート設定(&O)", .Run = Do(w, &Settings, 3)},
      Command{.Id = id::SettingsLayers, .Caption = "CAD・DXF出力設定(&L)", .Run = Do(w, &Settings, 4)},
      Command{.Id = id::SettingsOptions, .Caption = "オプション設定(&S)", .Run = Do(w, &Settings, 5)},
      Command{.Id = id::SettingsShortCutKeys, .Caption = "ショートカットキー設定(&C)", .Run = Do(w, &Settings, 6)},
      Command{.Id = id::SettingsReloadGrades, .Caption = "材質データ更新(&Z)", .Run = Do(w, &Settings, 7)},
      Command{.Id = id::SettingsReloadSections, .Caption = "断面データ更新(&D)", .Run = Do(w, &Settings, 8)},
      Command{.Id = id::SettingsRecentDialog, .Caption = "最近使った．．．表示切替え(&R)", .Run = Do(w, &Settings, 9)},
      // View menu: the picture's display switches, marked as the image
      // settings hold them.
      Command{.Id = id::ViewMenuNodeNumbers, .Caption = "節点番号(&N)", .Run = Do(w, &ViewSet, 0), .Checked = viewSet(0),
          .Checkable = true},
      Command{.Id = id::ViewMenuElementNumbers, .Caption = "要素番号(&E)", .Run = Do(w, &ViewSet, 1), .Checked = viewSet(1),
          .Checkable = true},
      Command{.Id = id::ViewMenuMaterialNumbers, .Caption = "材料番号(&Z)", .Run = Do(w, &ViewSet, 2),
          .Checked = viewSet(2), .Checkable = true},
      Command{.Id = id::ViewMenuPointLoads, .Caption = "集中荷重イメージ(&L)", .Run = Do(w, &ViewSet, 3), .Checked = viewSet(3),
          .Checkable = true},
      Command{.Id = id::ViewMenuDistributedLoads, .Caption = "分布荷重イメージ(&D)", .Run = Do(w, &ViewSet, 4),
          .Checked = viewSet(4), .Checkable = true},
      Command{.Id = id::ViewMenuMomentLoads, .Caption = "モーメント荷重イメージ(&M)", .Run = Do(w, &ViewSet, 5),
          .Checked = viewSet(5), .Checkable = true},
      Command{.Id = "view_menu.pattern_name", .Caption = "荷重パターン名表示(&P)", .Run = Do(w, &ViewSet, 6),
          .Checked = viewSet(6), .Checkable = true},
      Command{.Id = "view_menu.pattern_buttons", .Caption = "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示(&R)", .Run = Do(w, &ViewSet, 7),
          .Checked = viewSet(7), .Checkable = true},
      Command{.Id = id::ViewMenuMassPoints, .Caption = "質量点(&S)", .Run = Do(w, &ViewSet, 8), .Checked = viewSet(8),
          .Checkable = true},
      Command{.Id = id::ViewMenuFlags, .Caption = "注目フラグ(&F)", .Run = Do(w, &ViewSet, 9), .Checked = viewSet(9),
          .Checkable = true},
      Command{.Id = "view_menu.acceleration", .Caption = "加速度イメージ(&A)", .Run = Do(w, &ViewSet, 10),
          .Checked = viewSet(10), .Checkable = true},
      Command{.Id = id::ViewMenuDimensions, .Caption = "寸法線(&U)", .Run = Do(w, &ViewSet, 11), .Checked = viewSet(11),
          .Checkable = true},
      Command{.Id = "view_menu.reactions", .Caption = "反力イメージ(&H)", .Run = Do(w, &ViewSet, 12), .Checked = viewSet(12),
          .Checkable = true},
      Command{.Id = id::ViewMenuGlobalAxes[0], .Caption = "非表示(&D)", .Run = Do(w, &AxisG, 0),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisG == 0; }), .Checkable = true},
      Command{.Id = id::ViewMenuGlobalAxes[1], .Caption = "右下(&R)", .Run = Do(w, &AxisG, 1),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisG == 1; }), .Checkable = true},
      Command{.Id = id::ViewMenuGlobalAxes[2], .Caption = "左下(&L)", .Run = Do(w, &AxisG, 2),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisG == 2; }), .Checkable = true},
      Command{.Id = id::ViewMenuGlobalAxes[3], .Caption = "左上(&M)", .Run = Do(w, &AxisG, 3),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisG == 3; }), .Checkable = true},
      Command{.Id = id::ViewMenuGlobalAxes[4], .Caption = "右上(&N)", .Run = Do(w, &AxisG, 4),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisG == 4; }), .Checkable = true},
      Command{.Id = id::ViewMenuMemberAxes, .Caption = "部材座標(&B)", .Run = Do(w, &AxisB, 0),
          .Checked = img([](const ViewMenuChecks& m) { return m.AxisB; }), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[0], .Caption = "非表示(&D)", .Run = Do(w, &SectionShape, 0),
          .Checked = img([](const ViewMenuChecks& m) { return m.VesDsp == 0; }), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[1], .Caption = "自動縮尺(&A)", .Run = Do(w, &SectionShape, 1),
          .Checked = img([](const ViewMenuChecks& m) { return m.VesDsp == 1; }), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[2], .Caption = "縮尺なし(&N)", .Run = Do(w, &SectionShape, 2),
          .Checked = img([](const ViewMenuChecks& m) { return m.VesDsp == 2; }), .Checkable = true},
      Command{.Id = "view_menu.my_diagram", .Caption = "部材Ｙ軸モーメント線図(&Y)", .Run = Do(w, &Diagram, 0),
          .Checked = img([](const ViewMenuChecks& m) { return m.Senzu[0]; }), .Checkable = true},
      Command{.Id = "view_menu.mz_diagram", .Caption = "部材Ｚ軸モーメント線図(&J)", .Run = Do(w, &Diagram, 1),
          .Checked = img([](const ViewMenuChecks& m) { return m.Senzu[1]; }), .Checkable = true},
      Command{.Id = "view_menu.sy_diagram", .Caption = "部材Ｙ軸せん断力線図(&F)", .Run = Do(w, &Diagram, 2),
          .Checked = img([](const ViewMenuChecks& m) { return m.Senzu[2]; }), .Checkable = true},
      Command{.Id = "view_menu.sz_diagram", .Caption = "部材Ｚ軸せん断力線図(&G)", .Run = Do(w, &Diagram, 3),
          .Checked = img([](const ViewMenuChecks& m) { return m.Senzu[3]; }), .Checkable = true},
      // Their check marks follow the material page's boxes.
      Command{.Id = "view_menu.truss_colours", .Caption = "トラス・ブレース材色分け表示(&T)", .Run = Do(w, &MemberColouring, 0),
          .Checked = colouring(0), .Checkable = true},
      Command{.Id = "view_menu.member_colours", .Caption = "部材色分け表示(&C)", .Run = Do(w, &MemberColouring, 1),
          .Checked = colouring(1), .Checkable = true},
      // View preset menu: a preset's entry is marked by the commands that
      // choose it.
      Command{.Id = "preset_menu.iso", .Caption = "アイソメ(&I)", .Run = Do(w, &ViewPresetMenu, 0), .Checkable = true},
      Command{.Id = "preset_menu.reverse_iso", .Caption = "逆アイソメ(&J)", .Run = Do(w, &ViewPresetMenu, 1),
          .Checkable = true},
      Command{.Id = "preset_menu.front", .Caption = "正面(&K)", .Run = Do(w, &ViewPresetMenu, 2), .Checkable = true},
      Command{.Id = "preset_menu.right", .Caption = "右側面(&R)", .Run = Do(w, &ViewPresetMenu, 3), .Checkable = true},
      Command{.Id = "preset_menu.left", .Caption = "左側面(&L)", .Run = Do(w, &ViewPresetMenu, 4), .Checkable = true},
      Command{.Id = "preset_menu.top", .Caption = "上面(&U)", .Run = Do(w, &ViewPresetMenu, 5), .Checkable = true},
      Command{.Id = "preset_menu.iso20", .Caption = "20ﾟアイソメ(&M)", .Run = Do(w, &ViewPresetMenu, 6), .Checkable = true},
      Command{.Id = "preset_menu.reverse_iso20", .Caption = "逆20ﾟアイソメ(&N)", .Run = Do(w, &ViewPresetMenu, 7),
          .Checkable = true},
      Command{.Id = "preset_menu.iso40", .Caption = "40ﾟアイソメ(&O)", .Run = Do(w, &ViewPresetMenu, 8), .Checkable = true},
      Command{.Id = "preset_menu.reverse_iso40", .Caption = "逆40ﾟアイソメ(&P)", .Run = Do(w, &ViewPresetMenu, 9),
          .Checkable = true},
      Command{.Id = "preset_menu.iso40_20", .Caption = "40-20アイソメ(&Q)", .Run = Do(w, &ViewPresetMenu, 10),
          .Checkable = true},
      Command{.Id = "preset_menu.iso20_40", .Caption = "20-40アイソメ(&S)", .Run = Do(w, &ViewPresetMenu, 11),
          .Checkable = true},
      // Tool menu.
      Command{.Id = "tools.sort_nodes.xyz", .Caption = "X-Y-Z ", .Run = Do(w, &SortNodes, 0)},
      Command{.Id = "tools.sort_nodes.xzy", .Caption = "X-Z-Y", .Run = Do(w, &SortNodes, 1)},
      Command{.Id = "tools.sort_nodes.yxz", .Caption = "Y-X-Z", .Run = Do(w, &SortNodes, 2)},
      Command{.Id = "tools.sort_nodes.yzx", .Caption = "Y-Z-X", .Run = Do(w, &SortNodes, 3)},
      Command{.Id = "tools.sort_nodes.zxy", .Caption = "Z-X-Y", .Run = Do(w, &SortNodes, 4)},
      Command{.Id = "tools.sort_nodes.zyx", .Caption = "Z-Y-X", .Run = Do(w, &SortNodes, 5)},
      Command{.Id = "tools.sort_elements", .Caption = "要素番号ソート(&E)", .Run = Do(w, &SortElems)},
      Command{.Id = "check.duplicates.show", .Caption = "二重設定要素：表示のみ", .Run = Do(w, &DataCheck, 0)},
      Command{.Id = "check.duplicates.delete", .Caption = "二重設定要素：自動削除", .Run = Do(w, &DataCheck, 1)},
      Command{.Id = "check.short_elements.show", .Caption = "微小長さ要素：表示のみ", .Run = Do(w, &DataCheck, 3)},
      Command{.Id = "check.rounding.show", .Caption = "座標値丸め誤差：表示のみ", .Run = Do(w, &DataCheck, 5)},
      Command{.Id = "check.rounding.fix", .Caption = "座標値丸め誤差：自動修正", .Run = Do(w, &DataCheck, 6)},
      Command{.Id = "animation_out.my_diagram", .Caption = "部材Ｙ軸モーメント線図(&Y)", .Run = Do(w, &AnimationOutput, 0)},
      Command{.Id = "animation_out.mz_diagram", .Caption = "部材Ｚ軸モーメント線図(&J)", .Run = Do(w, &AnimationOutput, 1)},
      Command{.Id = "animation_out.sy_diagram", .Caption = "部材Ｙ軸せん断力線図(&F)", .Run = Do(w, &AnimationOutput, 2)},
      Command{.Id = "animation_out.sz_diagram", .Caption = "部材Ｚ軸せん断力線図(&G)", .Run = Do(w, &AnimationOutput, 3)},
      Command{.Id = "dimension.move_value", .Caption = "寸法値位置変更(&H)", .Run = Do(w, &DimensionTool, 2)},
      Command{.Id = "dimension.show", .Caption = "寸法線表示／非表示(&D)", .Run = Do(w, &DimensionTool, 7)},
      // Vibration programs: the panel of the command bar and the menu.
      Command{.Id = "vibration.panel", .Button = "BtnDynaMain", .Run = Do(w, &VibrationPanel)},
      Command{.Id = "vibration.mode_run", .Caption = "振動モード解析実行(&V）", .Button = "BtnDynaCmd(0)",
          .Run = Do(w, &Vibration, 0), .Kind = CommandKind::StartsRun},
      Command{.Id = "vibration.mode_open", .Caption = "既存振動モードデータを開く(O)", .Button = "BtnDynaCmd(1)",
          .Run = Do(w, &Vibration, 1), .Kind = CommandKind::StartsRun},
      Command{.Id = "vibration.response_run", .Caption = "振動応答解析実行(&R)", .Button = "BtnDynaCmd(2)",
          .Run = Do(w, &Vibration, 2), .Kind = CommandKind::StartsRun},
      Command{.Id = "vibration.response_open", .Caption = "既存振動応答データを開く(&P)", .Button = "BtnDynaCmd(3)",
          .Run = Do(w, &Vibration, 3), .Kind = CommandKind::StartsRun},
      Command{.Id = "vibration.web", .Caption = "製品情報はWEBへ(&W)", .Run = Do(w, &VibrationWeb), .Kind = CommandKind::StartsRun},
      // Centre of gravity: computed from results, shown once computed.
      Command{.Id = "cog.run", .Caption = "重心計算実行(&G)", .Run = Do(w, &CentreOfGravity, 0),
          .Enabled = rule([](Zenk3D12& z) { return ResultStates(z).JuusinRunEnabled; }), .Kind = CommandKind::StartsRun},
      Command{.Id = "cog.show", .Caption = "重心表示切替(&D)", .Run = Do(w, &CentreOfGravity, 1),
          .Enabled = rule([](Zenk3D12& z) { return ResultStates(z).JuusinToggleEnabled; })},
      // The picture's buttons without a key.
      Command{.Id = id::AnimationAviFile, .Button = "BtnGenAVI", .Run = Do(w, &AnimationFile), .Kind = CommandKind::StartsRun},
      // The element page's check of floating and isolated nodes.
      Command{.Id = "check.elements", .Button = "BtnElemChk", .Run = Do(w, &ElemCheck)},
      // The copy popup of the result grids and the picture's popup; the
      // multiple selection of nodes or members where the page edits them.
      Command{.Id = id::ResultCopy, .Caption = "コピー(&C)", .Run = Do(w, &ResultCopy)},
      Command{.Id = id::PictureCopyImage, .Caption = "イメージをコピー(&C)", .Run = Do(w, &PictureMenu, 0)},
      Command{.Id = "picture.rotate", .Caption = "回転(&R)", .Run = Do(w, &PictureMenu, 1)},
      Command{.Id = id::PictureBack, .Caption = "前画面(&B)", .Run = Do(w, &PictureMenu, 2)},
      Command{.Id = id::PictureFit, .Caption = "全表示(&A)", .Run = Do(w, &PictureMenu, 3)},
      Command{.Id = "group.set", .Caption = "表示グループ設定(&G)", .Run = Do(w, &DisplayGroup, 0)},
      Command{.Id = "group.on", .Caption = "表示グループ有効(&Y)", .Run = Do(w, &DisplayGroup, 1)},
      Command{.Id = "group.off", .Caption = "表示グループ無効(&M)", .Run = Do(w, &DisplayGroup, 2)},
      Command{.Id = "select.nodes_new", .Caption = "複数節点選択新規(&N)", .Run = Do(w, &MultiSelect, 0),
          .Enabled = selection(false)},
      Command{.Id = "select.nodes_add", .Caption = "複数節点選択追加(&S)", .Run = Do(w, &MultiSelect, 1),
          .Enabled = selection(false)},
      Command{.Id = "select.elements_new", .Caption = "複数要素選択新規(&E)", .Run = Do(w, &MultiSelect, 3),
          .Enabled = selection(true)},
      Command{.Id = "select.elements_add", .Caption = "複数要素選択追加(&T)", .Run = Do(w, &MultiSelect, 4),
          .Enabled = selection(true)},
  };
}

// The spreadsheet paste buttons beside the tables, BtnCopyExcel(0..18), and
// the clipboard copy buttons BtnClipCopy(0..18 but 9): each element its own
// command, "table.copy_excel(3)" for BtnCopyExcel(3); enabled while its
// button is.
constexpr int kNoClipCopy = 9;

}  // namespace

// Gives the one shortcut scheme of the program. It is built at the first call and kept until the
// program ends, so callers may hold on to the reference.
const commands::ShortCutScheme& FrameShortCutScheme() {
  // Null is enough here, since the scheme needs the numbers, names and default keys of the rows
  // and runs no handler. The registry is a temporary that is gone once the scheme is built, so the
  // scheme can't keep references into it. FrameCommands must never call this function: entering a
  // static again while it is being initialised is undefined behaviour. The arguments are evaluated
  // only this once.
  static const commands::ShortCutScheme scheme(FrameCommands(nullptr).ShortCutCommands(),
                                                commands::SuiteShortCutFile("Zn3D_ShortCutKey.csv", "ZENK3D"));
  return scheme;
}

// Makes a new registry at each call. Its handlers and rules work on the plain window pointer,
// which is not owned, so the window has to outlive a registry made for it. With null the result
// serves as a description only and its commands must not be run.
commands::Registry FrameCommands(Zenk3D12* window) {
  commands::Registry registry;
  // The one way into the registry, so that fixed rows and numbered ones are treated alike. The
  // command is taken by value because it is changed before it is stored.
  const auto add = [&registry, window](Command c) {
    // Has to come before the Add, which moves the command away; a rule set afterwards would not
    // reach the registry. Rows with a rule of their own, such as the PDF output, name a button as
    // well.
    commands::EnableWithItsButton(c, window);
    registry.Add(std::move(c));
  };
  // The vector is a temporary that the loop keeps alive to its end. Nobody else uses it, so the
  // rows are taken by non-const reference and moved out instead of copied.
  for (Command& c : FrameCommandRows(window)) add(std::move(c));
  // One pass serves both button families, as they share their numbering. For i = 3 it adds
  // table.copy_excel(3) and table.clip_copy(3), tied to BtnCopyExcel(3) and BtnClipCopy(3). These
  // commands have no shortcut number and no caption, and they stand after the fixed rows, so they
  // don't disturb the order of the keys.
  for (int i = 0; i < kCopyExcelButtons; ++i) {
    add(Command{.Id = platform::IndexedName("table.copy_excel", i), .Button = platform::IndexedName("BtnCopyExcel", i),
            .Run = Do(window, &CopyExcel, i), .Kind = CommandKind::StartsRun});
    // Stands between the two adds on purpose: table 9 still gets its paste command and loses only
    // the clip copy, for which there is no button. Moved up, the check would drop both.
    if (i == kNoClipCopy) continue;
    // Gives no kind, so it keeps the default of Command, while the paste above is marked as
    // starting a run.
    add(Command{.Id = platform::IndexedName("table.clip_copy", i), .Button = platform::IndexedName("BtnClipCopy", i),
            .Run = Do(window, &ClipCopy, i)});
  }
  // Called after the last add, so that it is handed the complete registry; a command added later
  // would not be covered. This is the only place that reads the window while the table is being
  // built, hence the test for null, which gives an empty name instead. The name is read once, at
  // this moment.
  commands::CatchCommandFailures(registry, window != nullptr ? window->Doc().Session.Build.ExecutableName : "");
  return registry;
}

}  // namespace frame
