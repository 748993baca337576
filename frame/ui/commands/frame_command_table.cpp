#include "frame/ui/commands/frame_command_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/ui/animation/frame_animation.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/copy_excel_button.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/main_window.h"
#include "frame/view/view_navigation.h"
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
void DisplayGroup(Zenk3D12& w, int i) { RunDisplayGroupCommand(w, i); }
void MultiSelect(Zenk3D12& w, int i) { w.Mouse().mnuSelectCmd_Click(i); }
// The next kind of animation, after the last the first.
void NextAnimationKind(Zenk3D12& w, int) {
  QComboBox* kinds = w.Picture().ComboAnimationType;
  const int next = kinds->currentIndex();
  kinds->setCurrentIndex(next >= 0 && next < 4 ? next + 1 : 0);
}

struct FrameCommandRow {
  const char* Id;
  // The menu entry's caption; "" for a command without one.
  const char* Caption;
  // The command button's object name; "" for none.
  const char* Button;
  int ShortCutNo;
  const char* ShortCutName;
  const char* DefaultKey;
  void (*Run)(Zenk3D12&, int);
  int Index = 0;
  bool Checkable = false;
};

constexpr bool kCheck = true;

// The shortcut commands first, in the order of their numbers, which the key
// file keeps by position; then the commands of the menus and buttons alone.
constexpr FrameCommandRow kFrameCommands[] = {
    {"file.new", "新規（現データの削除）(&N)", "BtnNew", 1, "新規（現データの削除）", "Ctrl+N", &New},
    {"file.open", "既存データを開く(&O)", "BtnRead", 2, "既存データを開く", "Ctrl+O", &Open},
    {"file.save", "現データを保存(&S)", "BtnSave", 3, "現データを保存", "Ctrl+S", &Save},
    {"file.dxf_import", "DXFデータの取込(&D)", "BtnDXFIN", 4, "DXFデータの取込", "Ctrl+Shift+O", &BtnDXFIN_Click},
    {"edit.undo", "", "BtnUndoRedo(0)", 5, "UNDO", "Ctrl+Z", &UndoRedo, 0},
    {"edit.redo", "", "BtnUndoRedo(1)", 6, "REDO", "Ctrl+Y", &UndoRedo, 1},
    // The settings menu's entry is the button's command.
    {"output.print_settings", "印刷設定(&P)", "BtnPrintConfig", 7, "印刷設定", "Ctrl+Shift+P", &PrintSettings},
    {"output.preview", "", "BtnPreView", 8, "プレビュー", "Ctrl+P", &Preview},
    {"calc.run", "", "BtnClc", 9, "計算実行", "Ctrl+G", &Calculate},
    {"calc.batch", "連続計算(&B)", "", 10, "連続計算", "Ctrl+Shift+G", &BatchCalculation},
    {"calc.history", "計算履歴(&R)", "", 11, "計算履歴", "Ctrl+H", &CalculationHistory},
    {"output.direct_print", "計算書印刷(&P)", "BtnOutPut(0)", 12, "出力：ダイレクト印刷", "Ctrl+Shift+D", &Output, 0},
    {"output.pdf", "PDF形式(&P)", "BtnOutPut(1)", 13, "出力:PDF形式", "Ctrl+F1", &Output, 1},
    {"output.bmp", "BMP形式(&B)", "BtnOutPut(2)", 14, "出力:BMP形式", "Ctrl+F2", &Output, 2},
    {"output.csv", "CSV形式(&V)", "BtnOutPut(3)", 15, "出力:CSV形式", "Ctrl+F3", &Output, 3},
    {"output.html", "HTML形式(&H)", "BtnOutPut(4)", 16, "出力:HTML形式", "Ctrl+F4", &Output, 4},
    {"output.dxf", "DXF形式(&D)", "BtnOutPut(5)", 17, "出力:DXF形式", "Ctrl+F5", &Output, 5},
    {"output.cad", "CAD作図(&C)", "BtnOutPut(6)", 18, "出力:CAD作図", "Ctrl+F6", &Output, 6},
    // The key named for the spreadsheet paste runs "E&XL" (BtnOutPut(8)),
    // the one named for the clip copy "&COPY" (BtnOutPut(7)): each does what
    // the key table calls it.
    {"output.excel", "エクセル貼り付け(&X)", "BtnOutPut(8)", 19, "出力:エクセル貼り付け", "Ctrl+F7", &Output, 8},
    {"output.clip_copy", "", "BtnOutPut(7)", 20, "出力:クリップコピー", "Ctrl+F8", &Output, 7},
    {"view_switch.node_numbers", "", "BtnView(0)", 21, "表示切替：節点番号", "F1", &ViewSwitch, 0},
    {"view_switch.element_numbers", "", "BtnView(1)", 22, "表示切替：要素番号", "F2", &ViewSwitch, 1},
    {"view_switch.material_numbers", "", "BtnView(2)", 23, "表示切替：材料番号", "F3", &ViewSwitch, 2},
    {"view_switch.load_image", "", "BtnView(3)", 24, "表示切替：荷重イメージ", "F4", &ViewSwitch, 3},
    {"view_switch.global_axes", "", "BtnView(4)", 25, "表示切替：全体座標", "F5", &ViewSwitch, 4},
    {"view_switch.member_axes", "", "BtnView(5)", 26, "表示切替：部材座標", "F6", &ViewSwitch, 5},
    {"view_switch.section_shape", "", "BtnView(6)", 27, "表示切替：断面形状", "F7", &ViewSwitch, 6},
    {"view_switch.mass_points", "", "BtnView(7)", 28, "表示切替：質量点", "F8", &ViewSwitch, 7},
    {"view_switch.flags", "", "BtnView(8)", 29, "表示切替：注目フラグ", "F9", &ViewSwitch, 8},
    {"view_switch.dimensions", "", "BtnView(9)", 30, "表示切替：寸法線", "F10", &ViewSwitch, 9},
    {"view_switch.reactions", "", "BtnView(10)", 31, "表示切替：［Rf］支持点反力", "Shift+F3", &ViewSwitch, 10},
    {"view_switch.reaction_moments", "", "BtnView(11)", 32, "表示切替：［Rm］支持点反モーメント", "Shift+F4",
     &ViewSwitch, 11},
    {"view_switch.displacements", "", "BtnView(12)", 33, "表示切替：［δ］変位", "Shift+F5", &ViewSwitch, 12},
    {"view_switch.axial_forces", "", "BtnView(13)", 34, "表示切替：［Fx］軸力", "Shift+F6", &ViewSwitch, 13},
    {"view_switch.my_diagram", "", "BtnView(14)", 35, "表示切替：［My］部材Ｙ軸モーメント線図", "Shift+F7",
     &ViewSwitch, 14},
    {"view_switch.mz_diagram", "", "BtnView(15)", 36, "表示切替：［Mz］部材Ｚ軸モーメント線図", "Shift+F8",
     &ViewSwitch, 15},
    {"view_switch.sy_diagram", "", "BtnView(16)", 37, "表示切替：［Sy］部材Ｙ軸せん断力線図", "Shift+F9",
     &ViewSwitch, 16},
    {"view_switch.sz_diagram", "", "BtnView(17)", 38, "表示切替：［Sz］部材Ｚ軸せん断力線図", "Shift+F10",
     &ViewSwitch, 17},
    {"view_switch.marks", "", "BtnView(18)", 39, "表示切替：［Mk］記号表示", "Shift+F11", &ViewSwitch, 18},
    {"view_switch.clear_results", "", "BtnView(19)", 40, "表示切替：［Ac］結果表示クリア", "Shift+F12", &ViewSwitch,
     19},
    {"settings.calculation", "", "BtnClcSet", 41, "環境設定：計算条件・単位設定", "Shift+F1", &CalcSettings},
    {"settings.image", "", "BtnDspSet", 42, "環境設定：イメージ表示条件設定", "Shift+F2", &ImageSettings},
    {"animation.next_kind", "", "", 43, "アニメーション切替", "Ctrl+F11", &NextAnimationKind},
    {"animation.run_stop", "", "BtnAnimation", 44, "アニメーション実行／停止", "Ctrl+F12", &Animation},
    {"batch_result.next", "", "BtnScrollPLoad(7)", 45, "連続計算結果切替［>］", "Ctrl+→", &ScrollPattern, 7},
    {"batch_result.previous", "", "BtnScrollPLoad(6)", 46, "連続計算結果切替［<］", "Ctrl+←", &ScrollPattern, 6},
    {"view_preset.next", "", "BtnView(30)", 47, "視点プリセット：順送り", "Ctrl+↓", &ViewSwitch, 30},
    {"view_preset.iso", "", "", 48, "視点プリセット：アイソメ", "Ctrl+5", &ViewPresetKey, 0},
    {"view_preset.reverse_iso", "", "", 49, "視点プリセット：逆アイソメ", "Ctrl+0", &ViewPresetKey, 1},
    {"view_preset.front", "", "", 50, "視点プリセット：正面", "Ctrl+2", &ViewPresetKey, 2},
    {"view_preset.right", "", "", 51, "視点プリセット：右側面", "Ctrl+6", &ViewPresetKey, 3},
    {"view_preset.left", "", "", 52, "視点プリセット：左側面", "Ctrl+4", &ViewPresetKey, 4},
    {"view_preset.top", "", "", 53, "視点プリセット：上面", "Ctrl+8", &ViewPresetKey, 5},
    {"view_preset.iso20", "", "", 54, "視点プリセット：20ﾟアイソメ", "Ctrl+3", &ViewPresetKey, 6},
    {"view_preset.reverse_iso20", "", "", 55, "視点プリセット：逆20ﾟアイソメ", "Ctrl+1", &ViewPresetKey, 7},
    {"view_preset.iso40", "", "", 56, "視点プリセット：40ﾟアイソメ", "Ctrl+9", &ViewPresetKey, 8},
    {"view_preset.reverse_iso40", "", "", 57, "視点プリセット：逆40ﾟアイソメ", "Ctrl+7", &ViewPresetKey, 9},
    {"view_preset.iso40_20", "", "", 58, "視点プリセット：40-20アイソメ", "Ctrl+＋", &ViewPresetKey, 10},
    {"view_preset.iso20_40", "", "", 59, "視点プリセット：20-40アイソメ", "Ctrl+－", &ViewPresetKey, 11},
    {"view_preset.previous", "", "BtnView(31)", 60, "視点プリセット：逆順送り", "Ctrl+↑", &ViewSwitch, 31},
    {"view.zoom_mode", "", "BtnZMCmd(1)", 61, "画面操作：拡縮モード", "Ctrl+Q", &ZoomCommand, 1},
    {"view.move", "", "", 62, "画面操作：移動", "Ctrl+M", &ImageMode, 0},
    {"view.zoom", "", "", 63, "画面操作：拡縮", "Ctrl+W", &ImageMode, 1},
    {"view.rotate", "", "", 64, "画面操作：回転", "Ctrl+R", &ImageMode, 2},
    {"view.back", "", "BtnZMCmd(0)", 65, "画面操作：前画面", "Ctrl+B", &ZoomCommand, 0},
    {"view.fit", "", "BtnZMCmd(2)", 66, "画面操作：全表示", "Ctrl+A", &ZoomCommand, 2},
    {"dimension.length", "長さ寸法記入(&L)", "", 67, "寸法線：長さ寸法記入", "Alt+F7", &DimensionTool, 0},
    {"dimension.parallel", "平行寸法記入(&P)", "", 68, "寸法線：平行寸法記入", "Alt+F8", &DimensionTool, 1},
    {"dimension.delete_one", "寸法線個別削除(&C)", "", 69, "寸法線：寸法線個別削除", "Alt+F9", &DimensionTool, 3},
    {"dimension.delete_all", "寸法線全削除(&A)", "", 70, "寸法線：寸法線全削除", "Alt+F10", &DimensionTool, 4},
    {"dimension.undo", "寸法線を元に戻す(&U)", "", 71, "寸法線：寸法線を元に戻す", "Alt+F11", &DimensionTool, 5},
    {"dimension.redo", "やり直し(&R)", "", 72, "寸法線：やり直し", "Alt+F12", &DimensionTool, 6},

    // File menu and command bar.
    {"file.clone", "クローン起動(&C)", "", 0, "", "", &Clone},
    {"file.exit", "終了(&X)", "", 0, "", "", &End},
    {"structure.add", "", "BtnElemAdd", 0, "", "", &StructureAddition},
    // Settings menu (entry 2 is the print settings above).
    {"config.calculation", "計算条件・単位設定(&T)", "", 0, "", "", &Settings, 0},
    {"config.image", "イメージ表示条件設定(&M)", "", 0, "", "", &Settings, 1},
    {"config.out_template", "出力テンプレート設定(&O)", "", 0, "", "", &Settings, 3},
    {"config.layers", "CAD・DXF出力設定(&L)", "", 0, "", "", &Settings, 4},
    {"config.options", "オプション設定(&S)", "", 0, "", "", &Settings, 5},
    {"config.shortcut_keys", "ショートカットキー設定(&C)", "", 0, "", "", &Settings, 6},
    {"config.reload_grades", "材質データ更新(&Z)", "", 0, "", "", &Settings, 7},
    {"config.reload_sections", "断面データ更新(&D)", "", 0, "", "", &Settings, 8},
    {"config.recent_dialog", "最近使った．．．表示切替え(&R)", "", 0, "", "", &Settings, 9},
    // View menu: the picture's display switches.
    {"view_menu.node_numbers", "節点番号(&N)", "", 0, "", "", &ViewSet, 0, kCheck},
    {"view_menu.element_numbers", "要素番号(&E)", "", 0, "", "", &ViewSet, 1, kCheck},
    {"view_menu.material_numbers", "材料番号(&Z)", "", 0, "", "", &ViewSet, 2, kCheck},
    {"view_menu.point_loads", "集中荷重イメージ(&L)", "", 0, "", "", &ViewSet, 3, kCheck},
    {"view_menu.distributed_loads", "分布荷重イメージ(&D)", "", 0, "", "", &ViewSet, 4, kCheck},
    {"view_menu.moment_loads", "モーメント荷重イメージ(&M)", "", 0, "", "", &ViewSet, 5, kCheck},
    {"view_menu.pattern_name", "荷重パターン名表示(&P)", "", 0, "", "", &ViewSet, 6, kCheck},
    {"view_menu.pattern_buttons", "荷重ﾊﾟﾀｰﾝｽｸﾛｰﾙﾎﾞﾀﾝ表示(&R)", "", 0, "", "", &ViewSet, 7, kCheck},
    {"view_menu.mass_points", "質量点(&S)", "", 0, "", "", &ViewSet, 8, kCheck},
    {"view_menu.flags", "注目フラグ(&F)", "", 0, "", "", &ViewSet, 9, kCheck},
    {"view_menu.acceleration", "加速度イメージ(&A)", "", 0, "", "", &ViewSet, 10, kCheck},
    {"view_menu.dimensions", "寸法線(&U)", "", 0, "", "", &ViewSet, 11, kCheck},
    {"view_menu.reactions", "反力イメージ(&H)", "", 0, "", "", &ViewSet, 12, kCheck},
    {"view_menu.global_axes.hidden", "非表示(&D)", "", 0, "", "", &AxisG, 0, kCheck},
    {"view_menu.global_axes.bottom_right", "右下(&R)", "", 0, "", "", &AxisG, 1, kCheck},
    {"view_menu.global_axes.bottom_left", "左下(&L)", "", 0, "", "", &AxisG, 2, kCheck},
    {"view_menu.global_axes.top_left", "左上(&M)", "", 0, "", "", &AxisG, 3, kCheck},
    {"view_menu.global_axes.top_right", "右上(&N)", "", 0, "", "", &AxisG, 4, kCheck},
    {"view_menu.member_axes", "部材座標(&B)", "", 0, "", "", &AxisB, 0, kCheck},
    {"view_menu.section_shape.hidden", "非表示(&D)", "", 0, "", "", &SectionShape, 0, kCheck},
    {"view_menu.section_shape.auto_scale", "自動縮尺(&A)", "", 0, "", "", &SectionShape, 1, kCheck},
    {"view_menu.section_shape.no_scale", "縮尺なし(&N)", "", 0, "", "", &SectionShape, 2, kCheck},
    {"view_menu.my_diagram", "部材Ｙ軸モーメント線図(&Y)", "", 0, "", "", &Diagram, 0, kCheck},
    {"view_menu.mz_diagram", "部材Ｚ軸モーメント線図(&J)", "", 0, "", "", &Diagram, 1, kCheck},
    {"view_menu.sy_diagram", "部材Ｙ軸せん断力線図(&F)", "", 0, "", "", &Diagram, 2, kCheck},
    {"view_menu.sz_diagram", "部材Ｚ軸せん断力線図(&G)", "", 0, "", "", &Diagram, 3, kCheck},
    // Their check marks follow the material page's boxes, set at each redraw.
    {"view_menu.truss_colours", "トラス・ブレース材色分け表示(&T)", "", 0, "", "", &MemberColouring, 0},
    {"view_menu.member_colours", "部材色分け表示(&C)", "", 0, "", "", &MemberColouring, 1},
    // View preset menu.
    {"preset_menu.iso", "アイソメ(&I)", "", 0, "", "", &ViewPresetMenu, 0, kCheck},
    {"preset_menu.reverse_iso", "逆アイソメ(&J)", "", 0, "", "", &ViewPresetMenu, 1, kCheck},
    {"preset_menu.front", "正面(&K)", "", 0, "", "", &ViewPresetMenu, 2, kCheck},
    {"preset_menu.right", "右側面(&R)", "", 0, "", "", &ViewPresetMenu, 3, kCheck},
    {"preset_menu.left", "左側面(&L)", "", 0, "", "", &ViewPresetMenu, 4, kCheck},
    {"preset_menu.top", "上面(&U)", "", 0, "", "", &ViewPresetMenu, 5, kCheck},
    {"preset_menu.iso20", "20ﾟアイソメ(&M)", "", 0, "", "", &ViewPresetMenu, 6, kCheck},
    {"preset_menu.reverse_iso20", "逆20ﾟアイソメ(&N)", "", 0, "", "", &ViewPresetMenu, 7, kCheck},
    {"preset_menu.iso40", "40ﾟアイソメ(&O)", "", 0, "", "", &ViewPresetMenu, 8, kCheck},
    {"preset_menu.reverse_iso40", "逆40ﾟアイソメ(&P)", "", 0, "", "", &ViewPresetMenu, 9, kCheck},
    {"preset_menu.iso40_20", "40-20アイソメ(&Q)", "", 0, "", "", &ViewPresetMenu, 10, kCheck},
    {"preset_menu.iso20_40", "20-40アイソメ(&S)", "", 0, "", "", &ViewPresetMenu, 11, kCheck},
    // Tool menu.
    {"tools.sort_nodes.xyz", "X-Y-Z ", "", 0, "", "", &SortNodes, 0},
    {"tools.sort_nodes.xzy", "X-Z-Y", "", 0, "", "", &SortNodes, 1},
    {"tools.sort_nodes.yxz", "Y-X-Z", "", 0, "", "", &SortNodes, 2},
    {"tools.sort_nodes.yzx", "Y-Z-X", "", 0, "", "", &SortNodes, 3},
    {"tools.sort_nodes.zxy", "Z-X-Y", "", 0, "", "", &SortNodes, 4},
    {"tools.sort_nodes.zyx", "Z-Y-X", "", 0, "", "", &SortNodes, 5},
    {"tools.sort_elements", "要素番号ソート(&E)", "", 0, "", "", &SortElems},
    {"check.duplicates.show", "二重設定要素：表示のみ", "", 0, "", "", &DataCheck, 0},
    {"check.duplicates.delete", "二重設定要素：自動削除", "", 0, "", "", &DataCheck, 1},
    {"check.short_elements.show", "微小長さ要素：表示のみ", "", 0, "", "", &DataCheck, 3},
    {"check.rounding.show", "座標値丸め誤差：表示のみ", "", 0, "", "", &DataCheck, 5},
    {"check.rounding.fix", "座標値丸め誤差：自動修正", "", 0, "", "", &DataCheck, 6},
    {"animation_out.my_diagram", "部材Ｙ軸モーメント線図(&Y)", "", 0, "", "", &AnimationOutput, 0},
    {"animation_out.mz_diagram", "部材Ｚ軸モーメント線図(&J)", "", 0, "", "", &AnimationOutput, 1},
    {"animation_out.sy_diagram", "部材Ｙ軸せん断力線図(&F)", "", 0, "", "", &AnimationOutput, 2},
    {"animation_out.sz_diagram", "部材Ｚ軸せん断力線図(&G)", "", 0, "", "", &AnimationOutput, 3},
    {"dimension.move_value", "寸法値位置変更(&H)", "", 0, "", "", &DimensionTool, 2},
    {"dimension.show", "寸法線表示／非表示(&D)", "", 0, "", "", &DimensionTool, 7},
    // Vibration programs: the panel of the command bar and the menu.
    {"vibration.panel", "", "BtnDynaMain", 0, "", "", &VibrationPanel},
    {"vibration.mode_run", "振動モード解析実行(&V）", "BtnDynaCmd(0)", 0, "", "", &Vibration, 0},
    {"vibration.mode_open", "既存振動モードデータを開く(O)", "BtnDynaCmd(1)", 0, "", "", &Vibration, 1},
    {"vibration.response_run", "振動応答解析実行(&R)", "BtnDynaCmd(2)", 0, "", "", &Vibration, 2},
    {"vibration.response_open", "既存振動応答データを開く(&P)", "BtnDynaCmd(3)", 0, "", "", &Vibration, 3},
    {"vibration.web", "製品情報はWEBへ(&W)", "", 0, "", "", &VibrationWeb},
    // Centre of gravity.
    {"cog.run", "重心計算実行(&G)", "", 0, "", "", &CentreOfGravity, 0},
    {"cog.show", "重心表示切替(&D)", "", 0, "", "", &CentreOfGravity, 1},
    // The picture's buttons without a key.
    {"animation.avi_file", "", "BtnGenAVI", 0, "", "", &AnimationFile},
    // The element page's check of floating and isolated nodes.
    {"check.elements", "", "BtnElemChk", 0, "", "", &ElemCheck},
    // The copy popup of the result grids and the picture's popup.
    {"results.copy", "コピー(&C)", "", 0, "", "", &ResultCopy},
    {"picture.copy_image", "イメージをコピー(&C)", "", 0, "", "", &PictureMenu, 0},
    {"picture.rotate", "回転(&R)", "", 0, "", "", &PictureMenu, 1},
    {"picture.back", "前画面(&B)", "", 0, "", "", &PictureMenu, 2},
    {"picture.fit", "全表示(&A)", "", 0, "", "", &PictureMenu, 3},
    {"group.set", "表示グループ設定(&G)", "", 0, "", "", &DisplayGroup, 0},
    {"group.on", "表示グループ有効(&Y)", "", 0, "", "", &DisplayGroup, 1},
    {"group.off", "表示グループ無効(&M)", "", 0, "", "", &DisplayGroup, 2},
    {"select.nodes_new", "複数節点選択新規(&N)", "", 0, "", "", &MultiSelect, 0},
    {"select.nodes_add", "複数節点選択追加(&S)", "", 0, "", "", &MultiSelect, 1},
    {"select.elements_new", "複数要素選択新規(&E)", "", 0, "", "", &MultiSelect, 3},
    {"select.elements_add", "複数要素選択追加(&T)", "", 0, "", "", &MultiSelect, 4},
};

