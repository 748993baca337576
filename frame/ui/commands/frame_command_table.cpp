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
void Open(Zenk3D12& w, int) { w.Files().BtnRead_Click(); }
void Save(Zenk3D12& w, int) { w.Files().BtnSave_Click(); }
// The picking of the input pages ends and their editors are written back
// before the drawing is read.
void BtnDXFIN_Click(Zenk3D12& w, int) {
  w.Input().EndPicking();
  w.Input().CommitEditors();
  RunDxfImport(w.Doc(), w, &w);
}
void Clone(Zenk3D12& w, int) { w.Startup().StartClone(); }
void End(Zenk3D12& w, int) { w.Startup().MnuEnd_Click(); }
void UndoRedo(Zenk3D12& w, int i) { w.Undo().BtnUndoRedo_Click(i); }
void Calculate(Zenk3D12& w, int) { w.Calc().BtnClc_Click(); }
void BatchCalculation(Zenk3D12& w, int) { w.Calc().MnuBatchClc_Click(); }
void CalculationHistory(Zenk3D12& w, int) { w.Files().MnuDataRestore_Click(); }
void CentreOfGravity(Zenk3D12& w, int i) { w.Calc().MnuJuusinCmd_Click(i); }
void PrintSettings(Zenk3D12& w, int) { w.Outputs().BtnPrintConfig_Click(); }
void Preview(Zenk3D12& w, int) { w.Outputs().BtnPreView_Click(); }
void Output(Zenk3D12& w, int i) { w.Outputs().BtnOutPut_Click(i); }
void CopyExcel(Zenk3D12& w, int i) { w.Outputs().BtnCopyExcel_Click(i); }
void ClipCopy(Zenk3D12& w, int i) { w.Outputs().BtnClipCopy_Click(i); }
void Settings(Zenk3D12& w, int i) { w.Settings().mnuconfig_Click(i); }
void StructureAddition(Zenk3D12& w, int) { w.Input().Element().BtnElemAdd_Click(); }
void SortNodes(Zenk3D12& w, int i) { w.Input().Node().SortNode(i); }
void SortElems(Zenk3D12& w, int) { w.Input().Element().SortElem(); }
void ElemCheck(Zenk3D12& w, int) { w.Check().BtnElemChk_Click(); }
void DataCheck(Zenk3D12& w, int i) { w.Check().MnuChkData_Click(i); }
void VibrationPanel(Zenk3D12& w, int) { w.Bar().BtnDynaMain_Click(); }
// A command of the vibration panel closes the panel first.
void Vibration(Zenk3D12& w, int i) {
  w.Bar().PicDynaBtn->hide();
  w.Vibration().BtnDynaCmd_Click(i);
}
void VibrationWeb(Zenk3D12& w, int) { w.Vibration().MnuDynaWeb_Click(); }
void ResultCopy(Zenk3D12& w, int) { w.Results().mnuResCopy_Click(); }
void ViewSwitch(Zenk3D12& w, int i) { w.Picture().BtnView_Click(i); }
void ZoomCommand(Zenk3D12& w, int i) { w.Picture().BtnZMCmd_Click(i); }
void CalcSettings(Zenk3D12& w, int) { w.Picture().BtnClcSet_Click(); }
void ImageSettings(Zenk3D12& w, int) { w.Picture().BtnDspSet_Click(); }
void Animation(Zenk3D12& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFile(Zenk3D12& w, int) { w.Picture().BtnGenAVI_Click(); }
void AnimationOutput(Zenk3D12& w, int i) { w.Picture().Animation().MnuAniOut_Click(i); }
void ScrollPattern(Zenk3D12& w, int i) { w.Picture().BtnScrollPLoad_Click(i); }
// The picture modes are option buttons: choosing one is its click.
void ImageMode(Zenk3D12& w, int i) { w.Picture().OptImgMode.at(static_cast<std::size_t>(i))->setChecked(true); }
// A view preset by key marks its own entry of the preset menu only; the
// menu entry itself leaves the marks as they are.
void ViewPresetKey(Zenk3D12& w, int i) {
  for (int p = 0; p < kViewPresetCount; ++p) w.Menus().MarkViewPreset(p, p == i);
  w.Picture().MnuSitenPreset_Click(i);
}
void ViewPresetMenu(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::SitenPreset, i); }
void ViewSet(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::ViewSet, i); }
void AxisG(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::AxisG, i); }
void AxisB(Zenk3D12& w, int) { w.Picture().ViewMenu_Click(ViewMenuKind::AxisB, 0); }
void SectionShape(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::VesDsp, i); }
void Diagram(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::Senzu, i); }
// The member colourings are the material page's check boxes: their click
// stores the switch, turns the other colouring off and redraws.
void MemberColouring(Zenk3D12& w, int i) {
  w.Picture().ForgetTemplate();
  platform::Press(w.Input().Material().ChkZaiImg.at(static_cast<std::size_t>(i + 1)));
}
void DimensionTool(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::Dim, i); }
void PictureMenu(Zenk3D12& w, int i) { w.Picture().ViewMenu_Click(ViewMenuKind::ImgCmd, i); }
void DisplayGroup(Zenk3D12& w, int i) { w.DisplayGroups().Run(i); }
void MultiSelect(Zenk3D12& w, int i) { w.Mouse().mnuSelectCmd_Click(i); }
// The next kind of animation, after the last the first.
void NextAnimationKind(Zenk3D12& w, int) {
  QComboBox* kinds = w.Picture().ComboAnimationType;
  const int next = kinds->currentIndex();
  kinds->setCurrentIndex(next >= 0 && next < 4 ? next + 1 : 0);
}

