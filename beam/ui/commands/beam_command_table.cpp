#include "beam/ui/commands/beam_command_table.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_shortcut_file.h"
#include "common/ui/commands/command_actions.h"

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

using commands::Command;
using commands::Do;
using commands::Row;
namespace id = commands::id;

bool ButtonEnabled(const Bolk& w, const std::string& name) {
  const QWidget* control = w.FindControl(name);
  return control != nullptr && control->isEnabled();
}

// The shortcut commands first, in the order of their numbers, which the key
// file "Bolk_ShortCutKey.csv" keeps by position; then the commands of the
// menus and buttons alone. A command with a button is enabled while its
// button is.
std::vector<Command> BeamCommandRows(Bolk* w) {
  const auto shown = [w](std::int16_t BeamImgSettings::*on) {
    return commands::RuleOnWindow(w, [on](Bolk& b) { return b.Doc().Session.Settings.ImgSet.*on == 1; });
  };
  const auto sections = [w](int i) {
    return commands::RuleOnWindow(w, [i](Bolk& b) { return b.Doc().Session.Settings.ImgSet.OptVesDsp == i; });
  };
  constexpr bool kCheck = true;
  return {
      Row(id::FileNew, "新規（現データの削除）(&N)", "BtnNew", 1, "新規（現データの削除）", "Ctrl+N", Do(w, &New)),
      Row(id::FileOpen, "既存データを開く(&O)", "BtnRead", 2, "既存データを開く", "Ctrl+O", Do(w, &Open)),
      Row(id::FileSave, "現データを保存(&S)", "BtnSave", 3, "現データを保存", "Ctrl+S", Do(w, &Save)),
      Row(id::EditUndo, "", "BtnUndoRedo(0)", 4, "UNDO", "Ctrl+Z", Do(w, &UndoRedo, 0)),
      Row(id::EditRedo, "", "BtnUndoRedo(1)", 5, "REDO", "Ctrl+Y", Do(w, &UndoRedo, 1)),
      Row(id::OutputPrintSettings, "印刷設定(&P)", "BtnPrintConfig", 6, "印刷設定", "Ctrl+Shift+P", Do(w, &PrintConfig)),
      Row(id::OutputPreview, "", "BtnPreView", 7, "プレビュー", "Ctrl+P", Do(w, &PreView)),
      Row(id::CalcRun, "", "BtnClc", 8, "計算実行", "Ctrl+G", Do(w, &Calculate)),
      Row(id::CalcBatch, "連続計算(&B)", "", 9, "連続計算", "Ctrl+Shift+G", Do(w, &Batch)),
      Row(id::CalcHistory, "計算履歴(&R)", "", 10, "計算履歴", "Ctrl+H", Do(w, &History)),
      Row(id::OutputPrint, "印刷(&P)", "BtnPrintOut", 11, "出力：ダイレクト印刷", "Ctrl+Shift+D", Do(w, &PrintOut)),
      Row(id::OutputPdf, "PDF形式(&P)", "BtnPdfOut", 12, "出力：PDF形式", "Ctrl+F1", Do(w, &PdfOut)),
      Row(id::OutputBmp, "BMP形式(&B)", "BtnBmpOut", 13, "出力：BMP形式", "Ctrl+F2", Do(w, &BmpOut)),
      Row(id::OutputCsv, "CSV形式(&V)", "BtnCsvOut", 14, "出力：CSV形式", "Ctrl+F3", Do(w, &CsvOut)),
      Row(id::OutputHtml, "HTML形式(&H)", "BtnHtmlOut", 15, "出力：HTML形式", "Ctrl+F4", Do(w, &HtmlOut)),
      Row(id::OutputDxf, "DXF形式(&D)", "BtnDxfOut", 16, "出力：DXF形式", "Ctrl+F5", Do(w, &DxfOut)),
      Row(id::OutputCad, "CAD作図(&C)", "BtnCadOut", 17, "出力：CAD作図", "Ctrl+F6", Do(w, &CadOut)),
      // Each of the next two does what the key table calls it: the
      // spreadsheet output of "E&XL", and the copy to the clipboard, which
      // "&COPY" of the output bar runs too.
      Row(id::OutputExcel, "エクセル貼り付け(&X)", "BtnExcelOut", 18, "出力：エクセル貼り付け", "Ctrl+F7", Do(w, &ExcelOut)),
      Row(id::OutputClipCopy, "", "BtnClipOut", 19, "出力：クリップコピー", "Ctrl+F8", Do(w, &ClipOut)),
      Row(id::ViewSwitchNodeNumbers, "", "BtnView(0)", 20, "表示切替：節点番号", "F1", Do(w, &ViewSwitch, 0)),
      Row(id::ViewSwitchMaterialNumbers, "", "BtnView(1)", 21, "表示切替：材料番号", "F2", Do(w, &ViewSwitch, 1)),
      Row(id::ViewSwitchLoadImage, "", "BtnView(2)", 22, "表示切替：荷重イメージ", "F3", Do(w, &ViewSwitch, 2)),
      Row(id::ViewSwitchSectionShape, "", "BtnView(3)", 23, "表示切替：断面形状", "F4", Do(w, &ViewSwitch, 3)),
      Row(id::ViewSwitchMassPoints, "", "BtnView(4)", 24, "表示切替：質量点", "F5", Do(w, &ViewSwitch, 4)),
      Row(id::ViewSwitchFlags, "", "BtnView(5)", 25, "表示切替：注目フラグ", "F6", Do(w, &ViewSwitch, 5)),
      Row(id::ViewSwitchReactions, "", "BtnView(6)", 26, "表示切替：［Rf］支持点反力", "F7", Do(w, &ViewSwitch, 6)),
      Row("view_switch.deflection", "", "BtnView(7)", 27, "表示切替：［δ］たわみ", "F8", Do(w, &ViewSwitch, 7)),
      Row("view_switch.moments", "", "BtnView(8)", 28, "表示切替：［Bm］モーメント", "F9", Do(w, &ViewSwitch, 8)),
      Row("view_switch.shear_forces", "", "BtnView(9)", 29, "表示切替：［Sf］せん断力", "F10", Do(w, &ViewSwitch, 9)),
      Row(id::ViewSwitchMarks, "", "BtnView(10)", 30, "表示切替：［Mk］記号表示", "F11", Do(w, &ViewSwitch, 10)),
      Row(id::ViewSwitchClearResults, "", "BtnView(11)", 31, "表示切替：［Ac］結果表示クリア", "F12",
          Do(w, &ViewSwitch, 11)),
      Row(id::SettingsCalculation, "計算条件・単位設定(&T)", "", 32, "環境設定：計算条件・単位設定", "Shift+F1",
          Do(w, &CalcSettingsMenu)),
      Row(id::SettingsImage, "イメージ表示条件設定(&M)", "", 33, "環境設定：イメージ表示条件設定", "Shift+F2",
          Do(w, &ImageSettings)),
      // ComboAnimationType: item 0 to 1, 1 to 2, any other back to 0.
      Row(id::AnimationNextKind, "", "", 34, "アニメーション切替", "Ctrl+F11", Do(w, &NextAnimationKind)),
      Row(id::AnimationRunStop, "", "BtnAnimation", 35, "アニメーション実行／停止", "Ctrl+F12", Do(w, &Animation)),
      Row(id::BatchResultNext, "", "BtnScrollPLoad(7)", 36, "連続計算結果切替［>］", "Ctrl+→", Do(w, &BatchResult, 7)),
      Row(id::BatchResultPrevious, "", "BtnScrollPLoad(6)", 37, "連続計算結果切替［<］", "Ctrl+←", Do(w, &BatchResult, 6)),
      Row("step.forward", "", "BtnStepClc(1)", 38, "ステップ計算：＋ステップ", "Ctrl+＋", Do(w, &Step, 1)),
      Row("step.back", "", "BtnStepClc(0)", 39, "ステップ計算：－ステップ", "Ctrl+－", Do(w, &Step, 0)),
      Row(id::ViewZoomMode, "", "BtnZMMode", 40, "画面操作：拡縮モード", "Ctrl+Q", Do(w, &ZoomMode)),
      Row(id::ViewMove, "", "", 41, "画面操作：移動", "Ctrl+M", Do(w, &ViewTool, 0)),
      Row(id::ViewZoom, "", "", 42, "画面操作：拡縮", "Ctrl+W", Do(w, &ViewTool, 1)),
      Row(id::ViewBack, "", "BtnZMBak", 43, "画面操作：前画面", "Ctrl+B", Do(w, &PreviousView)),
      Row(id::ViewFit, "", "BtnZMClr", 44, "画面操作：全表示", "Ctrl+A", Do(w, &WholeView)),

      // File menu.
      Row(id::FileClone, "クローン起動(&C)", "", 0, "", "", Do(w, &Clone)),
      Row(id::FileExit, "終了(&X)", "", 0, "", "", Do(w, &End)),
      // The AVI file of the running animation.
      Row(id::AnimationAviFile, "", "BtnGenAVI", 0, "", "", Do(w, &AnimationFilm)),
      // The picture's buttons below it, its settings, the view menu with
      // the marks of the image settings, and the picture's popup.
      Row("view.moment_diagram", "", "BtnDspMoment", 0, "", "", Do(w, &MomentDiagram)),
      Row("view.shear_diagram", "", "BtnDspForce", 0, "", "", Do(w, &ShearDiagram)),
      Row(id::PictureImageSettings, "", "BtnDspSet", 0, "", "", Do(w, &DisplaySettings)),
      Row("settings.drawing_aid", "作図補助設定(&D)", "", 0, "", "", Do(w, &DrawingAid)),
      Row(id::SettingsLayers, "CAD・DXF出力設定(&L)", "", 0, "", "", Do(w, &LayerSettings)),
      Row(id::ViewMenuNodeNumbers, "節点番号(&N)", "", 0, "", "", Do(w, &ViewMenuSwitch, 0), {},
          shown(&BeamImgSettings::ChkNodeNo), kCheck),
      Row(id::ViewMenuMaterialNumbers, "材料番号(&Z)", "", 0, "", "", Do(w, &ViewMenuSwitch, 1), {},
          shown(&BeamImgSettings::ChkZaiNo), kCheck),
      Row(id::ViewMenuPointLoads, "集中荷重・ﾓｰﾒﾝﾄ荷重ｲﾒｰｼﾞ(&L)", "", 0, "", "", Do(w, &ViewMenuSwitch, 2), {},
          shown(&BeamImgSettings::ChkLoad), kCheck),
      Row(id::ViewMenuDistributedLoads, "分布荷重イメージ(&D)", "", 0, "", "", Do(w, &ViewMenuSwitch, 3), {},
          shown(&BeamImgSettings::ChkDistLoad), kCheck),
      Row(id::ViewMenuMassPoints, "質量点(&S)", "", 0, "", "", Do(w, &ViewMenuSwitch, 4), {},
          shown(&BeamImgSettings::ChkMass), kCheck),
      Row(id::ViewMenuFlags, "注目フラグ(&F)", "", 0, "", "", Do(w, &ViewMenuSwitch, 5), {},
          shown(&BeamImgSettings::ChkFlag), kCheck),
      Row(id::ViewMenuSectionShape[0], "非表示(&D)", "", 0, "", "", Do(w, &ViewMenuSections, 0), {}, sections(0), kCheck),
      Row(id::ViewMenuSectionShape[1], "自動縮尺(&A)", "", 0, "", "", Do(w, &ViewMenuSections, 1), {}, sections(1),
          kCheck),
      Row(id::ViewMenuSectionShape[2], "縮尺なし(&N)", "", 0, "", "", Do(w, &ViewMenuSections, 2), {}, sections(2),
          kCheck),
      Row(id::PictureCopyImage, "イメージをコピー(&C)", "", 0, "", "", Do(w, &PicturePopup, 0)),
      Row(id::PictureBack, "前画面(&B)", "", 0, "", "", Do(w, &PicturePopup, 1)),
      Row(id::PictureFit, "全表示(&A)", "", 0, "", "", Do(w, &PicturePopup, 2)),
      // Settings menu and the button beside the picture.
      Row(id::PictureCalculationSettings, "", "BtnClcSet", 0, "", "", Do(w, &CalcSettingsButton)),
      Row(id::SettingsOptions, "オプション設定(&S)", "", 0, "", "", Do(w, &Options)),
      Row(id::SettingsShortCutKeys, "ショートカットキー設定(&K)", "", 0, "", "", Do(w, &ShortCutKeys)),
      Row(id::SettingsRecentDialog, "最近使った．．．表示切替え(&R)", "", 0, "", "", Do(w, &RecentDialog)),
      Row(id::SettingsOutputTemplate, "出力テンプレート設定(&O)", "", 0, "", "", Do(w, &TemplateEditor)),
      Row(id::SettingsReloadGrades, "材質データ更新(&Z)", "", 0, "", "", Do(w, &ReloadGrades)),
      Row(id::SettingsReloadSections, "断面データ更新(&D)", "", 0, "", "", Do(w, &ReloadSections)),
      // The result page: back to the start of the steps, the column widths,
      // and the grid's popup.
      Row("step.start", "", "BtnStepClc(2)", 0, "", "", Do(w, &Step, 2)),
      Row(id::ResultResetWidths, "", "BtnColWid", 0, "", "", Do(w, &ResetWidths)),
      Row("result.save_widths(0)", "", "BtnTplResColSave(0)", 0, "", "", Do(w, &SaveWidths, 0)),
      Row("result.save_widths(1)", "", "BtnTplResColSave(1)", 0, "", "", Do(w, &SaveWidths, 1)),
      Row("result.save_widths(2)", "", "BtnTplResColSave(2)", 0, "", "", Do(w, &SaveWidths, 2)),
      Row("result.save_widths(3)", "", "BtnTplResColSave(3)", 0, "", "", Do(w, &SaveWidths, 3)),
      Row(id::ResultCopy, "選択行をコピー(&C)", "", 0, "", "", Do(w, &ResultCopy)),
      Row("result.condition_letters", "節点条件記号解説(&H)", "", 0, "", "", Do(w, &ConditionLetters)),
      // The node page.
      Row("node.add", "", "BtnNodeCmd(0)", 0, "", "", Do(w, &NodeCmd, 0)),
      Row("node.insert", "", "BtnNodeCmd(1)", 0, "", "", Do(w, &NodeCmd, 1)),
      Row("node.delete", "", "BtnNodeCmd(2)", 0, "", "", Do(w, &NodeCmd, 2)),
      Row("node.update", "", "BtnNodeCmd(3)", 0, "", "", Do(w, &NodeCmd, 3)),
      Row("node.mass_unit", "", "BtnMassTan", 0, "", "", Do(w, &MassUnit)),
      Row("node.copy", "", "BtnClipCopy(0)", 0, "", "", Do(w, &ClipCopy, 0)),
      Row("node.paste", "", "BtnClipPaste(0)", 0, "", "", Do(w, &ClipPaste, 0)),
      // The material page.
      Row("material.clear_section", "", "BtnZaiClr", 0, "", "", Do(w, &SectionClear)),
      Row("material.choose_section", "", "BtnZaiSele", 0, "", "", Do(w, &SectionChoose)),
      Row("material.copy_names", "", "BtnClipCopy(3)", 0, "", "", Do(w, &ClipCopy, 3)),
      Row("material.paste_names", "", "BtnClipPaste(3)", 0, "", "", Do(w, &ClipPaste, 3)),
      Row("material.list_xlsx", "", "BtnZaiItiran", 0, "", "", Do(w, &MaterialList)),
      Row("material.first", "", "BtnScroll(0)", 0, "", "", Do(w, &MaterialScroll, 0)),
      Row("material.named_below", "", "BtnScroll(1)", 0, "", "", Do(w, &MaterialScroll, 1)),
      Row("material.below", "", "BtnScroll(2)", 0, "", "", Do(w, &MaterialScroll, 2)),
      Row("material.above", "", "BtnScroll(3)", 0, "", "", Do(w, &MaterialScroll, 3)),
      Row("material.named_above", "", "BtnScroll(4)", 0, "", "", Do(w, &MaterialScroll, 4)),
      Row("material.last", "", "BtnScroll(5)", 0, "", "", Do(w, &MaterialScroll, 5)),
      Row("material.free_grade_help", "", "BtnHelp", 0, "", "", Do(w, &MaterialHelp)),
      Row("material.name_colour_templates", "", "BtnTplRead(0)", 0, "", "", Do(w, &MaterialTemplates, 0)),
      // The load page.
      Row("pattern.first", "", "BtnScrollPLoad(0)", 0, "", "", Do(w, &PatternScroll, 0)),
      Row("pattern.named_below", "", "BtnScrollPLoad(1)", 0, "", "", Do(w, &PatternScroll, 1)),
      Row("pattern.below", "", "BtnScrollPLoad(2)", 0, "", "", Do(w, &PatternScroll, 2)),
      Row("pattern.above", "", "BtnScrollPLoad(3)", 0, "", "", Do(w, &PatternScroll, 3)),
      Row("pattern.named_above", "", "BtnScrollPLoad(4)", 0, "", "", Do(w, &PatternScroll, 4)),
      Row("pattern.last", "", "BtnScrollPLoad(5)", 0, "", "", Do(w, &PatternScroll, 5)),
      Row("pattern.name_template", "", "BtnTplRead(1)", 0, "", "", Do(w, &PatternTemplate, 1)),
      Row("pattern.combine", "", "BtnPLoadCopy(0)", 0, "", "", Do(w, &PatternCopy, 0)),
      Row("pattern.serial_copy", "", "BtnPLoadCopy(1)", 0, "", "", Do(w, &PatternCopy, 1)),
      Row("pattern.copy", "", "BtnClipCopy(4)", 0, "", "", Do(w, &ClipCopy, 4)),
      Row("pattern.paste", "", "BtnClipPaste(4)", 0, "", "", Do(w, &ClipPaste, 4)),
      Row("load.clear_point", "", "BtnLoadClr(0)", 0, "", "", Do(w, &LoadClear, 0)),
      Row("load.clear_distributed", "", "BtnLoadClr(1)", 0, "", "", Do(w, &LoadClear, 1)),
      Row("load.add_distributed", "", "BtnLoadTDCmd(0)", 0, "", "", Do(w, &TrapCmd, 0)),
      Row("load.insert_distributed", "", "BtnLoadTDCmd(1)", 0, "", "", Do(w, &TrapCmd, 1)),
      Row("load.delete_distributed", "", "BtnLoadTDCmd(2)", 0, "", "", Do(w, &TrapCmd, 2)),
      // The moving-condition page.
      Row("move.add", "", "BtnMvNodeCmd(0)", 0, "", "", Do(w, &MoveCmd, 0)),
      Row("move.insert", "", "BtnMvNodeCmd(1)", 0, "", "", Do(w, &MoveCmd, 1)),
      Row("move.delete", "", "BtnMvNodeCmd(2)", 0, "", "", Do(w, &MoveCmd, 2)),
      Row("move.update", "", "BtnMvNodeCmd(3)", 0, "", "", Do(w, &MoveCmd, 3)),
      Row("move.clear", "", "BtnMvNodeClr", 0, "", "", Do(w, &MoveClear)),
      Row("move.mass_unit", "", "BtnMvMassTan", 0, "", "", Do(w, &MoveMassUnit)),
      Row("move.merge", "", "BtnMarge", 0, "", "", Do(w, &Merge)),
      Row("move.copy", "", "BtnClipCopy(1)", 0, "", "", Do(w, &ClipCopy, 1)),
      Row("move.paste", "", "BtnClipPaste(1)", 0, "", "", Do(w, &ClipPaste, 1)),
      // The spreadsheet buttons beside the tables, BtnCopyExcel(0..4).
      Row("node.copy_excel", "", "BtnCopyExcel(0)", 0, "", "", Do(w, &CopyExcel, 0)),
      Row("move.copy_excel", "", "BtnCopyExcel(1)", 0, "", "", Do(w, &CopyExcel, 1)),
      Row("result.copy_excel", "", "BtnCopyExcel(2)", 0, "", "", Do(w, &CopyExcel, 2)),
      Row("material.copy_excel", "", "BtnCopyExcel(3)", 0, "", "", Do(w, &CopyExcel, 3)),
      Row("pattern.copy_excel", "", "BtnCopyExcel(4)", 0, "", "", Do(w, &CopyExcel, 4)),
  };
}

}  // namespace

const commands::ShortCutScheme& BeamShortCutScheme() {
  static const commands::ShortCutScheme scheme(BeamCommands(nullptr).ShortCutCommands(), BeamShortCutFile());
  return scheme;
}

commands::Registry BeamCommands(Bolk* window) {
  commands::Registry registry;
  for (Command c : BeamCommandRows(window)) {
    if (!c.Button.empty() && !c.Enabled) {
      c.Enabled = commands::RuleOnWindow(window, [name = c.Button](Bolk& w) { return ButtonEnabled(w, name); });
    }
    registry.Add(std::move(c));
  }
  commands::CatchCommandFailures(registry, kBeamExecutableName);
  return registry;
}

}  // namespace beam