// The spreadsheet paste buttons beside the tables, BtnCopyExcel(0..18), and
// the clipboard copy buttons BtnClipCopy(0..18 but 9): each element its own
// command, "copy_excel(3)" for BtnCopyExcel(3).
constexpr int kNoClipCopy = 9;

commands::Command Declared(Zenk3D12& window, std::string id, std::string caption, std::string button,
                           void (*run)(Zenk3D12&, int), int index) {
  commands::Command c;
  c.Id = std::move(id);
  c.Caption = std::move(caption);
  c.Button = std::move(button);
  c.Run = [&window, run, index] { run(window, index); };
  if (!c.Button.empty()) {
    // The button's state is the command's: a disabled button's command
    // does nothing by its menu entry or key either.
    c.Enabled = [&window, name = c.Button] {
      const QWidget* b = window.FindControl(name);
      return b != nullptr && b->isEnabled();
    };
  }
  return c;
}

}  // namespace

const commands::ShortCutScheme& FrameShortCutScheme() {
  static const commands::ShortCutScheme scheme = [] {
    std::vector<const FrameCommandRow*> keyed;
    for (const FrameCommandRow& row : kFrameCommands) {
      if (row.ShortCutNo != 0) keyed.push_back(&row);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const FrameCommandRow* a, const FrameCommandRow* b) { return a->ShortCutNo < b->ShortCutNo; });
    std::vector<commands::ShortCutCommand> list;
    for (const FrameCommandRow* row : keyed) {
      // The key file names the commands by position: 1, 2, ... without a gap.
      if (row->ShortCutNo != static_cast<int>(list.size()) + 1) throw std::logic_error("shortcut numbers with a gap");
      list.push_back({row->ShortCutName, row->DefaultKey});
    }
    commands::ShortCutFileFormat file;
    file.FileName = "Zn3D_ShortCutKey.csv";
    file.Title = "ゼンク構造解析12 ショートカットキー設定";
    file.Tag = "ZENK3D12";
    // The files of the two versions before are read as they stand.
    for (const char* version : {"12", "11", "10"}) {
      file.Accepted.emplace_back(std::string("ZENK3D") + version,
                                 std::string("ゼンク構造解析") + version + " ショートカットキー設定");
    }
    return commands::ShortCutScheme(std::move(list), std::move(file));
  }();
  return scheme;
}

commands::Registry FrameCommands(Zenk3D12& window) {
  commands::Registry registry;
  for (const FrameCommandRow& row : kFrameCommands) {
    commands::Command c = Declared(window, row.Id, row.Caption, row.Button, row.Run, row.Index);
    c.Checkable = row.Checkable;
    c.ShortCutNo = row.ShortCutNo;
    c.ShortCutName = row.ShortCutName;
    c.DefaultKey = row.DefaultKey;
    registry.Add(std::move(c));
  }
  for (int i = 0; i < kCopyExcelButtons; ++i) {
    registry.Add(Declared(window, platform::IndexedName("copy_excel", i), "", platform::IndexedName("BtnCopyExcel", i),
                          &CopyExcel, i));
    if (i == kNoClipCopy) continue;
    registry.Add(Declared(window, platform::IndexedName("clip_copy", i), "", platform::IndexedName("BtnClipCopy", i),
                          &ClipCopy, i));
  }
  return registry;
}

}  // namespace frame
