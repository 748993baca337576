/*
 * Builds the command registry that the beam window's menus, buttons and shortcut keys share. Small
 * handlers forward each command to the part of the window that owns its behaviour, and
 * BeamCommandRows ties them to identifiers, captions, button names, shortcut numbers and default
 * keys. BeamCommands turns the rows into a registry, linking each to its button and adding the
 * handling of failures. BeamShortCutScheme builds a registry without a window, just to take the
 * shortcut commands from it, and joins them with the key file.
 */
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
// Handlers share one signature so that Do can bind them all alike. Where the int has no name, the
// row passes no index and the handler ignores it.
void Open(Bolk& w, int) { w.Files().BtnRead_Click(); }
void Save(Bolk& w, int) { w.Files().BtnSave_Click(); }
// Cloning is served by the undo part, not by the file part that serves the neighbouring entries of
// the file menu.
void Clone(Bolk& w, int) { w.Undo().mnuClone_Click(); }
// New, clone and exit are the three rows of kind EndsWork; a further command that gives up the
// current data belongs to the same kind.
void End(Bolk& w, int) { w.Startup().MnuEnd_Click(); }
// Index 0 undoes and 1 redoes, matching the elements BtnUndoRedo(0) and BtnUndoRedo(1) named in
// the rows.
void UndoRedo(Bolk& w, int i) { w.Undo().BtnUndoRedo_Click(i); }
// The continuous calculation calls the same BtnClc_Click for every pattern, so a change to that
// method acts on single and batch runs alike.
void Calculate(Bolk& w, int) { w.Calc().BtnClc_Click(); }
// The row has a caption and a shortcut but no button, so no button's state governs when it can be
// used.
void Batch(Bolk& w, int) { w.Batch().MnuBatch_Click(); }
// Uses the same click method as PatternScroll, with the two indices that one leaves out: 7 goes to
// the next batch result and 6 to the previous. The order is easy to turn round, since the higher
// index comes first in the key table.
void BatchResult(Bolk& w, int i) { w.Input().Loads().BtnScrollPLoad_Click(i); }
// Index 1 steps forward, 0 steps back and 2 returns to the start. The first two have shortcut
// numbers 38 and 39; the return to the start has a button alone.
void Step(Bolk& w, int i) { w.Calc().BtnStepClc_Click(i); }
// Served by the undo part. Like the batch command, its row has a caption and a shortcut but names
// no button.
void History(Bolk& w, int) { w.Undo().MnuDataRestore_Click(); }
// The menu entry and the button beside the picture are two commands with their own identifiers and
// owners: this one goes to the settings part and carries the shortcut.
void CalcSettingsMenu(Bolk& w, int) { w.Settings().MnuClcConfig_Click(); }
// Goes to the picture part. Being a separate command, it follows the state of BtnClcSet without
// touching the menu entry.
void CalcSettingsButton(Bolk& w, int) { w.Picture().BtnClcSet_Click(); }
void Options(Bolk& w, int) { w.Settings().MnuOptionConfig_Click(); }
void ShortCutKeys(Bolk& w, int) { w.Settings().MnuShortCutKeyConfig_Click(); }
void RecentDialog(Bolk& w, int) { w.Settings().MnuResentDspConfig_Click(); }
void NextAnimationKind(Bolk& w, int) { w.Picture().NextAnimationKind(); }
// Twelve buttons, index 0 to 11, whose shortcut numbers and default keys run in step: number 20 +
// i and key F(1 + i). Index 6, for example, is number 26 on F7. These indices are not those of
// ViewMenuSwitch.
void ViewSwitch(Bolk& w, int i) { w.Picture().BtnView_Click(i); }
// The menu entry for the image settings, with shortcut number 33; the button below the picture has
// its own command, DisplaySettings.
void ImageSettings(Bolk& w, int) { w.Picture().MnuImgConfig_Click(); }
void DrawingAid(Bolk& w, int) { w.Picture().MnuDrawConfig_Click(); }
// The layers concern the CAD and DXF outputs, but the picture part serves their settings, not the
// output part.
void LayerSettings(Bolk& w, int) { w.Picture().MnuLayerConfig_Click(); }
void Animation(Bolk& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFilm(Bolk& w, int) { w.Picture().BtnGenAVI_Click(); }
void ZoomMode(Bolk& w, int) { w.Picture().BtnZMMode_Click(); }
// The view tools by key: the option chosen as a click chooses it.
void ViewTool(Bolk& w, int i) {
  // Setting the option from code does not emit the button's clicked signal, so the click method
  // has to be called by hand. The option is checked first, so that the method finds it already
  // chosen. Index 0 moves the view and 1 zooms it.
  w.Picture().OptImgMode[static_cast<std::size_t>(i)]->setChecked(true);
  w.Picture().OptImgMode_Click(i);
}
// The popup entry with the same caption meaning is a command of its own, run through PicturePopup
// with index 1, and is not tied to BtnZMBak.
void PreviousView(Bolk& w, int) { w.Picture().BtnZMBak_Click(); }
// Likewise separate from the popup's entry for the whole view, which is index 2 of PicturePopup.
void WholeView(Bolk& w, int) { w.Picture().BtnZMClr_Click(); }
// This and the shear diagram are the buttons below the picture. The view switches 8 and 9, also
// for moments and shear forces, reach the picture through BtnView_Click instead.
void MomentDiagram(Bolk& w, int) { w.Picture().BtnDspMoment_Click(); }
void ShearDiagram(Bolk& w, int) { w.Picture().BtnDspForce_Click(); }
void DisplaySettings(Bolk& w, int) { w.Picture().BtnDspSet_Click(); }
// Index 0 to 5 stands for node numbers, material numbers, point loads, distributed loads, mass
// points and flags, each ticked by its own setting. Index 3 is the distributed loads here but the
// section shape in ViewSwitch, so the two index sets must not be exchanged.
void ViewMenuSwitch(Bolk& w, int i) { w.Picture().MnuViewSwitch_Click(i); }
// The index is the value of OptVesDsp itself: 0 hides the sections, 1 scales them automatically, 2
// draws them unscaled. The mark of each entry compares that setting with the same index, so at
// most one of the three is ticked.
void ViewMenuSections(Bolk& w, int i) { w.Picture().MnuViewVesDsp_Click(i); }
// Index 0 copies the image, 1 goes back one view and 2 shows the whole picture.
void PicturePopup(Bolk& w, int i) { w.Picture().mnuImgCmd_Click(i); }
void ResultCopy(Bolk& w, int) { w.Results().mnuResCopy_Click(); }
void CsvOut(Bolk& w, int) { w.Outputs().BtnCsvOut_Click(); }
void BmpOut(Bolk& w, int) { w.Outputs().BtnBmpOut_Click(); }
void DxfOut(Bolk& w, int) { w.Outputs().BtnDxfOut_Click(); }
void HtmlOut(Bolk& w, int) { w.Outputs().BtnHtmlOut_Click(); }
// Its row is of kind StartsRun, while the BMP, CSV, HTML, DXF and PDF outputs are of kind
// AsksForFile.
void CadOut(Bolk& w, int) { w.Outputs().BtnCadOut_Click(); }
void ClipOut(Bolk& w, int) { w.Outputs().BtnClipOut_Click(); }
// Direct printing, the preview, the PDF file and the print settings belong to the report part; the
// remaining outputs belong to the output part.
void PrintOut(Bolk& w, int) { w.Reports().BtnPrintOut_Click(); }
void ExcelOut(Bolk& w, int) { w.Outputs().BtnExcelOut_Click(); }
// Index 0 is the node table, 1 the moving conditions, 2 the results, 3 the materials and 4 the
// load pattern. ClipCopy and ClipPaste count the tables the same way, but have no row for index 2.
void CopyExcel(Bolk& w, int i) { w.Outputs().BtnCopyExcel_Click(i); }
void TemplateEditor(Bolk& w, int) { w.Templates().MnuTmpConfig_Click(); }
void PreView(Bolk& w, int) { w.Reports().BtnPreView_Click(); }
// Listed among the file outputs in the table, yet served by the report part, as printing is.
void PdfOut(Bolk& w, int) { w.Reports().BtnPdfOut_Click(); }
void PrintConfig(Bolk& w, int) { w.Reports().BtnPrintConfig_Click(); }
// The explanation of the condition letters is served by the settings part, though its row stands
// with the popup of the result grid.
void ConditionLetters(Bolk& w, int) { w.Settings().mnuHelpNodeConfig_Click(); }
void ResetWidths(Bolk& w, int) { w.Results().BtnColWid_Click(); }
// Four buttons, index 0 to 3, each with its own row; the identifiers carry the index in their
// text, as in result.save_widths(2).
void SaveWidths(Bolk& w, int i) { w.Results().BtnTplResColSave_Click(i); }
// The input pages' buttons.
void NodeCmd(Bolk& w, int i) { w.Input().Nodes().BtnNodeCmd_Click(i); }
// The moving-condition page has a mass unit button of its own, served by MoveMassUnit.
void MassUnit(Bolk& w, int) { w.Input().Nodes().BtnMassTan_Click(); }
void ClipCopy(Bolk& w, int i) {
  // The index is that of the BtnClipCopy control array, not a running count: 0 nodes, 1 moving
  // conditions, 3 materials. The rows pass 4 for the load page, which arrives through the default
  // branch. Any other value would land on the load page as well, so a new table needs a case of
  // its own.
  switch (i) {
    case 0: w.Input().Nodes().BtnClipCopy_Click(); break;
    case 1: w.Input().Moves().BtnClipCopy_Click(); break;
    case 3: w.Input().Materials().BtnClipCopy_Click(); break;
    default: w.Input().Loads().BtnClipCopy_Click(); break;
  }
}
void ClipPaste(Bolk& w, int i) {
  // Must keep the same mapping as ClipCopy, so that the copy and paste buttons of one index act on
  // the same page: index 3, for instance, copies from the material page and pastes into it.
  switch (i) {
    case 0: w.Input().Nodes().BtnClipPaste_Click(); break;
    case 1: w.Input().Moves().BtnClipPaste_Click(); break;
    case 3: w.Input().Materials().BtnClipPaste_Click(); break;
    default: w.Input().Loads().BtnClipPaste_Click(); break;
  }
}
// The section and material commands below have buttons but no shortcut numbers, so they can be
// moved within the table without shifting the positions of the key file.
void SectionClear(Bolk& w, int) { w.Input().Materials().BtnZaiClr_Click(); }
void SectionChoose(Bolk& w, int) { w.Input().Materials().BtnZaiSele_Click(); }
// Of kind StartsRun, unlike the other buttons of this page that act on the material part directly.
void MaterialList(Bolk& w, int) { w.Input().Materials().BtnZaiItiran_Click(); }
// Index 0 goes to the first material, 1 to the next named one below, 2 one below, 3 one above, 4
// to the next named one above and 5 to the last. PatternScroll uses the same order for its indices
// 0 to 5.
void MaterialScroll(Bolk& w, int i) { w.Input().Materials().BtnScroll_Click(i); }
void MaterialHelp(Bolk& w, int) { w.Input().Materials().BtnHelp_Click(); }
// BtnTplRead is one control array spread over two pages: element 0 belongs to the materials,
// element 1 to the load patterns in PatternTemplate.
void MaterialTemplates(Bolk& w, int i) { w.Input().Materials().BtnTplRead_Click(i); }
// An entry of the settings menu without a button. It goes to the material page, not to the
// settings part, and the same holds for reading the sections again.
void ReloadGrades(Bolk& w, int) { w.Input().Materials().MnuZairyoConfig_Click(); }
void ReloadSections(Bolk& w, int) { w.Input().Materials().MnuVesnorConfig_Click(); }
// Rows use index 0 to 5 here; 6 and 7 of the same control array are the batch results in
// BatchResult.
void PatternScroll(Bolk& w, int i) { w.Input().Loads().BtnScrollPLoad_Click(i); }
// The row passes 1, the load page's element of the shared BtnTplRead array; 0 is the material
// page's.
void PatternTemplate(Bolk& w, int i) { w.Input().Loads().BtnTplRead_Click(i); }
// Index 0 combines patterns and 1 makes serial copies. Copying a pattern through the clipboard is
// a different command, ClipCopy with index 4.
void PatternCopy(Bolk& w, int i) { w.Input().Loads().BtnPLoadCopy_Click(i); }
// Index 0 clears the point loads and 1 the distributed ones.
void LoadClear(Bolk& w, int i) { w.Input().Loads().BtnLoadClr_Click(i); }
// Index 0 adds, 1 inserts and 2 deletes a distributed load. There is no index 3 among its rows,
// whereas NodeCmd and MoveCmd have one for the update.
void TrapCmd(Bolk& w, int i) { w.Input().Loads().BtnLoadTDCmd_Click(i); }
// Index 0 adds, 1 inserts, 2 deletes and 3 updates, in the same order as the node page's NodeCmd.
void MoveCmd(Bolk& w, int i) { w.Input().Moves().BtnMvNodeCmd_Click(i); }
void MoveClear(Bolk& w, int) { w.Input().Moves().BtnMvNodeClr_Click(); }
void MoveMassUnit(Bolk& w, int) { w.Input().Moves().BtnMvMassTan_Click(); }
void Merge(Bolk& w, int) {
  // The work is done by the moving-condition page, but the button belongs to the result page, so
  // the handler needs both.
  w.Input().Moves().BtnMarge_Click();
  // Done after the merge, so an exception from it leaves the button enabled. As a command with a
  // button is enabled while its button is, this also shuts off the command until the button is
  // enabled again elsewhere.
  w.Results().BtnMarge->setEnabled(false);
}

using commands::Command;
using commands::CommandKind;
using commands::Do;
namespace id = commands::id;

// The shortcut commands first, in the order of their numbers, which the key
// file "Bolk_ShortCutKey.csv" keeps by position; then the commands of the
// menus and buttons alone. A command with a button is enabled while its
// button is.
std::vector<Command> BeamCommandRows(Bolk* w) {
  // Makes the rule that ticks a view menu entry. It takes a pointer to the setting's member, so
  // one helper serves six settings; the rule reads the setting when it is asked and not when the
  // table is built. With ChkNodeNo, the node number entry is ticked while that field is 1.
  const auto shown = [w](std::int16_t BeamImgSettings::*on) {
    // The member pointer is captured by value because the rule outlives this function. The
    // expression reads as (ImgSet.*on) == 1, since the member access binds more tightly than the
    // comparison.
    return commands::RuleOnWindow(w, [on](Bolk& b) { return b.Doc().Session.Settings.ImgSet.*on == 1; });
  };
  // The same for the three section shape entries, which share one setting: with OptVesDsp at 1,
  // sections(1) holds while sections(0) and sections(2) do not.
  const auto sections = [w](int i) {
    return commands::RuleOnWindow(w, [i](Bolk& b) { return b.Doc().Session.Settings.ImgSet.OptVesDsp == i; });
  };
  // Shortcut numbers run from 1 to 44 without a gap. A row put in between would shift the stored
  // keys of all that follow, so a new shortcut goes after number 44, while rows without a number
  // can stand anywhere behind. Fields left out of a row keep their defaults, and those given must
  // follow the order in which Command declares them. Button names are plain text, with the element
  // of a control array in brackets, so the compiler does not notice a misspelt one.
  return {
      Command{.Id = id::FileNew, .Caption = "新規（現データの削除）(&N)", .Button = "BtnNew", .ShortCutNo = 1,
          .ShortCutName = "新規（現データの削除）", .DefaultKey = "Ctrl+N", .Run = Do(w, &New), .Kind = CommandKind::EndsWork},
      Command{.Id = id::FileOpen, .Caption = "既存データを開く(&O)", .Button = "BtnRead", .ShortCutNo = 2,
          .ShortCutName = "既存データを開く", .DefaultKey = "Ctrl+O", .Run = Do(w, &Open), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileSave, .Caption = "現データを保存(&S)", .Button = "BtnSave", .ShortCutNo = 3,
          .ShortCutName = "現データを保存", .DefaultKey = "Ctrl+S", .Run = Do(w, &Save), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::EditUndo, .Button = "BtnUndoRedo(0)", .ShortCutNo = 4, .ShortCutName = "UNDO",
          .DefaultKey = "Ctrl+Z", .Run = Do(w, &UndoRedo, 0)},
      Command{.Id = id::EditRedo, .Button = "BtnUndoRedo(1)", .ShortCutNo = 5, .ShortCutName = "REDO",
          .DefaultKey = "Ctrl+Y", .Run = Do(w, &UndoRedo, 1)},
      Command{.Id = id::OutputPrintSettings, .Caption = "印刷設定(&P)", .Button = "BtnPrintConfig", .ShortCutNo = 6,
          .ShortCutName = "印刷設定", .DefaultKey = "Ctrl+Shift+P", .Run = Do(w, &PrintConfig)},
      Command{.Id = id::OutputPreview, .Button = "BtnPreView", .ShortCutNo = 7, .ShortCutName = "プレビュー",
          .DefaultKey = "Ctrl+P", .Run = Do(w, &PreView), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcRun, .Button = "BtnClc", .ShortCutNo = 8, .ShortCutName = "計算実行", .DefaultKey = "Ctrl+G",
          .Run = Do(w, &Calculate), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcBatch, .Caption = "連続計算(&B)", .ShortCutNo = 9, .ShortCutName = "連続計算",
          .DefaultKey = "Ctrl+Shift+G", .Run = Do(w, &Batch), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcHistory, .Caption = "計算履歴(&R)", .ShortCutNo = 10, .ShortCutName = "計算履歴",
          .DefaultKey = "Ctrl+H", .Run = Do(w, &History)},
      Command{.Id = id::OutputPrint, .Caption = "印刷(&P)", .Button = "BtnPrintOut", .ShortCutNo = 11,
          .ShortCutName = "出力：ダイレクト印刷", .DefaultKey = "Ctrl+Shift+D", .Run = Do(w, &PrintOut), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPdf, .Caption = "PDF形式(&P)", .Button = "BtnPdfOut", .ShortCutNo = 12,
          .ShortCutName = "出力：PDF形式", .DefaultKey = "Ctrl+F1", .Run = Do(w, &PdfOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputBmp, .Caption = "BMP形式(&B)", .Button = "BtnBmpOut", .ShortCutNo = 13,
          .ShortCutName = "出力：BMP形式", .DefaultKey = "Ctrl+F2", .Run = Do(w, &BmpOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCsv, .Caption = "CSV形式(&V)", .Button = "BtnCsvOut", .ShortCutNo = 14,
          .ShortCutName = "出力：CSV形式", .DefaultKey = "Ctrl+F3", .Run = Do(w, &CsvOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputHtml, .Caption = "HTML形式(&H)", .Button = "BtnHtmlOut", .ShortCutNo = 15,
          .ShortCutName = "出力：HTML形式", .DefaultKey = "Ctrl+F4", .Run = Do(w, &HtmlOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputDxf, .Caption = "DXF形式(&D)", .Button = "BtnDxfOut", .ShortCutNo = 16,
          .ShortCutName = "出力：DXF形式", .DefaultKey = "Ctrl+F5", .Run = Do(w, &DxfOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCad, .Caption = "CAD作図(&C)", .Button = "BtnCadOut", .ShortCutNo = 17,
          .ShortCutName = "出力：CAD作図", .DefaultKey = "Ctrl+F6", .Run = Do(w, &CadOut), .Kind = CommandKind::StartsRun},
      // Each of the next two does what the key table calls it: the
      // spreadsheet output of "E&XL", and the copy to the clipboard, which
      // "&COPY" of the output bar runs too.
      Command{.Id = id::OutputExcel, .Caption = "エクセル貼り付け(&X)", .Button = "BtnExcelOut", .ShortCutNo = 18,
          .ShortCutName = "出力：エクセル貼り付け", .DefaultKey = "Ctrl+F7", .Run = Do(w, &ExcelOut), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputClipCopy, .Button = "BtnClipOut", .ShortCutNo = 19, .ShortCutName = "出力：クリップコピー",
          .DefaultKey = "Ctrl+F8", .Run = Do(w, &ClipOut)},
      Command{.Id = id::ViewSwitchNodeNumbers, .Button = "BtnView(0)", .ShortCutNo = 20, .ShortCutName = "表示切替：節点番号",
          .DefaultKey = "F1", .Run = Do(w, &ViewSwitch, 0)},
      Command{.Id = id::ViewSwitchMaterialNumbers, .Button = "BtnView(1)", .ShortCutNo = 21,
          .ShortCutName = "表示切替：材料番号", .DefaultKey = "F2", .Run = Do(w, &ViewSwitch, 1)},
      Command{.Id = id::ViewSwitchLoadImage, .Button = "BtnView(2)", .ShortCutNo = 22, .ShortCutName = "表示切替：荷重イメージ",
          .DefaultKey = "F3", .Run = Do(w, &ViewSwitch, 2)},
      Command{.Id = id::ViewSwitchSectionShape, .Button = "BtnView(3)", .ShortCutNo = 23, .ShortCutName = "表示切替：断面形状",
          .DefaultKey = "F4", .Run = Do(w, &ViewSwitch, 3)},
      Command{.Id = id::ViewSwitchMassPoints, .Button = "BtnView(4)", .ShortCutNo = 24, .ShortCutName = "表示切替：質量点",
          .DefaultKey = "F5", .Run = Do(w, &ViewSwitch, 4)},
      Command{.Id = id::ViewSwitchFlags, .Button = "BtnView(5)", .ShortCutNo = 25, .ShortCutName = "表示切替：注目フラグ",
          .DefaultKey = "F6", .Run = Do(w, &ViewSwitch, 5)},
      Command{.Id = id::ViewSwitchReactions, .Button = "BtnView(6)", .ShortCutNo = 26, .ShortCutName = "表示切替：［Rf］支持点反力",
          .DefaultKey = "F7", .Run = Do(w, &ViewSwitch, 6)},
      Command{.Id = "view_switch.deflection", .Button = "BtnView(7)", .ShortCutNo = 27, .ShortCutName = "表示切替：［δ］たわみ",
          .DefaultKey = "F8", .Run = Do(w, &ViewSwitch, 7)},
      Command{.Id = "view_switch.moments", .Button = "BtnView(8)", .ShortCutNo = 28, .ShortCutName = "表示切替：［Bm］モーメント",
          .DefaultKey = "F9", .Run = Do(w, &ViewSwitch, 8)},
      Command{.Id = "view_switch.shear_forces", .Button = "BtnView(9)", .ShortCutNo = 29,
          .ShortCutName = "表示切替：［Sf］せん断力", .DefaultKey = "F10", .Run = Do(w, &ViewSwitch, 9)},
      Command{.Id = id::ViewSwitchMarks, .Button = "BtnView(10)", .ShortCutNo = 30, .ShortCutName = "表示切替：［Mk］記号表示",
          .DefaultKey = "F11", .Run = Do(w, &ViewSwitch, 10)},
      Command{.Id = id::ViewSwitchClearResults, .Button = "BtnView(11)", .ShortCutNo = 31,
          .ShortCutName = "表示切替：［Ac］結果表示クリア", .DefaultKey = "F12", .Run = Do(w, &ViewSwitch, 11)},
      Command{.Id = id::SettingsCalculation, .Caption = "計算条件・単位設定(&T)", .ShortCutNo = 32,
          .ShortCutName = "環境設定：計算条件・単位設定", .DefaultKey = "Shift+F1", .Run = Do(w, &CalcSettingsMenu)},
      Command{.Id = id::SettingsImage, .Caption = "イメージ表示条件設定(&M)", .ShortCutNo = 33, .ShortCutName = "環境設定：イメージ表示条件設定",
          .DefaultKey = "Shift+F2", .Run = Do(w, &ImageSettings)},
      // ComboAnimationType: item 0 to 1, 1 to 2, any other back to 0.
      Command{.Id = id::AnimationNextKind, .ShortCutNo = 34, .ShortCutName = "アニメーション切替", .DefaultKey = "Ctrl+F11",
          .Run = Do(w, &NextAnimationKind)},
      Command{.Id = id::AnimationRunStop, .Button = "BtnAnimation", .ShortCutNo = 35, .ShortCutName = "アニメーション実行／停止",
          .DefaultKey = "Ctrl+F12", .Run = Do(w, &Animation), .Kind = CommandKind::StartsRun},
      Command{.Id = id::BatchResultNext, .Button = "BtnScrollPLoad(7)", .ShortCutNo = 36, .ShortCutName = "連続計算結果切替［>］",
          .DefaultKey = "Ctrl+→", .Run = Do(w, &BatchResult, 7)},
      Command{.Id = id::BatchResultPrevious, .Button = "BtnScrollPLoad(6)", .ShortCutNo = 37,
          .ShortCutName = "連続計算結果切替［<］", .DefaultKey = "Ctrl+←", .Run = Do(w, &BatchResult, 6)},
      Command{.Id = "step.forward", .Button = "BtnStepClc(1)", .ShortCutNo = 38, .ShortCutName = "ステップ計算：＋ステップ",
          .DefaultKey = "Ctrl+＋", .Run = Do(w, &Step, 1), .Kind = CommandKind::StartsRun},
      Command{.Id = "step.back", .Button = "BtnStepClc(0)", .ShortCutNo = 39, .ShortCutName = "ステップ計算：－ステップ",
          .DefaultKey = "Ctrl+－", .Run = Do(w, &Step, 0), .Kind = CommandKind::StartsRun},
      Command{.Id = id::ViewZoomMode, .Button = "BtnZMMode", .ShortCutNo = 40, .ShortCutName = "画面操作：拡縮モード",
          .DefaultKey = "Ctrl+Q", .Run = Do(w, &ZoomMode)},
      Command{.Id = id::ViewMove, .ShortCutNo = 41, .ShortCutName = "画面操作：移動", .DefaultKey = "Ctrl+M",
          .Run = Do(w, &ViewTool, 0)},
      Command{.Id = id::ViewZoom, .ShortCutNo = 42, .ShortCutName = "画面操作：拡縮", .DefaultKey = "Ctrl+W",
          .Run = Do(w, &ViewTool, 1)},
      Command{.Id = id::ViewBack, .Button = "BtnZMBak", .ShortCutNo = 43, .ShortCutName = "画面操作：前画面",
          .DefaultKey = "Ctrl+B", .Run = Do(w, &PreviousView)},
      Command{.Id = id::ViewFit, .Button = "BtnZMClr", .ShortCutNo = 44, .ShortCutName = "画面操作：全表示",
          .DefaultKey = "Ctrl+A", .Run = Do(w, &WholeView)},

      // File menu.
      Command{.Id = id::FileClone, .Caption = "クローン起動(&C)", .Run = Do(w, &Clone), .Kind = CommandKind::EndsWork},
      Command{.Id = id::FileExit, .Caption = "終了(&X)", .Run = Do(w, &End), .Kind = CommandKind::EndsWork},
      // The AVI file of the running animation.
      Command{.Id = id::AnimationAviFile, .Button = "BtnGenAVI", .Run = Do(w, &AnimationFilm), .Kind = CommandKind::StartsRun},
      // The picture's buttons below it, its settings, the view menu with
      // the marks of the image settings, and the picture's popup.
      Command{.Id = "view.moment_diagram", .Button = "BtnDspMoment", .Run = Do(w, &MomentDiagram)},
      Command{.Id = "view.shear_diagram", .Button = "BtnDspForce", .Run = Do(w, &ShearDiagram)},
      Command{.Id = id::PictureImageSettings, .Button = "BtnDspSet", .Run = Do(w, &DisplaySettings)},
      Command{.Id = "settings.drawing_aid", .Caption = "作図補助設定(&D)", .Run = Do(w, &DrawingAid)},
      Command{.Id = id::SettingsLayers, .Caption = "CAD・DXF出力設定(&L)", .Run = Do(w, &LayerSettings)},
      Command{.Id = id::ViewMenuNodeNumbers, .Caption = "節点番号(&N)", .Run = Do(w, &ViewMenuSwitch, 0),
          .Checked = shown(&BeamImgSettings::ChkNodeNo), .Checkable = true},
      Command{.Id = id::ViewMenuMaterialNumbers, .Caption = "材料番号(&Z)", .Run = Do(w, &ViewMenuSwitch, 1),
          .Checked = shown(&BeamImgSettings::ChkZaiNo), .Checkable = true},
      Command{.Id = id::ViewMenuPointLoads, .Caption = "集中荷重・ﾓｰﾒﾝﾄ荷重ｲﾒｰｼﾞ(&L)", .Run = Do(w, &ViewMenuSwitch, 2),
          .Checked = shown(&BeamImgSettings::ChkLoad), .Checkable = true},
      Command{.Id = id::ViewMenuDistributedLoads, .Caption = "分布荷重イメージ(&D)", .Run = Do(w, &ViewMenuSwitch, 3),
          .Checked = shown(&BeamImgSettings::ChkDistLoad), .Checkable = true},
      Command{.Id = id::ViewMenuMassPoints, .Caption = "質量点(&S)", .Run = Do(w, &ViewMenuSwitch, 4),
          .Checked = shown(&BeamImgSettings::ChkMass), .Checkable = true},
      Command{.Id = id::ViewMenuFlags, .Caption = "注目フラグ(&F)", .Run = Do(w, &ViewMenuSwitch, 5),
          .Checked = shown(&BeamImgSettings::ChkFlag), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[0], .Caption = "非表示(&D)", .Run = Do(w, &ViewMenuSections, 0),
          .Checked = sections(0), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[1], .Caption = "自動縮尺(&A)", .Run = Do(w, &ViewMenuSections, 1),
          .Checked = sections(1), .Checkable = true},
      Command{.Id = id::ViewMenuSectionShape[2], .Caption = "縮尺なし(&N)", .Run = Do(w, &ViewMenuSections, 2),
          .Checked = sections(2), .Checkable = true},
      Command{.Id = id::PictureCopyImage, .Caption = "イメージをコピー(&C)", .Run = Do(w, &PicturePopup, 0)},
      Command{.Id = id::PictureBack, .Caption = "前画面(&B)", .Run = Do(w, &PicturePopup, 1)},
      Command{.Id = id::PictureFit, .Caption = "全表示(&A)", .Run = Do(w, &PicturePopup, 2)},
      // Settings menu and the button beside the picture.
      Command{.Id = id::PictureCalculationSettings, .Button = "BtnClcSet", .Run = Do(w, &CalcSettingsButton)},
      Command{.Id = id::SettingsOptions, .Caption = "オプション設定(&S)", .Run = Do(w, &Options)},
      Command{.Id = id::SettingsShortCutKeys, .Caption = "ショートカットキー設定(&K)", .Run = Do(w, &ShortCutKeys)},
      Command{.Id = id::SettingsRecentDialog, .Caption = "最近使った．．．表示切替え(&R)", .Run = Do(w, &RecentDialog)},
      Command{.Id = id::SettingsOutputTemplate, .Caption = "出力テンプレート設定(&O)", .Run = Do(w, &TemplateEditor)},
      Command{.Id = id::SettingsReloadGrades, .Caption = "材質データ更新(&Z)", .Run = Do(w, &ReloadGrades)},
      Command{.Id = id::SettingsReloadSections, .Caption = "断面データ更新(&D)", .Run = Do(w, &ReloadSections)},
      // The result page: back to the start of the steps, the column widths,
      // and the grid's popup.
      Command{.Id = "step.start", .Button = "BtnStepClc(2)", .Run = Do(w, &Step, 2), .Kind = CommandKind::StartsRun},
      Command{.Id = id::ResultResetWidths, .Button = "BtnColWid", .Run = Do(w, &ResetWidths)},
      Command{.Id = "result.save_widths(0)", .Button = "BtnTplResColSave(0)", .Run = Do(w, &SaveWidths, 0)},
      Command{.Id = "result.save_widths(1)", .Button = "BtnTplResColSave(1)", .Run = Do(w, &SaveWidths, 1)},
      Command{.Id = "result.save_widths(2)", .Button = "BtnTplResColSave(2)", .Run = Do(w, &SaveWidths, 2)},
      Command{.Id = "result.save_widths(3)", .Button = "BtnTplResColSave(3)", .Run = Do(w, &SaveWidths, 3)},
      Command{.Id = id::ResultCopy, .Caption = "選択行をコピー(&C)", .Run = Do(w, &ResultCopy)},
      Command{.Id = "result.condition_letters", .Caption = "節点条件記号解説(&H)", .Run = Do(w, &ConditionLetters)},
      // The node page.
      Command{.Id = "node.add", .Button = "BtnNodeCmd(0)", .Run = Do(w, &NodeCmd, 0)},
      Command{.Id = "node.insert", .Button = "BtnNodeCmd(1)", .Run = Do(w, &NodeCmd, 1)},
      Command{.Id = "node.delete", .Button = "BtnNodeCmd(2)", .Run = Do(w, &NodeCmd, 2)},
      Command{.Id = "node.update", .Button = "BtnNodeCmd(3)", .Run = Do(w, &NodeCmd, 3)},
      Command{.Id = "node.mass_unit", .Button = "BtnMassTan", .Run = Do(w, &MassUnit)},
      Command{.Id = "node.copy", .Button = "BtnClipCopy(0)", .Run = Do(w, &ClipCopy, 0)},
      Command{.Id = "node.paste", .Button = "BtnClipPaste(0)", .Run = Do(w, &ClipPaste, 0)},
      // The material page.
      Command{.Id = "material.clear_section", .Button = "BtnZaiClr", .Run = Do(w, &SectionClear)},
      Command{.Id = "material.choose_section", .Button = "BtnZaiSele", .Run = Do(w, &SectionChoose)},
      Command{.Id = "material.copy_names", .Button = "BtnClipCopy(3)", .Run = Do(w, &ClipCopy, 3)},
      Command{.Id = "material.paste_names", .Button = "BtnClipPaste(3)", .Run = Do(w, &ClipPaste, 3)},
      Command{.Id = "material.list_xlsx", .Button = "BtnZaiItiran", .Run = Do(w, &MaterialList), .Kind = CommandKind::StartsRun},
      Command{.Id = "material.first", .Button = "BtnScroll(0)", .Run = Do(w, &MaterialScroll, 0)},
      Command{.Id = "material.named_below", .Button = "BtnScroll(1)", .Run = Do(w, &MaterialScroll, 1)},
      Command{.Id = "material.below", .Button = "BtnScroll(2)", .Run = Do(w, &MaterialScroll, 2)},
      Command{.Id = "material.above", .Button = "BtnScroll(3)", .Run = Do(w, &MaterialScroll, 3)},
      Command{.Id = "material.named_above", .Button = "BtnScroll(4)", .Run = Do(w, &MaterialScroll, 4)},
      Command{.Id = "material.last", .Button = "BtnScroll(5)", .Run = Do(w, &MaterialScroll, 5)},
      Command{.Id = "material.free_grade_help", .Button = "BtnHelp", .Run = Do(w, &MaterialHelp)},
      Command{.Id = "material.name_colour_templates", .Button = "BtnTplRead(0)", .Run = Do(w, &MaterialTemplates, 0)},
      // The load page.
      Command{.Id = "pattern.first", .Button = "BtnScrollPLoad(0)", .Run = Do(w, &PatternScroll, 0)},
      Command{.Id = "pattern.named_below", .Button = "BtnScrollPLoad(1)", .Run = Do(w, &PatternScroll, 1)},
      Command{.Id = "pattern.below", .Button = "BtnScrollPLoad(2)", .Run = Do(w, &PatternScroll, 2)},
      Command{.Id = "pattern.above", .Button = "BtnScrollPLoad(3)", .Run = Do(w, &PatternScroll, 3)},
      Command{.Id = "pattern.named_above", .Button = "BtnScrollPLoad(4)", .Run = Do(w, &PatternScroll, 4)},
      Command{.Id = "pattern.last", .Button = "BtnScrollPLoad(5)", .Run = Do(w, &PatternScroll, 5)},
      Command{.Id = "pattern.name_template", .Button = "BtnTplRead(1)", .Run = Do(w, &PatternTemplate, 1)},
      Command{.Id = "pattern.combine", .Button = "BtnPLoadCopy(0)", .Run = Do(w, &PatternCopy, 0)},
      Command{.Id = "pattern.serial_copy", .Button = "BtnPLoadCopy(1)", .Run = Do(w, &PatternCopy, 1)},
      Command{.Id = "pattern.copy", .Button = "BtnClipCopy(4)", .Run = Do(w, &ClipCopy, 4)},
      Command{.Id = "pattern.paste", .Button = "BtnClipPaste(4)", .Run = Do(w, &ClipPaste, 4)},
      Command{.Id = "load.clear_point", .Button = "BtnLoadClr(0)", .Run = Do(w, &LoadClear, 0)},
      Command{.Id = "load.clear_distributed", .Button = "BtnLoadClr(1)", .Run = Do(w, &LoadClear, 1)},
      Command{.Id = "load.add_distributed", .Button = "BtnLoadTDCmd(0)", .Run = Do(w, &TrapCmd, 0)},
      Command{.Id = "load.insert_distributed", .Button = "BtnLoadTDCmd(1)", .Run = Do(w, &TrapCmd, 1)},
      Command{.Id = "load.delete_distributed", .Button = "BtnLoadTDCmd(2)", .Run = Do(w, &TrapCmd, 2)},
      // The moving-condition page.
      Command{.Id = "move.add", .Button = "BtnMvNodeCmd(0)", .Run = Do(w, &MoveCmd, 0)},
      Command{.Id = "move.insert", .Button = "BtnMvNodeCmd(1)", .Run = Do(w, &MoveCmd, 1)},
      Command{.Id = "move.delete", .Button = "BtnMvNodeCmd(2)", .Run = Do(w, &MoveCmd, 2)},
      Command{.Id = "move.update", .Button = "BtnMvNodeCmd(3)", .Run = Do(w, &MoveCmd, 3)},
      Command{.Id = "move.clear", .Button = "BtnMvNodeClr", .Run = Do(w, &MoveClear)},
      Command{.Id = "move.mass_unit", .Button = "BtnMvMassTan", .Run = Do(w, &MoveMassUnit)},
      Command{.Id = "move.merge", .Button = "BtnMarge", .Run = Do(w, &Merge)},
      Command{.Id = "move.copy", .Button = "BtnClipCopy(1)", .Run = Do(w, &ClipCopy, 1)},
      Command{.Id = "move.paste", .Button = "BtnClipPaste(1)", .Run = Do(w, &ClipPaste, 1)},
      // The spreadsheet buttons beside the tables, BtnCopyExcel(0..4).
      Command{.Id = "node.copy_excel", .Button = "BtnCopyExcel(0)", .Run = Do(w, &CopyExcel, 0), .Kind = CommandKind::StartsRun},
      Command{.Id = "move.copy_excel", .Button = "BtnCopyExcel(1)", .Run = Do(w, &CopyExcel, 1), .Kind = CommandKind::StartsRun},
      Command{.Id = "result.copy_excel", .Button = "BtnCopyExcel(2)", .Run = Do(w, &CopyExcel, 2), .Kind = CommandKind::StartsRun},
      Command{.Id = "material.copy_excel", .Button = "BtnCopyExcel(3)", .Run = Do(w, &CopyExcel, 3), .Kind = CommandKind::StartsRun},
      Command{.Id = "pattern.copy_excel", .Button = "BtnCopyExcel(4)", .Run = Do(w, &CopyExcel, 4), .Kind = CommandKind::StartsRun},
  };
}

}  // namespace

// The scheme is built at the first call and kept until the program ends, so the returned reference
// stays valid and every caller gets the same object.
const commands::ShortCutScheme& BeamShortCutScheme() {
  // No command of this registry is run: its shortcut commands are taken and the registry is
  // dropped, which is why it can be made without a window. The file name is asked for once as
  // well, as part of the first call.
  static const commands::ShortCutScheme scheme(BeamCommands(nullptr).ShortCutCommands(), BeamShortCutFile());
  return scheme;
}

// Returns a fresh registry at each call. Its handlers and rules are bound to the window given
// here, so they must not be used after that window is gone.
commands::Registry BeamCommands(Bolk* window) {
  commands::Registry registry;
  // Each row is taken as a copy, because it is changed and then moved away in the body.
  for (Command c : BeamCommandRows(window)) {
    // Has to come before the row is added, since the registry receives the finished command and c
    // is not used again after the move.
    commands::EnableWithItsButton(c, window);
    registry.Add(std::move(c));
  }
  // Applied after the loop, when the registry holds all the rows, so that each of them is covered.
  // The program's name is passed along with it.
  commands::CatchCommandFailures(registry, kBeamExecutableName);
  return registry;
}

}  // namespace beam