constexpr int kTakeOffTab = 2;

using commands::Command;
using commands::Do;
using commands::Row;
namespace id = commands::id;

bool ButtonEnabled(const Zenk3D12& w, const std::string& name) {
  const QWidget* b = w.FindControl(name);
  return b != nullptr && b->isEnabled();
}

// The states a redraw gives the commands that follow the results.
CommandState ResultStates(Zenk3D12& w) {
  DrawInputs in;
  in.ResultsShownFlg = w.Doc().Session.ResultShown ? 1 : 0;
  return ComputeCommandState(w.Doc().Model, w.Doc().Session, in);
}

// The shortcut commands first, in the order of their numbers, which the key
// file keeps by position; then the commands of the menus and buttons alone.
// A command with a button and no rule of its own is enabled while its
// button is.
std::vector<Command> FrameCommandRows(Zenk3D12* w) {
  const auto rule = [w](bool (*holds)(Zenk3D12&)) { return commands::RuleOnWindow(w, holds); };
  const auto img = [w](auto mark) {
    return commands::RuleOnWindow(w, [mark](Zenk3D12& z) {
      return mark(ComputeViewMenuChecks(z.Doc().Session.Settings.ImgSet));
    });
  };
  const auto viewSet = [w](int i) {
    return commands::RuleOnWindow(w, [i](Zenk3D12& z) { return *ViewMenuSwitch(z.Doc().Session.Settings.ImgSet, i) == 1; });
  };
  // The outputs of the take-off page need no calculation: its menu entries
  // run them while it is shown.
  const auto output = [w](const char* button) {
    return commands::RuleOnWindow(w, [button](Zenk3D12& z) {
      return ButtonEnabled(z, button) || z.TabMain->currentIndex() == kTakeOffTab;
    });
  };
  const auto colouring = [w](int i) {
    return commands::RuleOnWindow(w, [i](Zenk3D12& z) {
      return z.Input().Material().ChkZaiImg.at(static_cast<std::size_t>(i + 1))->isChecked();
    });
  };
  const auto selection = [w](bool elements) {
    return commands::RuleOnWindow(w, [elements](Zenk3D12& z) { return z.Mouse().MultiSelectOffered(elements); });
  };
  constexpr bool kCheck = true;
  return {
      Row(id::FileNew, "新規（現データの削除）(&N)", "BtnNew", 1, "新規（現データの削除）", "Ctrl+N", Do(w, &New)),
      Row(id::FileOpen, "既存データを開く(&O)", "BtnRead", 2, "既存データを開く", "Ctrl+O", Do(w, &Open)),
      Row(id::FileSave, "現データを保存(&S)", "BtnSave", 3, "現データを保存", "Ctrl+S", Do(w, &Save)),
      Row(id::FileDxfImport, "DXFデータの取込(&D)", "BtnDXFIN", 4, "DXFデータの取込", "Ctrl+Shift+O", Do(w, &BtnDXFIN_Click)),
      Row(id::EditUndo, "", "BtnUndoRedo(0)", 5, "UNDO", "Ctrl+Z", Do(w, &UndoRedo, 0)),
      Row(id::EditRedo, "", "BtnUndoRedo(1)", 6, "REDO", "Ctrl+Y", Do(w, &UndoRedo, 1)),
      // The settings menu's entry is the button's command.
      Row(id::OutputPrintSettings, "印刷設定(&P)", "BtnPrintConfig", 7, "印刷設定", "Ctrl+Shift+P", Do(w, &PrintSettings)),
      Row(id::OutputPreview, "", "BtnPreView", 8, "プレビュー", "Ctrl+P", Do(w, &Preview)),
      Row(id::CalcRun, "", "BtnClc", 9, "計算実行", "Ctrl+G", Do(w, &Calculate)),
      Row(id::CalcBatch, "連続計算(&B)", "", 10, "連続計算", "Ctrl+Shift+G", Do(w, &BatchCalculation)),
      Row(id::CalcHistory, "計算履歴(&R)", "", 11, "計算履歴", "Ctrl+H", Do(w, &CalculationHistory)),
      Row(id::OutputPrint, "計算書印刷(&P)", "BtnOutPut(0)", 12, "出力：ダイレクト印刷", "Ctrl+Shift+D", Do(w, &Output, 0),
       output("BtnOutPut(0)")),
      Row(id::OutputPdf, "PDF形式(&P)", "BtnOutPut(1)", 13, "出力:PDF形式", "Ctrl+F1", Do(w, &Output, 1),
       output("BtnOutPut(1)")),
      Row(id::OutputBmp, "BMP形式(&B)", "BtnOutPut(2)", 14, "出力:BMP形式", "Ctrl+F2", Do(w, &Output, 2),
       output("BtnOutPut(2)")),
      Row(id::OutputCsv, "CSV形式(&V)", "BtnOutPut(3)", 15, "出力:CSV形式", "Ctrl+F3", Do(w, &Output, 3),
       output("BtnOutPut(3)")),
      Row(id::OutputHtml, "HTML形式(&H)", "BtnOutPut(4)", 16, "出力:HTML形式", "Ctrl+F4", Do(w, &Output, 4),
       output("BtnOutPut(4)")),
      Row(id::OutputDxf, "DXF形式(&D)", "BtnOutPut(5)", 17, "出力:DXF形式", "Ctrl+F5", Do(w, &Output, 5),
       output("BtnOutPut(5)")),
      Row(id::OutputCad, "CAD作図(&C)", "BtnOutPut(6)", 18, "出力:CAD作図", "Ctrl+F6", Do(w, &Output, 6)),
      // The key named for the spreadsheet paste runs "E&XL" (BtnOutPut(8)),
      // the one named for the clip copy "&COPY" (BtnOutPut(7)): each does what
      // the key table calls it.
      Row(id::OutputExcel, "エクセル貼り付け(&X)", "BtnOutPut(8)", 19, "出力:エクセル貼り付け", "Ctrl+F7", Do(w, &Output, 8),
       output("BtnOutPut(8)")),
      Row(id::OutputClipCopy, "", "BtnOutPut(7)", 20, "出力:クリップコピー", "Ctrl+F8", Do(w, &Output, 7)),
      Row(id::ViewSwitchNodeNumbers, "", "BtnView(0)", 21, "表示切替：節点番号", "F1", Do(w, &ViewSwitch, 0)),
      Row("view_switch.element_numbers", "", "BtnView(1)", 22, "表示切替：要素番号", "F2", Do(w, &ViewSwitch, 1)),
      Row(id::ViewSwitchMaterialNumbers, "", "BtnView(2)", 23, "表示切替：材料番号", "F3", Do(w, &ViewSwitch, 2)),
      Row(id::ViewSwitchLoadImage, "", "BtnView(3)", 24, "表示切替：荷重イメージ", "F4", Do(w, &ViewSwitch, 3)),
      Row("view_switch.global_axes", "", "BtnView(4)", 25, "表示切替：全体座標", "F5", Do(w, &ViewSwitch, 4)),
      Row("view_switch.member_axes", "", "BtnView(5)", 26, "表示切替：部材座標", "F6", Do(w, &ViewSwitch, 5)),
      Row(id::ViewSwitchSectionShape, "", "BtnView(6)", 27, "表示切替：断面形状", "F7", Do(w, &ViewSwitch, 6)),
      Row(id::ViewSwitchMassPoints, "", "BtnView(7)", 28, "表示切替：質量点", "F8", Do(w, &ViewSwitch, 7)),
      Row(id::ViewSwitchFlags, "", "BtnView(8)", 29, "表示切替：注目フラグ", "F9", Do(w, &ViewSwitch, 8)),
      Row("view_switch.dimensions", "", "BtnView(9)", 30, "表示切替：寸法線", "F10", Do(w, &ViewSwitch, 9)),
      Row(id::ViewSwitchReactions, "", "BtnView(10)", 31, "表示切替：［Rf］支持点反力", "Shift+F3", Do(w, &ViewSwitch, 10)),
      Row("view_switch.reaction_moments", "", "BtnView(11)", 32, "表示切替：［Rm］支持点反モーメント", "Shift+F4",
       Do(w, &ViewSwitch, 11)),
      Row("view_switch.displacements", "", "BtnView(12)", 33, "表示切替：［δ］変位", "Shift+F5", Do(w, &ViewSwitch, 12)),
      Row("view_switch.axial_forces", "", "BtnView(13)", 34, "表示切替：［Fx］軸力", "Shift+F6", Do(w, &ViewSwitch, 13)),
      Row("view_switch.my_diagram", "", "BtnView(14)", 35, "表示切替：［My］部材Ｙ軸モーメント線図", "Shift+F7",
       Do(w, &ViewSwitch, 14)),
      Row("view_switch.mz_diagram", "", "BtnView(15)", 36, "表示切替：［Mz］部材Ｚ軸モーメント線図", "Shift+F8",
       Do(w, &ViewSwitch, 15)),
      Row("view_switch.sy_diagram", "", "BtnView(16)", 37, "表示切替：［Sy］部材Ｙ軸せん断力線図", "Shift+F9",
       Do(w, &ViewSwitch, 16)),
      Row("view_switch.sz_diagram", "", "BtnView(17)", 38, "表示切替：［Sz］部材Ｚ軸せん断力線図", "Shift+F10",
       Do(w, &ViewSwitch, 17)),
      Row(id::ViewSwitchMarks, "", "BtnView(18)", 39, "表示切替：［Mk］記号表示", "Shift+F11", Do(w, &ViewSwitch, 18)),
      Row(id::ViewSwitchClearResults, "", "BtnView(19)", 40, "表示切替：［Ac］結果表示クリア", "Shift+F12",
       Do(w, &ViewSwitch, 19)),
      Row(id::PictureCalculationSettings, "", "BtnClcSet", 41, "環境設定：計算条件・単位設定", "Shift+F1", Do(w, &CalcSettings)),
      Row(id::PictureImageSettings, "", "BtnDspSet", 42, "環境設定：イメージ表示条件設定", "Shift+F2", Do(w, &ImageSettings)),
      Row(id::AnimationNextKind, "", "", 43, "アニメーション切替", "Ctrl+F11", Do(w, &NextAnimationKind)),
      Row(id::AnimationRunStop, "", "BtnAnimation", 44, "アニメーション実行／停止", "Ctrl+F12", Do(w, &Animation)),
      Row(id::BatchResultNext, "", "BtnScrollPLoad(7)", 45, "連続計算結果切替［>］", "Ctrl+→", Do(w, &ScrollPattern, 7)),
      Row(id::BatchResultPrevious, "", "BtnScrollPLoad(6)", 46, "連続計算結果切替［<］", "Ctrl+←", Do(w, &ScrollPattern, 6)),
      Row("view_preset.next", "", "BtnView(30)", 47, "視点プリセット：順送り", "Ctrl+↓", Do(w, &ViewSwitch, 30)),
      Row("view_preset.iso", "", "", 48, "視点プリセット：アイソメ", "Ctrl+5", Do(w, &ViewPresetKey, 0)),
      Row("view_preset.reverse_iso", "", "", 49, "視点プリセット：逆アイソメ", "Ctrl+0", Do(w, &ViewPresetKey, 1)),
      Row("view_preset.front", "", "", 50, "視点プリセット：正面", "Ctrl+2", Do(w, &ViewPresetKey, 2)),
      Row("view_preset.right", "", "", 51, "視点プリセット：右側面", "Ctrl+6", Do(w, &ViewPresetKey, 3)),
      Row("view_preset.left", "", "", 52, "視点プリセット：左側面", "Ctrl+4", Do(w, &ViewPresetKey, 4)),
      Row("view_preset.top", "", "", 53, "視点プリセット：上面", "Ctrl+8", Do(w, &ViewPresetKey, 5)),
      Row("view_preset.iso20", "", "", 54, "視点プリセット：20ﾟアイソメ", "Ctrl+3", Do(w, &ViewPresetKey, 6)),
      Row("view_preset.reverse_iso20", "", "", 55, "視点プリセット：逆20ﾟアイソメ", "Ctrl+1", Do(w, &ViewPresetKey, 7)),
      Row("view_preset.iso40", "", "", 56, "視点プリセット：40ﾟアイソメ", "Ctrl+9", Do(w, &ViewPresetKey, 8)),
      Row("view_preset.reverse_iso40", "", "", 57, "視点プリセット：逆40ﾟアイソメ", "Ctrl+7", Do(w, &ViewPresetKey, 9)),
      Row("view_preset.iso40_20", "", "", 58, "視点プリセット：40-20アイソメ", "Ctrl+＋", Do(w, &ViewPresetKey, 10)),
      Row("view_preset.iso20_40", "", "", 59, "視点プリセット：20-40アイソメ", "Ctrl+－", Do(w, &ViewPresetKey, 11)),
      Row("view_preset.previous", "", "BtnView(31)", 60, "視点プリセット：逆順送り", "Ctrl+↑", Do(w, &ViewSwitch, 31)),
      Row(id::ViewZoomMode, "", "BtnZMCmd(1)", 61, "画面操作：拡縮モード", "Ctrl+Q", Do(w, &ZoomCommand, 1)),
      Row(id::ViewMove, "", "", 62, "画面操作：移動", "Ctrl+M", Do(w, &ImageMode, 0)),
      Row(id::ViewZoom, "", "", 63, "画面操作：拡縮", "Ctrl+W", Do(w, &ImageMode, 1)),
      Row("view.rotate", "", "", 64, "画面操作：回転", "Ctrl+R", Do(w, &ImageMode, 2)),
      Row(id::ViewBack, "", "BtnZMCmd(0)", 65, "画面操作：前画面", "Ctrl+B", Do(w, &ZoomCommand, 0)),
      Row(id::ViewFit, "", "BtnZMCmd(2)", 66, "画面操作：全表示", "Ctrl+A", Do(w, &ZoomCommand, 2)),
      Row("dimension.length", "長さ寸法記入(&L)", "", 67, "寸法線：長さ寸法記入", "Alt+F7", Do(w, &DimensionTool, 0)),
      Row("dimension.parallel", "平行寸法記入(&P)", "", 68, "寸法線：平行寸法記入", "Alt+F8", Do(w, &DimensionTool, 1)),
      Row("dimension.delete_one", "寸法線個別削除(&C)", "", 69, "寸法線：寸法線個別削除", "Alt+F9", Do(w, &DimensionTool, 3)),
      Row("dimension.delete_all", "寸法線全削除(&A)", "", 70, "寸法線：寸法線全削除", "Alt+F10", Do(w, &DimensionTool, 4)),
      Row("dimension.undo", "寸法線を元に戻す(&U)", "", 71, "寸法線：寸法線を元に戻す", "Alt+F11", Do(w, &DimensionTool, 5),
       rule([](Zenk3D12& z) { return CanUndoDim(z.Doc().Model.Model.DimLines); })),
      Row("dimension.redo", "やり直し(&R)", "", 72, "寸法線：やり直し", "Alt+F12", Do(w, &DimensionTool, 6),
       rule([](Zenk3D12& z) { return CanRedoDim(z.Doc().Model.Model.DimLines); })),

      // File menu and command bar.
      Row(id::FileClone, "クローン起動(&C)", "", 0, "", "", Do(w, &Clone)),
      Row(id::FileExit, "終了(&X)", "", 0, "", "", Do(w, &End)),
      Row("structure.add", "", "BtnElemAdd", 0, "", "", Do(w, &StructureAddition)),
      // Settings menu (entry 2 is the print settings above).
      Row(id::SettingsCalculation, "計算条件・単位設定(&T)", "", 0, "", "", Do(w, &Settings, 0)),
      Row(id::SettingsImage, "イメージ表示条件設定(&M)", "", 0, "", "", Do(w, &Settings, 1)),
      Row(id::SettingsOutputTemplate, "出力テンプレート設定(&O)", "", 0, "", "", Do(w, &Settings, 3)),
      Row(id::SettingsLayers, "CAD・DXF出力設定(&L)", "", 0, "", "", Do(w, &Settings, 4)),
      Row(id::SettingsOptions, "オプション設定(&S)", "", 0, "", "", Do(w, &Settings, 5)),
      Row(id::SettingsShortCutKeys, "ショートカットキー設定(&C)", "", 0, "", "", Do(w, &Settings, 6)),
      Row(id::SettingsReloadGrades, "材質データ更新(&Z)", "", 0, "", "", Do(w, &Settings, 7)),
      Row(id::SettingsReloadSections, "断面データ更新(&D)", "", 0, "", "", Do(w, &Settings, 8)),
      Row(id::SettingsRecentDialog, "最近使った．．．表示切替え(&R)", "", 0, "", "", Do(w, &Settings, 9)),
      // View menu: the picture's display switches, marked as the image
      // settings hold them.
      Row(id::ViewMenuNodeNumbers, "節点番号(&N)", "", 0, "", "", Do(w, &ViewSet, 0), {}, viewSet(0), kCheck),
      Row(id::ViewMenuElementNumbers, "要素番号(&E)", "", 0, "", "", Do(w, &ViewSet, 1), {}, viewSet(1), kCheck),
      Row(id::ViewMenuMaterialNumbers, "材料番号(&Z)", "", 0, "", "", Do(w, &ViewSet, 2), {}, viewSet(2), kCheck),
      Row(id::ViewMenuPointLoads, "集中荷重イメージ(&L)", "", 0, "", "", Do(w, &ViewSet, 3), {}, viewSet(3), kCheck),
      Row(id::ViewMenuDistributedLoads, "分布荷重イメージ(&D)", "", 0, "", "", Do(w, &ViewSet, 4), {}, viewSet(4), kCheck),
      Row(id::ViewMenuMomentLoads, "モーメント荷重イメージ(&M)", "", 0, "", "", Do(w, &ViewSet, 5), {}, viewSet(5), kCheck),
      Row("view_menu.pattern_name", "荷重パターン名表示(&P)", "", 0, "", "", Do(w, &ViewSet, 6), {}, viewSet(6), kCheck),
      Row("view_menu.pattern_buttons", "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示(&R)", "", 0, "", "", Do(w, &ViewSet, 7), {}, viewSet(7),
       kCheck),
      Row(id::ViewMenuMassPoints, "質量点(&S)", "", 0, "", "", Do(w, &ViewSet, 8), {}, viewSet(8), kCheck),
      Row(id::ViewMenuFlags, "注目フラグ(&F)", "", 0, "", "", Do(w, &ViewSet, 9), {}, viewSet(9), kCheck),
      Row("view_menu.acceleration", "加速度イメージ(&A)", "", 0, "", "", Do(w, &ViewSet, 10), {}, viewSet(10), kCheck),
      Row("view_menu.dimensions", "寸法線(&U)", "", 0, "", "", Do(w, &ViewSet, 11), {}, viewSet(11), kCheck),
      Row("view_menu.reactions", "反力イメージ(&H)", "", 0, "", "", Do(w, &ViewSet, 12), {}, viewSet(12), kCheck),
      Row(id::ViewMenuGlobalAxes[0], "非表示(&D)", "", 0, "", "", Do(w, &AxisG, 0), {},
       img([](const ViewMenuChecks& m) { return m.AxisG == 0; }), kCheck),
      Row(id::ViewMenuGlobalAxes[1], "右下(&R)", "", 0, "", "", Do(w, &AxisG, 1), {},
       img([](const ViewMenuChecks& m) { return m.AxisG == 1; }), kCheck),
      Row(id::ViewMenuGlobalAxes[2], "左下(&L)", "", 0, "", "", Do(w, &AxisG, 2), {},
       img([](const ViewMenuChecks& m) { return m.AxisG == 2; }), kCheck),
      Row(id::ViewMenuGlobalAxes[3], "左上(&M)", "", 0, "", "", Do(w, &AxisG, 3), {},
       img([](const ViewMenuChecks& m) { return m.AxisG == 3; }), kCheck),
      Row(id::ViewMenuGlobalAxes[4], "右上(&N)", "", 0, "", "", Do(w, &AxisG, 4), {},
       img([](const ViewMenuChecks& m) { return m.AxisG == 4; }), kCheck),
      Row(id::ViewMenuMemberAxes, "部材座標(&B)", "", 0, "", "", Do(w, &AxisB, 0), {},
       img([](const ViewMenuChecks& m) { return m.AxisB; }), kCheck),
      Row(id::ViewMenuSectionShape[0], "非表示(&D)", "", 0, "", "", Do(w, &SectionShape, 0), {},
       img([](const ViewMenuChecks& m) { return m.VesDsp == 0; }), kCheck),
      Row(id::ViewMenuSectionShape[1], "自動縮尺(&A)", "", 0, "", "", Do(w, &SectionShape, 1), {},
       img([](const ViewMenuChecks& m) { return m.VesDsp == 1; }), kCheck),
      Row(id::ViewMenuSectionShape[2], "縮尺なし(&N)", "", 0, "", "", Do(w, &SectionShape, 2), {},
       img([](const ViewMenuChecks& m) { return m.VesDsp == 2; }), kCheck),
      Row("view_menu.my_diagram", "部材Ｙ軸モーメント線図(&Y)", "", 0, "", "", Do(w, &Diagram, 0), {},
       img([](const ViewMenuChecks& m) { return m.Senzu[0]; }), kCheck),
      Row("view_menu.mz_diagram", "部材Ｚ軸モーメント線図(&J)", "", 0, "", "", Do(w, &Diagram, 1), {},
       img([](const ViewMenuChecks& m) { return m.Senzu[1]; }), kCheck),
      Row("view_menu.sy_diagram", "部材Ｙ軸せん断力線図(&F)", "", 0, "", "", Do(w, &Diagram, 2), {},
       img([](const ViewMenuChecks& m) { return m.Senzu[2]; }), kCheck),
      Row("view_menu.sz_diagram", "部材Ｚ軸せん断力線図(&G)", "", 0, "", "", Do(w, &Diagram, 3), {},
       img([](const ViewMenuChecks& m) { return m.Senzu[3]; }), kCheck),
      // Their check marks follow the material page's boxes.
      Row("view_menu.truss_colours", "トラス・ブレース材色分け表示(&T)", "", 0, "", "", Do(w, &MemberColouring, 0), {},
       colouring(0), kCheck),
      Row("view_menu.member_colours", "部材色分け表示(&C)", "", 0, "", "", Do(w, &MemberColouring, 1), {}, colouring(1),
       kCheck),
      // View preset menu: a preset's entry is marked by the commands that
      // choose it.
      Row("preset_menu.iso", "アイソメ(&I)", "", 0, "", "", Do(w, &ViewPresetMenu, 0), {}, {}, kCheck),
      Row("preset_menu.reverse_iso", "逆アイソメ(&J)", "", 0, "", "", Do(w, &ViewPresetMenu, 1), {}, {}, kCheck),
      Row("preset_menu.front", "正面(&K)", "", 0, "", "", Do(w, &ViewPresetMenu, 2), {}, {}, kCheck),
      Row("preset_menu.right", "右側面(&R)", "", 0, "", "", Do(w, &ViewPresetMenu, 3), {}, {}, kCheck),
      Row("preset_menu.left", "左側面(&L)", "", 0, "", "", Do(w, &ViewPresetMenu, 4), {}, {}, kCheck),
      Row("preset_menu.top", "上面(&U)", "", 0, "", "", Do(w, &ViewPresetMenu, 5), {}, {}, kCheck),
      Row("preset_menu.iso20", "20ﾟアイソメ(&M)", "", 0, "", "", Do(w, &ViewPresetMenu, 6), {}, {}, kCheck),
      Row("preset_menu.reverse_iso20", "逆20ﾟアイソメ(&N)", "", 0, "", "", Do(w, &ViewPresetMenu, 7), {}, {}, kCheck),
      Row("preset_menu.iso40", "40ﾟアイソメ(&O)", "", 0, "", "", Do(w, &ViewPresetMenu, 8), {}, {}, kCheck),
      Row("preset_menu.reverse_iso40", "逆40ﾟアイソメ(&P)", "", 0, "", "", Do(w, &ViewPresetMenu, 9), {}, {}, kCheck),
      Row("preset_menu.iso40_20", "40-20アイソメ(&Q)", "", 0, "", "", Do(w, &ViewPresetMenu, 10), {}, {}, kCheck),
      Row("preset_menu.iso20_40", "20-40アイソメ(&S)", "", 0, "", "", Do(w, &ViewPresetMenu, 11), {}, {}, kCheck),
      // Tool menu.
      Row("tools.sort_nodes.xyz", "X-Y-Z ", "", 0, "", "", Do(w, &SortNodes, 0)),
      Row("tools.sort_nodes.xzy", "X-Z-Y", "", 0, "", "", Do(w, &SortNodes, 1)),
      Row("tools.sort_nodes.yxz", "Y-X-Z", "", 0, "", "", Do(w, &SortNodes, 2)),
      Row("tools.sort_nodes.yzx", "Y-Z-X", "", 0, "", "", Do(w, &SortNodes, 3)),
      Row("tools.sort_nodes.zxy", "Z-X-Y", "", 0, "", "", Do(w, &SortNodes, 4)),
      Row("tools.sort_nodes.zyx", "Z-Y-X", "", 0, "", "", Do(w, &SortNodes, 5)),
      Row("tools.sort_elements", "要素番号ソート(&E)", "", 0, "", "", Do(w, &SortElems)),
      Row("check.duplicates.show", "二重設定要素：表示のみ", "", 0, "", "", Do(w, &DataCheck, 0)),
      Row("check.duplicates.delete", "二重設定要素：自動削除", "", 0, "", "", Do(w, &DataCheck, 1)),
      Row("check.short_elements.show", "微小長さ要素：表示のみ", "", 0, "", "", Do(w, &DataCheck, 3)),
      Row("check.rounding.show", "座標値丸め誤差：表示のみ", "", 0, "", "", Do(w, &DataCheck, 5)),
      Row("check.rounding.fix", "座標値丸め誤差：自動修正", "", 0, "", "", Do(w, &DataCheck, 6)),
      Row("animation_out.my_diagram", "部材Ｙ軸モーメント線図(&Y)", "", 0, "", "", Do(w, &AnimationOutput, 0)),
      Row("animation_out.mz_diagram", "部材Ｚ軸モーメント線図(&J)", "", 0, "", "", Do(w, &AnimationOutput, 1)),
      Row("animation_out.sy_diagram", "部材Ｙ軸せん断力線図(&F)", "", 0, "", "", Do(w, &AnimationOutput, 2)),
      Row("animation_out.sz_diagram", "部材Ｚ軸せん断力線図(&G)", "", 0, "", "", Do(w, &AnimationOutput, 3)),
      Row("dimension.move_value", "寸法値位置変更(&H)", "", 0, "", "", Do(w, &DimensionTool, 2)),
      Row("dimension.show", "寸法線表示／非表示(&D)", "", 0, "", "", Do(w, &DimensionTool, 7)),
      // Vibration programs: the panel of the command bar and the menu.
      Row("vibration.panel", "", "BtnDynaMain", 0, "", "", Do(w, &VibrationPanel)),
      Row("vibration.mode_run", "振動モード解析実行(&V）", "BtnDynaCmd(0)", 0, "", "", Do(w, &Vibration, 0)),
      Row("vibration.mode_open", "既存振動モードデータを開く(O)", "BtnDynaCmd(1)", 0, "", "", Do(w, &Vibration, 1)),
      Row("vibration.response_run", "振動応答解析実行(&R)", "BtnDynaCmd(2)", 0, "", "", Do(w, &Vibration, 2)),
      Row("vibration.response_open", "既存振動応答データを開く(&P)", "BtnDynaCmd(3)", 0, "", "", Do(w, &Vibration, 3)),
      Row("vibration.web", "製品情報はWEBへ(&W)", "", 0, "", "", Do(w, &VibrationWeb)),
      // Centre of gravity: computed from results, shown once computed.
      Row("cog.run", "重心計算実行(&G)", "", 0, "", "", Do(w, &CentreOfGravity, 0),
       rule([](Zenk3D12& z) { return ResultStates(z).JuusinRunEnabled; })),
      Row("cog.show", "重心表示切替(&D)", "", 0, "", "", Do(w, &CentreOfGravity, 1),
       rule([](Zenk3D12& z) { return ResultStates(z).JuusinToggleEnabled; })),
      // The picture's buttons without a key.
      Row(id::AnimationAviFile, "", "BtnGenAVI", 0, "", "", Do(w, &AnimationFile)),
      // The element page's check of floating and isolated nodes.
      Row("check.elements", "", "BtnElemChk", 0, "", "", Do(w, &ElemCheck)),
      // The copy popup of the result grids and the picture's popup; the
      // multiple selection of nodes or members where the page edits them.
      Row(id::ResultCopy, "コピー(&C)", "", 0, "", "", Do(w, &ResultCopy)),
      Row(id::PictureCopyImage, "イメージをコピー(&C)", "", 0, "", "", Do(w, &PictureMenu, 0)),
      Row("picture.rotate", "回転(&R)", "", 0, "", "", Do(w, &PictureMenu, 1)),
      Row(id::PictureBack, "前画面(&B)", "", 0, "", "", Do(w, &PictureMenu, 2)),
      Row(id::PictureFit, "全表示(&A)", "", 0, "", "", Do(w, &PictureMenu, 3)),
      Row("group.set", "表示グループ設定(&G)", "", 0, "", "", Do(w, &DisplayGroup, 0)),
      Row("group.on", "表示グループ有効(&Y)", "", 0, "", "", Do(w, &DisplayGroup, 1)),
      Row("group.off", "表示グループ無効(&M)", "", 0, "", "", Do(w, &DisplayGroup, 2)),
      Row("select.nodes_new", "複数節点選択新規(&N)", "", 0, "", "", Do(w, &MultiSelect, 0), selection(false)),
      Row("select.nodes_add", "複数節点選択追加(&S)", "", 0, "", "", Do(w, &MultiSelect, 1), selection(false)),
      Row("select.elements_new", "複数要素選択新規(&E)", "", 0, "", "", Do(w, &MultiSelect, 3), selection(true)),
      Row("select.elements_add", "複数要素選択追加(&T)", "", 0, "", "", Do(w, &MultiSelect, 4), selection(true)),
  };
}

