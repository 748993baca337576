/*
 * Holds the beam window's key commands in one static table and derives two things from it: the
 * shortcut scheme, which pairs each name with its default key and describes the key file, and the
 * registry, which joins each row to the window's handler. Both walk BeamCommandRows from top to
 * bottom, so a row added there reaches the key table and the registry together. The table and the
 * scheme are built on first use and shared after that, while each call of BeamCommands builds a
 * new registry.
 */
#include "beam/shell/beam_commands.h"

#include <utility>

namespace beam {

// The scheme is given no ShortCutNo, only the rows in sequence, so a row's place must agree with
// its number: file.new is 1 and comes first, view.fit is 44 and comes last. The Id is what
// BeamCommands hands to the window to find a handler, so renaming one means renaming it there as
// well.
const std::vector<BeamCommandRow>& BeamCommandRows() {
  static const std::vector<BeamCommandRow> rows = {
      {"file.new", 1, "新規（現データの削除）", "Ctrl+N", "BtnNew"},
      {"file.open", 2, "既存データを開く", "Ctrl+O", "BtnRead"},
      {"file.save", 3, "現データを保存", "Ctrl+S", "BtnSave"},
      {"edit.undo", 4, "UNDO", "Ctrl+Z", "BtnUndoRedo(0)"},
      {"edit.redo", 5, "REDO", "Ctrl+Y", "BtnUndoRedo(1)"},
      {"output.print_settings", 6, "印刷設定", "Ctrl+Shift+P", "BtnPrintConfig"},
      {"output.preview", 7, "プレビュー", "Ctrl+P", "BtnPreView"},
      {"calc.run", 8, "計算実行", "Ctrl+G", "BtnClc"},
      {"calc.batch", 9, "連続計算", "Ctrl+Shift+G", ""},  // MnuBatch_Click
      {"calc.history", 10, "計算履歴", "Ctrl+H", ""},  // MnuDataRestore_Click
      {"output.direct_print", 11, "出力：ダイレクト印刷", "Ctrl+Shift+D", "BtnPrintOut"},
      {"output.pdf", 12, "出力：PDF形式", "Ctrl+F1", "BtnPdfOut"},
      {"output.bmp", 13, "出力：BMP形式", "Ctrl+F2", "BtnBmpOut"},
      {"output.csv", 14, "出力：CSV形式", "Ctrl+F3", "BtnCsvOut"},
      {"output.html", 15, "出力：HTML形式", "Ctrl+F4", "BtnHtmlOut"},
      {"output.dxf", 16, "出力：DXF形式", "Ctrl+F5", "BtnDxfOut"},
      {"output.cad", 17, "出力：CAD作図", "Ctrl+F6", "BtnCadOut"},
      // Each of the next two does what the key table calls it: the
      // spreadsheet output of "E&XL", and the copy to the clipboard, which
      // "&COPY" of the output bar runs too.
      {"output.excel", 18, "出力：エクセル貼り付け", "Ctrl+F7", "BtnExcelOut"},
      {"output.clip_copy", 19, "出力：クリップコピー", "Ctrl+F8", "BtnClipOut"},
      {"view_switch.node_numbers", 20, "表示切替：節点番号", "F1", "BtnView(0)"},  // "節"
      {"view_switch.material_numbers", 21, "表示切替：材料番号", "F2", "BtnView(1)"},  // "材"
      {"view_switch.load_image", 22, "表示切替：荷重イメージ", "F3", "BtnView(2)"},  // "荷"
      {"view_switch.section_shape", 23, "表示切替：断面形状", "F4", "BtnView(3)"},  // "断"
      {"view_switch.mass_points", 24, "表示切替：質量点", "F5", "BtnView(4)"},  // "質"
      {"view_switch.flags", 25, "表示切替：注目フラグ", "F6", "BtnView(5)"},  // "注"
      {"view_switch.reactions", 26, "表示切替：［Rf］支持点反力", "F7", "BtnView(6)"},  // "Rf"
      {"view_switch.deflection", 27, "表示切替：［δ］たわみ", "F8", "BtnView(7)"},  // "δ"
      {"view_switch.moments", 28, "表示切替：［Bm］モーメント", "F9", "BtnView(8)"},  // "Bm"
      {"view_switch.shear_forces", 29, "表示切替：［Sf］せん断力", "F10", "BtnView(9)"},  // "Sf"
      {"view_switch.marks", 30, "表示切替：［Mk］記号表示", "F11", "BtnView(10)"},  // "Mk"
      {"view_switch.clear_results", 31, "表示切替：［Ac］結果表示クリア", "F12", "BtnView(11)"},  // "Ac"
      {"settings.calculation", 32, "環境設定：計算条件・単位設定", "Shift+F1", ""},  // MnuClcConfig_Click
      {"settings.image", 33, "環境設定：イメージ表示条件設定", "Shift+F2", ""},  // MnuImgConfig_Click
      // ComboAnimationType: item 0 to 1, 1 to 2, any other back to 0.
      {"animation.next_kind", 34, "アニメーション切替", "Ctrl+F11", ""},
      {"animation.run_stop", 35, "アニメーション実行／停止", "Ctrl+F12", "BtnAnimation"},
      {"batch_result.next", 36, "連続計算結果切替［>］", "Ctrl+→", "BtnScrollPLoad(7)"},
      {"batch_result.previous", 37, "連続計算結果切替［<］", "Ctrl+←", "BtnScrollPLoad(6)"},
      {"step.forward", 38, "ステップ計算：＋ステップ", "Ctrl+＋", "BtnStepClc(1)"},
      {"step.back", 39, "ステップ計算：－ステップ", "Ctrl+－", "BtnStepClc(0)"},
      {"view.zoom_mode", 40, "画面操作：拡縮モード", "Ctrl+Q", "BtnZMMode"},
      {"view.move", 41, "画面操作：移動", "Ctrl+M", ""},  // OptImgMode(0)
      {"view.zoom", 42, "画面操作：拡縮", "Ctrl+W", ""},  // OptImgMode(1)
      {"view.back", 43, "画面操作：前画面", "Ctrl+B", "BtnZMBak"},
      {"view.fit", 44, "画面操作：全表示", "Ctrl+A", "BtnZMClr"},
  };
  return rows;
}

const commands::ShortCutScheme& BeamShortCutScheme() {
  // The initializer runs once, at the first call, and callers share the one object by reference.
  static const commands::ShortCutScheme scheme = [] {
    std::vector<commands::ShortCutCommand> list;
    for (const BeamCommandRow& row : BeamCommandRows()) list.push_back({row.ShortCutName, row.DefaultKey});
    commands::ShortCutFileFormat file;
    file.FileName = "Bolk_ShortCutKey.csv";
    file.Title = "ゼンク構造解析12 ショートカットキー設定";
    file.Tag = "BOLK12";
    // Each pass adds a tag and the title that belongs to it: "11" gives BOLK11 with "ゼンク構造解析11
    // ショートカットキー設定". The "12" entry repeats the Title and Tag set above, so the current form is in
    // the accepted list too.
    for (const char* version : {"12", "11", "10"}) {
      file.Accepted.emplace_back(std::string("BOLK") + version,
                                 std::string("ゼンク構造解析") + version + " ショートカットキー設定");
    }
    return commands::ShortCutScheme(std::move(list), std::move(file));
  }();
  return scheme;
}

commands::Registry BeamCommands(const BeamCommandHandlers& handlerFor) {
  commands::Registry registry;
  for (const BeamCommandRow& row : BeamCommandRows()) {
    commands::Command c;
    c.Id = row.Id;
    c.ShortCutNo = row.ShortCutNo;
    c.ShortCutName = row.ShortCutName;
    c.DefaultKey = row.DefaultKey;
    c.Button = row.Button;
    // handlerFor is tested first because calling an empty std::function throws. The handler is
    // fetched once, here, so the registry keeps what the window returned at this moment.
    std::function<void()> handler = handlerFor ? handlerFor(row.Id) : std::function<void()>();
    // Run is callable for each row: an empty handler is replaced by a function that does nothing,
    // so running an unhandled command has no effect instead of throwing.
    c.Run = handler ? std::move(handler) : [] {};
    registry.Add(std::move(c));
  }
  return registry;
}

}  // namespace beam
