#include "frame/ui/commands/frame_command_table.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <utility>
#include <vector>

#include "frame/ui/main_window.h"
#include "frame/view/view_navigation.h"
#include "platform/qt/form_events.h"

namespace frame {

namespace {

using platform::Press;

// A command of a button does what a click on the button does: the button's
// click handler is the one implementation, and a disabled button does
// nothing.
template <QPushButton* CommandBar::*B>
void Button(Zenk3D12& w) {
  Press(w.Bar().*B);
}
template <int I>
void UndoRedo(Zenk3D12& w) {
  Press(w.Bar().BtnUndoRedo[I]);
}
template <int I>
void Output(Zenk3D12& w) {
  Press(w.Bar().BtnOutPut[I]);
}
template <QPushButton* PicturePane::*B>
void PictureButton(Zenk3D12& w) {
  Press(w.Picture().*B);
}
template <int I>
void ViewSwitch(Zenk3D12& w) {
  Press(w.Picture().BtnView[I]);
}
template <int I>
void ScrollPattern(Zenk3D12& w) {
  Press(w.Picture().BtnScrollPLoad[I]);
}
template <int I>
void ZoomCommand(Zenk3D12& w) {
  Press(w.Picture().BtnZMCmd[I]);
}
template <int I>
void ImageMode(Zenk3D12& w) {
  w.Picture().OptImgMode[I]->setChecked(true);
}
// A view preset marks its own entry of the preset menu only.
template <int I>
void ViewPreset(Zenk3D12& w) {
  for (int p = 0; p < kViewPresetCount; ++p) w.Menus().MarkViewPreset(p, p == I);
  w.Picture().MnuSitenPreset_Click(I);
}
template <int I>
void DimensionTool(Zenk3D12& w) {
  w.Picture().ViewMenu_Click(ViewMenuKind::Dim, I);
}
void BatchCalculation(Zenk3D12& w) { w.Calc().MnuBatchClc_Click(); }
void CalculationHistory(Zenk3D12& w) { w.Files().MnuDataRestore_Click(); }
// The next kind of animation, after the last the first.
void NextAnimationKind(Zenk3D12& w) {
  QComboBox* kinds = w.Picture().ComboAnimationType;
  const int next = kinds->currentIndex();
  kinds->setCurrentIndex(next >= 0 && next < 4 ? next + 1 : 0);
}

struct FrameCommandRow {
  const char* Id;
  int ShortCutNo;
  const char* ShortCutName;
  const char* DefaultKey;
  void (*Run)(Zenk3D12&);
};

// In the order of their numbers, which the key file keeps by position.
constexpr FrameCommandRow kFrameCommands[] = {
    {"file.new", 1, "新規（現データの削除）", "Ctrl+N", &Button<&CommandBar::BtnNew>},
    {"file.open", 2, "既存データを開く", "Ctrl+O", &Button<&CommandBar::BtnRead>},
    {"file.save", 3, "現データを保存", "Ctrl+S", &Button<&CommandBar::BtnSave>},
    {"file.dxf_import", 4, "DXFデータの取込", "Ctrl+Shift+O", &Button<&CommandBar::BtnDXFIN>},
    {"edit.undo", 5, "UNDO", "Ctrl+Z", &UndoRedo<0>},
    {"edit.redo", 6, "REDO", "Ctrl+Y", &UndoRedo<1>},
    {"output.print_settings", 7, "印刷設定", "Ctrl+Shift+P", &Button<&CommandBar::BtnPrintConfig>},
    {"output.preview", 8, "プレビュー", "Ctrl+P", &Button<&CommandBar::BtnPreView>},
    {"calc.run", 9, "計算実行", "Ctrl+G", &Button<&CommandBar::BtnClc>},
    {"calc.batch", 10, "連続計算", "Ctrl+Shift+G", &BatchCalculation},
    {"calc.history", 11, "計算履歴", "Ctrl+H", &CalculationHistory},
    {"output.direct_print", 12, "出力：ダイレクト印刷", "Ctrl+Shift+D", &Output<0>},
    {"output.pdf", 13, "出力:PDF形式", "Ctrl+F1", &Output<1>},
    {"output.bmp", 14, "出力:BMP形式", "Ctrl+F2", &Output<2>},
    {"output.csv", 15, "出力:CSV形式", "Ctrl+F3", &Output<3>},
    {"output.html", 16, "出力:HTML形式", "Ctrl+F4", &Output<4>},
    {"output.dxf", 17, "出力:DXF形式", "Ctrl+F5", &Output<5>},
    {"output.cad", 18, "出力:CAD作図", "Ctrl+F6", &Output<6>},
    // The key named for the spreadsheet paste presses "E&XL" (BtnOutPut(8)),
    // the one named for the clip copy "&COPY" (BtnOutPut(7)): each does what
    // the key table calls it.
    {"output.excel", 19, "出力:エクセル貼り付け", "Ctrl+F7", &Output<8>},
    {"output.clip_copy", 20, "出力:クリップコピー", "Ctrl+F8", &Output<7>},
    {"view_switch.node_numbers", 21, "表示切替：節点番号", "F1", &ViewSwitch<0>},
    {"view_switch.element_numbers", 22, "表示切替：要素番号", "F2", &ViewSwitch<1>},
    {"view_switch.material_numbers", 23, "表示切替：材料番号", "F3", &ViewSwitch<2>},
    {"view_switch.load_image", 24, "表示切替：荷重イメージ", "F4", &ViewSwitch<3>},
    {"view_switch.global_axes", 25, "表示切替：全体座標", "F5", &ViewSwitch<4>},
    {"view_switch.member_axes", 26, "表示切替：部材座標", "F6", &ViewSwitch<5>},
    {"view_switch.section_shape", 27, "表示切替：断面形状", "F7", &ViewSwitch<6>},
    {"view_switch.mass_points", 28, "表示切替：質量点", "F8", &ViewSwitch<7>},
    {"view_switch.flags", 29, "表示切替：注目フラグ", "F9", &ViewSwitch<8>},
    {"view_switch.dimensions", 30, "表示切替：寸法線", "F10", &ViewSwitch<9>},
    {"view_switch.reactions", 31, "表示切替：［Rf］支持点反力", "Shift+F3", &ViewSwitch<10>},
    {"view_switch.reaction_moments", 32, "表示切替：［Rm］支持点反モーメント", "Shift+F4", &ViewSwitch<11>},
    {"view_switch.displacements", 33, "表示切替：［δ］変位", "Shift+F5", &ViewSwitch<12>},
    {"view_switch.axial_forces", 34, "表示切替：［Fx］軸力", "Shift+F6", &ViewSwitch<13>},
    {"view_switch.my_diagram", 35, "表示切替：［My］部材Ｙ軸モーメント線図", "Shift+F7", &ViewSwitch<14>},
    {"view_switch.mz_diagram", 36, "表示切替：［Mz］部材Ｚ軸モーメント線図", "Shift+F8", &ViewSwitch<15>},
    {"view_switch.sy_diagram", 37, "表示切替：［Sy］部材Ｙ軸せん断力線図", "Shift+F9", &ViewSwitch<16>},
    {"view_switch.sz_diagram", 38, "表示切替：［Sz］部材Ｚ軸せん断力線図", "Shift+F10", &ViewSwitch<17>},
    {"view_switch.marks", 39, "表示切替：［Mk］記号表示", "Shift+F11", &ViewSwitch<18>},
    {"view_switch.clear_results", 40, "表示切替：［Ac］結果表示クリア", "Shift+F12", &ViewSwitch<19>},
    {"settings.calculation", 41, "環境設定：計算条件・単位設定", "Shift+F1", &PictureButton<&PicturePane::BtnClcSet>},
    {"settings.image", 42, "環境設定：イメージ表示条件設定", "Shift+F2", &PictureButton<&PicturePane::BtnDspSet>},
    {"animation.next_kind", 43, "アニメーション切替", "Ctrl+F11", &NextAnimationKind},
    {"animation.run_stop", 44, "アニメーション実行／停止", "Ctrl+F12", &PictureButton<&PicturePane::BtnAnimation>},
    {"batch_result.next", 45, "連続計算結果切替［>］", "Ctrl+→", &ScrollPattern<7>},
    {"batch_result.previous", 46, "連続計算結果切替［<］", "Ctrl+←", &ScrollPattern<6>},
    {"view_preset.next", 47, "視点プリセット：順送り", "Ctrl+↓", &ViewSwitch<30>},
    {"view_preset.iso", 48, "視点プリセット：アイソメ", "Ctrl+5", &ViewPreset<0>},
    {"view_preset.reverse_iso", 49, "視点プリセット：逆アイソメ", "Ctrl+0", &ViewPreset<1>},
    {"view_preset.front", 50, "視点プリセット：正面", "Ctrl+2", &ViewPreset<2>},
    {"view_preset.right", 51, "視点プリセット：右側面", "Ctrl+6", &ViewPreset<3>},
    {"view_preset.left", 52, "視点プリセット：左側面", "Ctrl+4", &ViewPreset<4>},
    {"view_preset.top", 53, "視点プリセット：上面", "Ctrl+8", &ViewPreset<5>},
    {"view_preset.iso20", 54, "視点プリセット：20ﾟアイソメ", "Ctrl+3", &ViewPreset<6>},
    {"view_preset.reverse_iso20", 55, "視点プリセット：逆20ﾟアイソメ", "Ctrl+1", &ViewPreset<7>},
    {"view_preset.iso40", 56, "視点プリセット：40ﾟアイソメ", "Ctrl+9", &ViewPreset<8>},
    {"view_preset.reverse_iso40", 57, "視点プリセット：逆40ﾟアイソメ", "Ctrl+7", &ViewPreset<9>},
    {"view_preset.iso40_20", 58, "視点プリセット：40-20アイソメ", "Ctrl+＋", &ViewPreset<10>},
    {"view_preset.iso20_40", 59, "視点プリセット：20-40アイソメ", "Ctrl+－", &ViewPreset<11>},
    {"view_preset.previous", 60, "視点プリセット：逆順送り", "Ctrl+↑", &ViewSwitch<31>},
    {"view.zoom_mode", 61, "画面操作：拡縮モード", "Ctrl+Q", &ZoomCommand<1>},
    {"view.move", 62, "画面操作：移動", "Ctrl+M", &ImageMode<0>},
    {"view.zoom", 63, "画面操作：拡縮", "Ctrl+W", &ImageMode<1>},
    {"view.rotate", 64, "画面操作：回転", "Ctrl+R", &ImageMode<2>},
    {"view.back", 65, "画面操作：前画面", "Ctrl+B", &ZoomCommand<0>},
    {"view.fit", 66, "画面操作：全表示", "Ctrl+A", &ZoomCommand<2>},
    {"dimension.length", 67, "寸法線：長さ寸法記入", "Alt+F7", &DimensionTool<0>},
    {"dimension.parallel", 68, "寸法線：平行寸法記入", "Alt+F8", &DimensionTool<1>},
    {"dimension.delete_one", 69, "寸法線：寸法線個別削除", "Alt+F9", &DimensionTool<3>},
    {"dimension.delete_all", 70, "寸法線：寸法線全削除", "Alt+F10", &DimensionTool<4>},
    {"dimension.undo", 71, "寸法線：寸法線を元に戻す", "Alt+F11", &DimensionTool<5>},
    {"dimension.redo", 72, "寸法線：やり直し", "Alt+F12", &DimensionTool<6>},
};

}  // namespace

const commands::ShortCutScheme& FrameShortCutScheme() {
  static const commands::ShortCutScheme scheme = [] {
    std::vector<commands::ShortCutCommand> list;
    for (const FrameCommandRow& row : kFrameCommands) list.push_back({row.ShortCutName, row.DefaultKey});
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
    commands::Command c;
    c.Id = row.Id;
    c.ShortCutNo = row.ShortCutNo;
    c.ShortCutName = row.ShortCutName;
    c.DefaultKey = row.DefaultKey;
    c.Run = [&window, run = row.Run] { run(window); };
    registry.Add(std::move(c));
  }
  return registry;
}

}  // namespace frame