// The spreadsheet paste buttons beside the tables, BtnCopyExcel(0..18), and
// the clipboard copy buttons BtnClipCopy(0..18 but 9): each element its own
// command, "table.copy_excel(3)" for BtnCopyExcel(3); enabled while its
// button is.
constexpr int kNoClipCopy = 9;

}  // namespace

const commands::ShortCutScheme& FrameShortCutScheme() {
  static const commands::ShortCutScheme scheme(FrameCommands(nullptr).ShortCutCommands(),
                                                commands::SuiteShortCutFile("Zn3D_ShortCutKey.csv", "ZENK3D"));
  return scheme;
}

commands::Registry FrameCommands(Zenk3D12* window) {
  commands::Registry registry;
  const auto add = [&registry, window](Command c) {
    if (!c.Button.empty() && !c.Enabled) {
      c.Enabled = commands::RuleOnWindow(window, [name = c.Button](Zenk3D12& w) { return ButtonEnabled(w, name); });
    }
    registry.Add(std::move(c));
  };
  for (Command& c : FrameCommandRows(window)) add(std::move(c));
  for (int i = 0; i < kCopyExcelButtons; ++i) {
    add(Row(platform::IndexedName("table.copy_excel", i), "", platform::IndexedName("BtnCopyExcel", i), 0, "", "",
            Do(window, &CopyExcel, i)));
    if (i == kNoClipCopy) continue;
    add(Row(platform::IndexedName("table.clip_copy", i), "", platform::IndexedName("BtnClipCopy", i), 0, "", "",
            Do(window, &ClipCopy, i)));
  }
  commands::CatchCommandFailures(registry, window != nullptr ? window->Doc().Session.Build.ExecutableName : "");
  return registry;
}

}  // namespace frame
