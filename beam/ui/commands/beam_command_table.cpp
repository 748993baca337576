#include "beam/ui/commands/beam_command_table.h"

#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "beam/shell/beam_commands.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/ui/results/result_page.h"
#include "beam/ui/main_window.h"

namespace beam {

namespace {

// Each handler calls the part that owns the behaviour; Index is the row's
// element of a control array.
void New(Bolk& w, int) { w.Files().BtnNew_Click(); }
void Open(Bolk& w, int) { w.Files().BtnRead_Click(); }
void Save(Bolk& w, int) { w.Files().BtnSave_Click(); }
void Clone(Bolk& w, int) { w.Undo().mnuClone_Click(); }
void End(Bolk& w, int) { w.Startup().MnuEnd_Click(); }
void UndoRedo(Bolk& w, int i) { w.Undo().BtnUndoRedo_Click(i); }
void Calculate(Bolk& w, int) { w.Calc().BtnClc_Click(); }
void Batch(Bolk& w, int) { w.Batch().MnuBatch_Click(); }
void BatchResult(Bolk& w, int i) { w.Input().Loads().BtnScrollPLoad_Click(i); }
void Step(Bolk& w, int i) { w.Calc().BtnStepClc_Click(i); }
void History(Bolk& w, int) { w.Undo().MnuDataRestore_Click(); }
void CalcSettingsMenu(Bolk& w, int) { w.Settings().MnuClcConfig_Click(); }
void CalcSettingsButton(Bolk& w, int) { w.Picture().BtnClcSet_Click(); }
void Options(Bolk& w, int) { w.Settings().MnuOptionConfig_Click(); }
void ShortCutKeys(Bolk& w, int) { w.Settings().MnuShortCutKeyConfig_Click(); }
void RecentDialog(Bolk& w, int) { w.Settings().MnuResentDspConfig_Click(); }
void NextAnimationKind(Bolk& w, int) { w.Picture().NextAnimationKind(); }
void ViewSwitch(Bolk& w, int i) { w.Picture().BtnView_Click(i); }
void ImageSettings(Bolk& w, int) { w.Picture().MnuImgConfig_Click(); }
void DrawingAid(Bolk& w, int) { w.Picture().MnuDrawConfig_Click(); }
void LayerSettings(Bolk& w, int) { w.Picture().MnuLayerConfig_Click(); }
void Animation(Bolk& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFilm(Bolk& w, int) { w.Picture().BtnGenAVI_Click(); }
void ZoomMode(Bolk& w, int) { w.Picture().BtnZMMode_Click(); }
// The view tools by key: the option chosen as a click chooses it.
void ViewTool(Bolk& w, int i) {
  w.Picture().OptImgMode[static_cast<std::size_t>(i)]->setChecked(true);
  w.Picture().OptImgMode_Click(i);
}
void PreviousView(Bolk& w, int) { w.Picture().BtnZMBak_Click(); }
void WholeView(Bolk& w, int) { w.Picture().BtnZMClr_Click(); }
void MomentDiagram(Bolk& w, int) { w.Picture().BtnDspMoment_Click(); }
void ShearDiagram(Bolk& w, int) { w.Picture().BtnDspForce_Click(); }
void DisplaySettings(Bolk& w, int) { w.Picture().BtnDspSet_Click(); }
void ViewMenuSwitch(Bolk& w, int i) { w.Picture().MnuViewSwitch_Click(i); }
void ViewMenuSections(Bolk& w, int i) { w.Picture().MnuViewVesDsp_Click(i); }
void PicturePopup(Bolk& w, int i) { w.Picture().mnuImgCmd_Click(i); }
void ResultCopy(Bolk& w, int) { w.Results().mnuResCopy_Click(); }
void CsvOut(Bolk& w, int) { w.Outputs().BtnCsvOut_Click(); }
void BmpOut(Bolk& w, int) { w.Outputs().BtnBmpOut_Click(); }
void DxfOut(Bolk& w, int) { w.Outputs().BtnDxfOut_Click(); }
void HtmlOut(Bolk& w, int) { w.Outputs().BtnHtmlOut_Click(); }
void CadOut(Bolk& w, int) { w.Outputs().BtnCadOut_Click(); }
void ClipOut(Bolk& w, int) { w.Outputs().BtnClipOut_Click(); }
void PrintOut(Bolk& w, int) { w.Reports().BtnPrintOut_Click(); }
void ExcelOut(Bolk& w, int) { w.Outputs().BtnExcelOut_Click(); }
void CopyExcel(Bolk& w, int i) { w.Outputs().BtnCopyExcel_Click(i); }
void TemplateEditor(Bolk& w, int) { w.Templates().MnuTmpConfig_Click(); }
void PreView(Bolk& w, int) { w.Reports().BtnPreView_Click(); }
void PdfOut(Bolk& w, int) { w.Reports().BtnPdfOut_Click(); }
void PrintConfig(Bolk& w, int) { w.Reports().BtnPrintConfig_Click(); }
void ConditionLetters(Bolk& w, int) { w.Settings().mnuHelpNodeConfig_Click(); }
void ResetWidths(Bolk& w, int) { w.Results().BtnColWid_Click(); }
void SaveWidths(Bolk& w, int i) { w.Results().BtnTplResColSave_Click(i); }
// The input pages' buttons.
void NodeCmd(Bolk& w, int i) { w.Input().Nodes().BtnNodeCmd_Click(i); }
void MassUnit(Bolk& w, int) { w.Input().Nodes().BtnMassTan_Click(); }
void ClipCopy(Bolk& w, int i) {
  switch (i) {
    case 0: w.Input().Nodes().BtnClipCopy_Click(); break;
    case 1: w.Input().Moves().BtnClipCopy_Click(); break;
    case 3: w.Input().Materials().BtnClipCopy_Click(); break;
    default: w.Input().Loads().BtnClipCopy_Click(); break;
  }
}
void ClipPaste(Bolk& w, int i) {
  switch (i) {
    case 0: w.Input().Nodes().BtnClipPaste_Click(); break;
    case 1: w.Input().Moves().BtnClipPaste_Click(); break;
    case 3: w.Input().Materials().BtnClipPaste_Click(); break;
    default: w.Input().Loads().BtnClipPaste_Click(); break;
  }
}
void SectionClear(Bolk& w, int) { w.Input().Materials().BtnZaiClr_Click(); }
void SectionChoose(Bolk& w, int) { w.Input().Materials().BtnZaiSele_Click(); }
void MaterialList(Bolk& w, int) { w.Input().Materials().BtnZaiItiran_Click(); }
void MaterialScroll(Bolk& w, int i) { w.Input().Materials().BtnScroll_Click(i); }
void MaterialHelp(Bolk& w, int) { w.Input().Materials().BtnHelp_Click(); }
void MaterialTemplates(Bolk& w, int i) { w.Input().Materials().BtnTplRead_Click(i); }
void ReloadGrades(Bolk& w, int) { w.Input().Materials().MnuZairyoConfig_Click(); }
void ReloadSections(Bolk& w, int) { w.Input().Materials().MnuVesnorConfig_Click(); }
void PatternScroll(Bolk& w, int i) { w.Input().Loads().BtnScrollPLoad_Click(i); }
void PatternTemplate(Bolk& w, int i) { w.Input().Loads().BtnTplRead_Click(i); }
void PatternCopy(Bolk& w, int i) { w.Input().Loads().BtnPLoadCopy_Click(i); }
void LoadClear(Bolk& w, int i) { w.Input().Loads().BtnLoadClr_Click(i); }
void TrapCmd(Bolk& w, int i) { w.Input().Loads().BtnLoadTDCmd_Click(i); }
void MoveCmd(Bolk& w, int i) { w.Input().Moves().BtnMvNodeCmd_Click(i); }
void MoveClear(Bolk& w, int) { w.Input().Moves().BtnMvNodeClr_Click(); }
void MoveMassUnit(Bolk& w, int) { w.Input().Moves().BtnMvMassTan_Click(); }
void Merge(Bolk& w, int) {
  w.Input().Moves().BtnMarge_Click();
  w.Results().BtnMarge->setEnabled(false);
}

// What the window gives a command: the caption of its menu entry ("" for
// none), the handler and its index.
struct CommandBinding {
  const char* Id;
  const char* Caption;
  void (*Run)(Bolk&, int);
  int Index = 0;
  bool Checkable = false;  // the menu entry carries a check mark
};

// The shortcut commands with their work (beam/shell declares them with
// their numbers, key names, default keys and buttons); every shortcut
// command has one.
constexpr CommandBinding kShortCutBindings[] = {
    {"file.new", "新規（現データの削除）(&N)", &New},
    {"file.open", "既存データを開く(&O)", &Open},
    {"file.save", "現データを保存(&S)", &Save},
    {"edit.undo", "", &UndoRedo, 0},
    {"edit.redo", "", &UndoRedo, 1},
    {"calc.run", "", &Calculate},
    {"calc.batch", "連続計算(&B)", &Batch},
    {"batch_result.previous", "", &BatchResult, 6},
    {"batch_result.next", "", &BatchResult, 7},
    {"calc.history", "計算履歴(&R)", &History},
    {"settings.calculation", "計算条件・単位設定(&T)", &CalcSettingsMenu},
    {"output.direct_print", "印刷(&P)", &PrintOut},
    {"output.bmp", "BMP形式(&B)", &BmpOut},
    {"output.csv", "CSV形式(&V)", &CsvOut},
    {"output.html", "HTML形式(&H)", &HtmlOut},
    {"output.dxf", "DXF形式(&D)", &DxfOut},
    {"output.cad", "CAD作図(&C)", &CadOut},
    {"output.clip_copy", "", &ClipOut},
    {"output.excel", "エクセル貼り付け(&X)", &ExcelOut},
    {"output.preview", "", &PreView},
    {"output.pdf", "PDF形式(&P)", &PdfOut},
    {"output.print_settings", "印刷設定(&P)", &PrintConfig},
    {"animation.next_kind", "", &NextAnimationKind},
    {"view_switch.node_numbers", "", &ViewSwitch, 0},
    {"view_switch.material_numbers", "", &ViewSwitch, 1},
    {"view_switch.load_image", "", &ViewSwitch, 2},
    {"view_switch.section_shape", "", &ViewSwitch, 3},
    {"view_switch.mass_points", "", &ViewSwitch, 4},
    {"view_switch.flags", "", &ViewSwitch, 5},
    {"view_switch.reactions", "", &ViewSwitch, 6},
    {"view_switch.deflection", "", &ViewSwitch, 7},
    {"view_switch.moments", "", &ViewSwitch, 8},
    {"view_switch.shear_forces", "", &ViewSwitch, 9},
    {"view_switch.marks", "", &ViewSwitch, 10},
    {"view_switch.clear_results", "", &ViewSwitch, 11},
    {"settings.image", "イメージ表示条件設定(&M)", &ImageSettings},
    {"animation.run_stop", "", &Animation},
    {"view.zoom_mode", "", &ZoomMode},
    {"view.move", "", &ViewTool, 0},
    {"view.zoom", "", &ViewTool, 1},
    {"view.back", "", &PreviousView},
    {"view.fit", "", &WholeView},
    {"step.forward", "", &Step, 1},
    {"step.back", "", &Step, 0},
};

// The commands of the menus and buttons alone.
struct OwnCommand {
  CommandBinding Binding;
  const char* Button;  // "" for none
};
constexpr OwnCommand kOwnCommands[] = {
    // File menu.
    {{"file.clone", "クローン起動(&C)", &Clone}, ""},
    {{"file.exit", "終了(&X)", &End}, ""},
    // The AVI file of the running animation.
    {{"animation.avi", "", &AnimationFilm}, "BtnGenAVI"},
    // The picture's buttons below it, its settings, the view menu and the
    // picture's popup.
    {{"view.moment_diagram", "", &MomentDiagram}, "BtnDspMoment"},
    {{"view.shear_diagram", "", &ShearDiagram}, "BtnDspForce"},
    {{"view.display_settings", "", &DisplaySettings}, "BtnDspSet"},
    {{"settings.drawing_aid", "作図補助設定(&D)", &DrawingAid}, ""},
    {{"settings.layers", "CAD・DXF出力設定(&L)", &LayerSettings}, ""},
    {{"view_menu.switch(0)", "節点番号(&N)", &ViewMenuSwitch, 0, true}, ""},
    {{"view_menu.switch(1)", "材料番号(&Z)", &ViewMenuSwitch, 1, true}, ""},
    {{"view_menu.switch(2)", "集中荷重・ﾓｰﾒﾝﾄ荷重ｲﾒｰｼﾞ(&L)", &ViewMenuSwitch, 2, true}, ""},
    {{"view_menu.switch(3)", "分布荷重イメージ(&D)", &ViewMenuSwitch, 3, true}, ""},
    {{"view_menu.switch(4)", "質量点(&S)", &ViewMenuSwitch, 4, true}, ""},
    {{"view_menu.switch(5)", "注目フラグ(&F)", &ViewMenuSwitch, 5, true}, ""},
    {{"view_menu.sections(0)", "非表示(&D)", &ViewMenuSections, 0, true}, ""},
    {{"view_menu.sections(1)", "自動縮尺(&A)", &ViewMenuSections, 1, true}, ""},
    {{"view_menu.sections(2)", "縮尺なし(&N)", &ViewMenuSections, 2, true}, ""},
    {{"picture.popup(0)", "イメージをコピー(&C)", &PicturePopup, 0}, ""},
    {{"picture.popup(1)", "前画面(&B)", &PicturePopup, 1}, ""},
    {{"picture.popup(2)", "全表示(&A)", &PicturePopup, 2}, ""},
    // Settings menu and the button beside the picture.
    {{"settings.calculation_button", "", &CalcSettingsButton}, "BtnClcSet"},
    {{"settings.options", "オプション設定(&S)", &Options}, ""},
    {{"settings.shortcut_keys", "ショートカットキー設定(&K)", &ShortCutKeys}, ""},
    {{"settings.recent_dialog", "最近使った．．．表示切替え(&R)", &RecentDialog}, ""},
    {{"settings.output_template", "出力テンプレート設定(&O)", &TemplateEditor}, ""},
    {{"config.reload_grades", "材質データ更新(&Z)", &ReloadGrades}, ""},
    {{"config.reload_sections", "断面データ更新(&D)", &ReloadSections}, ""},
    // The result page: back to the start of the steps, the column widths,
    // and the grid's popup.
    {{"step.start", "", &Step, 2}, "BtnStepClc(2)"},
    {{"result.reset_widths", "", &ResetWidths}, "BtnColWid"},
    {{"result.save_widths(0)", "", &SaveWidths, 0}, "BtnTplResColSave(0)"},
    {{"result.save_widths(1)", "", &SaveWidths, 1}, "BtnTplResColSave(1)"},
    {{"result.save_widths(2)", "", &SaveWidths, 2}, "BtnTplResColSave(2)"},
    {{"result.save_widths(3)", "", &SaveWidths, 3}, "BtnTplResColSave(3)"},
    {{"result.copy_rows", "選択行をコピー(&C)", &ResultCopy}, ""},
    {{"result.condition_letters", "節点条件記号解説(&H)", &ConditionLetters}, ""},
    // The node page.
    {{"node.add", "", &NodeCmd, 0}, "BtnNodeCmd(0)"},
    {{"node.insert", "", &NodeCmd, 1}, "BtnNodeCmd(1)"},
    {{"node.delete", "", &NodeCmd, 2}, "BtnNodeCmd(2)"},
    {{"node.update", "", &NodeCmd, 3}, "BtnNodeCmd(3)"},
    {{"node.mass_unit", "", &MassUnit}, "BtnMassTan"},
    {{"node.copy", "", &ClipCopy, 0}, "BtnClipCopy(0)"},
    {{"node.paste", "", &ClipPaste, 0}, "BtnClipPaste(0)"},
    // The material page.
    {{"material.clear_section", "", &SectionClear}, "BtnZaiClr"},
    {{"material.choose_section", "", &SectionChoose}, "BtnZaiSele"},
    {{"material.copy_names", "", &ClipCopy, 3}, "BtnClipCopy(3)"},
    {{"material.paste_names", "", &ClipPaste, 3}, "BtnClipPaste(3)"},
    {{"material.list_xlsx", "", &MaterialList}, "BtnZaiItiran"},
    {{"material.first", "", &MaterialScroll, 0}, "BtnScroll(0)"},
    {{"material.named_below", "", &MaterialScroll, 1}, "BtnScroll(1)"},
    {{"material.below", "", &MaterialScroll, 2}, "BtnScroll(2)"},
    {{"material.above", "", &MaterialScroll, 3}, "BtnScroll(3)"},
    {{"material.named_above", "", &MaterialScroll, 4}, "BtnScroll(4)"},
    {{"material.last", "", &MaterialScroll, 5}, "BtnScroll(5)"},
    {{"material.free_grade_help", "", &MaterialHelp}, "BtnHelp"},
    {{"material.name_colour_templates", "", &MaterialTemplates, 0}, "BtnTplRead(0)"},
    // The load page.
    {{"pattern.first", "", &PatternScroll, 0}, "BtnScrollPLoad(0)"},
    {{"pattern.named_below", "", &PatternScroll, 1}, "BtnScrollPLoad(1)"},
    {{"pattern.below", "", &PatternScroll, 2}, "BtnScrollPLoad(2)"},
    {{"pattern.above", "", &PatternScroll, 3}, "BtnScrollPLoad(3)"},
    {{"pattern.named_above", "", &PatternScroll, 4}, "BtnScrollPLoad(4)"},
    {{"pattern.last", "", &PatternScroll, 5}, "BtnScrollPLoad(5)"},
    {{"pattern.name_template", "", &PatternTemplate, 1}, "BtnTplRead(1)"},
    {{"pattern.combine", "", &PatternCopy, 0}, "BtnPLoadCopy(0)"},
    {{"pattern.serial_copy", "", &PatternCopy, 1}, "BtnPLoadCopy(1)"},
    {{"pattern.copy", "", &ClipCopy, 4}, "BtnClipCopy(4)"},
    {{"pattern.paste", "", &ClipPaste, 4}, "BtnClipPaste(4)"},
    {{"load.clear_point", "", &LoadClear, 0}, "BtnLoadClr(0)"},
    {{"load.clear_distributed", "", &LoadClear, 1}, "BtnLoadClr(1)"},
    {{"load.add_distributed", "", &TrapCmd, 0}, "BtnLoadTDCmd(0)"},
    {{"load.insert_distributed", "", &TrapCmd, 1}, "BtnLoadTDCmd(1)"},
    {{"load.delete_distributed", "", &TrapCmd, 2}, "BtnLoadTDCmd(2)"},
    // The moving-condition page.
    {{"move.add", "", &MoveCmd, 0}, "BtnMvNodeCmd(0)"},
    {{"move.insert", "", &MoveCmd, 1}, "BtnMvNodeCmd(1)"},
    {{"move.delete", "", &MoveCmd, 2}, "BtnMvNodeCmd(2)"},
    {{"move.update", "", &MoveCmd, 3}, "BtnMvNodeCmd(3)"},
    {{"move.clear", "", &MoveClear}, "BtnMvNodeClr"},
    {{"move.mass_unit", "", &MoveMassUnit}, "BtnMvMassTan"},
    {{"move.merge", "", &Merge}, "BtnMarge"},
    {{"move.copy", "", &ClipCopy, 1}, "BtnClipCopy(1)"},
    {{"move.paste", "", &ClipPaste, 1}, "BtnClipPaste(1)"},
    // The spreadsheet buttons beside the tables, BtnCopyExcel(0..4).
    {{"node.copy_excel", "", &CopyExcel, 0}, "BtnCopyExcel(0)"},
    {{"move.copy_excel", "", &CopyExcel, 1}, "BtnCopyExcel(1)"},
    {{"result.copy_excel", "", &CopyExcel, 2}, "BtnCopyExcel(2)"},
    {{"material.copy_excel", "", &CopyExcel, 3}, "BtnCopyExcel(3)"},
    {{"pattern.copy_excel", "", &CopyExcel, 4}, "BtnCopyExcel(4)"},
};

commands::Command Bound(Bolk& window, const CommandBinding& b, std::string button) {
  commands::Command c;
  c.Id = b.Id;
  c.Caption = b.Caption;
  c.Checkable = b.Checkable;
  c.Button = std::move(button);
  c.Run = [&window, run = b.Run, index = b.Index] { run(window, index); };
  if (!c.Button.empty()) {
    // The button's state is the command's: a disabled button's command
    // does nothing by its menu entry or key either.
    c.Enabled = [&window, name = c.Button] {
      const QWidget* control = window.FindControl(name);
      return control != nullptr && control->isEnabled();
    };
  }
  return c;
}

}  // namespace

commands::Registry BeamCommands(Bolk& window) {
  commands::Registry registry;
  for (const BeamCommandRow& row : BeamCommandRows()) {
    const CommandBinding* binding = nullptr;
    for (const CommandBinding& b : kShortCutBindings) {
      if (std::string_view(b.Id) == row.Id) binding = &b;
    }
    if (binding == nullptr) throw std::logic_error(std::string("no work for the shortcut command ") + row.Id);
    commands::Command c = Bound(window, *binding, row.Button);
    c.ShortCutNo = row.ShortCutNo;
    c.ShortCutName = row.ShortCutName;
    c.DefaultKey = row.DefaultKey;
    registry.Add(std::move(c));
  }
  for (const OwnCommand& own : kOwnCommands) registry.Add(Bound(window, own.Binding, own.Button));
  // Every binding names a declared shortcut command.
  for (const CommandBinding& b : kShortCutBindings) {
    if (registry.Find(b.Id) == nullptr || registry.Find(b.Id)->ShortCutNo == 0) {
      throw std::logic_error(std::string("no shortcut command ") + b.Id);
    }
  }
  return registry;
}

}  // namespace beam
