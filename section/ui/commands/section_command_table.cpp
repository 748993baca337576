/*
 * Ties each command identifier to its caption, its button and the window method that carries it
 * out, and arranges the same identifiers in the menu bar. SectionCommands turns the rows into the
 * registry, SectionMenuLayout places them in menus, and FollowDisplaySwitches keeps the menu's
 * check marks equal to the window's check boxes. The identifier is the only link between a row and
 * its menu entry, so it has to be changed in both places. The actions and rules work on the window
 * pointer given to SectionCommands, so the window must exist whenever one of them runs.
 */
#include "section/ui/commands/section_command_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"

#include "section/ui/commands/build_command.h"
#include "section/ui/commands/dxf_in_command.h"
#include "section/ui/commands/file_commands.h"
#include "section/ui/commands/output_commands.h"
#include "section/ui/commands/registration_command.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/commands/settings_commands.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/picture/picture_pane.h"

namespace section {

namespace {

// These functions share one signature so that Do can bind any of them in a row. The int is the
// row's argument; UndoRedo and ViewTool use it to serve two rows each, and the others ignore it.
void New(Vesnor12& w, int) { w.Files().BtnNew_Click(); }
void Open(Vesnor12& w, int) { w.Files().BtnRead_Click(); }
void Save(Vesnor12& w, int) { w.Files().BtnSave_Click(); }
void DxfIn(Vesnor12& w, int) { w.DxfIn().BtnDxfIn_Click(); }
void End(Vesnor12& w, int) { w.MnuEnd_Click(); }
// The row of edit undo passes 0 and gives "U"; the redo row passes 1 and gives "R".
void UndoRedo(Vesnor12& w, int i) { w.UndoRedo(i == 0 ? "U" : "R", true); }
void FullView(Vesnor12& w, int) { w.Picture().BtnZMClr_Click(); }
void BackView(Vesnor12& w, int) { w.Picture().BtnZMBak_Click(); }
void ZoomMode(Vesnor12& w, int) { w.Picture().BtnZMMode_Click(); }
// i is the index of the option button, 0 for the move row and 1 for the zoom row, and must lie
// within OptImgMode.
void ViewTool(Vesnor12& w, int i) {
  w.Picture().OptImgMode[static_cast<std::size_t>(i)]->setChecked(true);
  // Called by hand because setChecked moves the mark without emitting clicked, so a handler
  // waiting for a click would not run.
  w.Picture().OptImgMode_Click(i);
}
void Mesh(Vesnor12& w, int) { w.Calc().BtnMesh_Click(); }
void Calculate(Vesnor12& w, int) { w.Calc().BtnClc_Click(); }
void Generate(Vesnor12& w, int) { w.Editor().BtnElemGen_Click(); }
void BasePoint(Vesnor12& w, int) { w.Editor().BtnGetPbase_Click(); }
void Rotate(Vesnor12& w, int) { w.Editor().BtnRotate_Click(); }
void BuildUp(Vesnor12& w, int) { w.Build().BtnBuild_Click(); }
void Register(Vesnor12& w, int) { w.Registration().BtnZaiRec_Click(); }
void PreView(Vesnor12& w, int) { w.Reports().BtnPreView_Click(); }
void PrintConfig(Vesnor12& w, int) { w.Reports().BtnPrintConfig_Click(); }
void PdfOut(Vesnor12& w, int) { w.Reports().BtnPdfOut_Click(); }
void PrintOut(Vesnor12& w, int) { w.Reports().BtnPrintOut_Click(); }
void ClcConfig(Vesnor12& w, int) { w.SettingsMenu().MnuClcConfig_Click(); }
void ImgConfig(Vesnor12& w, int) { w.SettingsMenu().MnuImgConfig_Click(); }
void LayerConfig(Vesnor12& w, int) { w.SettingsMenu().MnuLayerConfig_Click(); }
void OutputPanel(Vesnor12& w, int) { w.Outputs().BtnOutPutEtc_Click(); }
void ClipCopy(Vesnor12& w, int) { w.Outputs().BtnClipCopy_Click(); }
void ExcelOut(Vesnor12& w, int) { w.Outputs().BtnExcelOut_Click(); }
void CadOut(Vesnor12& w, int) { w.Outputs().BtnCadOut_Click(); }
void DxfOut(Vesnor12& w, int) { w.Outputs().BtnDxfOut_Click(); }
void HtmlOut(Vesnor12& w, int) { w.Outputs().BtnHtmlOut_Click(); }
void CsvOut(Vesnor12& w, int) { w.Outputs().BtnCsvOut_Click(); }
void BmpOut(Vesnor12& w, int) { w.Outputs().BtnBmpOut_Click(); }

// The display switches' boxes, which the View menu's twins toggle.
constexpr const char* kDisplaySwitchBoxes[] = {"ChkZusin", "ChkGenten", "ChkNodeElem", "ChkMesh",
                                               "ChkElemNo", "ChkNodeNo", "ChkDim"};

// The menu twins of the display switches toggle their check box, whose own
// click stores the switch and redraws; their check mark is the box's.
void Twin(Vesnor12& w, const char* box) {
  auto* check = w.Get<QCheckBox>(box);
  // The change makes the box emit toggled, the signal FollowDisplaySwitches listens to, so the
  // menu marks are brought up to date without being set here.
  check->setChecked(!check->isChecked());
}
// Each of these seven fixes one box name. The same name stands in the Checked rule of its row and
// in kDisplaySwitchBoxes; if they differed, the command would toggle one box while its mark showed
// another, or the mark would not follow at all.
void Centroid(Vesnor12& w, int) { Twin(w, "ChkZusin"); }
void CornerOrigin(Vesnor12& w, int) { Twin(w, "ChkGenten"); }
void Counts(Vesnor12& w, int) { Twin(w, "ChkNodeElem"); }
void MeshShown(Vesnor12& w, int) { Twin(w, "ChkMesh"); }
void ElementNumbers(Vesnor12& w, int) { Twin(w, "ChkElemNo"); }
void NodeNumbers(Vesnor12& w, int) { Twin(w, "ChkNodeNo"); }
void Dimensions(Vesnor12& w, int) { Twin(w, "ChkDim"); }

using commands::Command;
using commands::CommandKind;
using commands::Do;
namespace id = commands::id;

// A row has a caption just when SectionMenuLayout places its identifier in a menu; the rows
// without one, such as the rotation or the registration, are reached in other ways. A new menu
// command therefore needs a caption here and an entry there. The designated initializers must keep
// the order in which Command declares its fields, or the row does not compile.
std::vector<Command> SectionCommandRows(Vesnor12* w) {
  // Makes the rule behind a menu mark: it reads the box when it is asked, so no second copy of the
  // state has to be kept in step. The lambda keeps only the pointer to the name, which is why the
  // names passed are string literals.
  const auto box = [w](const char* name) {
    return commands::RuleOnWindow(w, [name](Vesnor12& v) { return v.Get<QCheckBox>(name)->isChecked(); });
  };
  // Kind is given where a command ends the present work, asks for a file or starts a run; the rows
  // that leave it out keep the default of Command. Where one function serves two rows, the last
  // argument of Do tells them apart, as 0 and 1 do for undo and redo.
  return {
      Command{.Id = id::FileNew, .Caption = "新規（現データの削除）(&N)", .Button = "BtnNew", .Run = Do(w, &New), .Kind = CommandKind::EndsWork},
      Command{.Id = id::FileOpen, .Caption = "既存データを開く(&O)", .Button = "BtnRead", .Run = Do(w, &Open), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileSave, .Caption = "現データを保存(&S)", .Button = "BtnSave", .Run = Do(w, &Save), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileDxfImport, .Caption = "DXF形状データの取込(&D)", .Button = "BtnDxfIn", .Run = Do(w, &DxfIn), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileExit, .Caption = "終了(&X)", .Run = Do(w, &End), .Kind = CommandKind::EndsWork},
      Command{.Id = id::EditUndo, .Caption = "元に戻す(&U)", .Button = "BtnUndoRedo(0)", .Run = Do(w, &UndoRedo, 0)},
      Command{.Id = id::EditRedo, .Caption = "やり直し(&R)", .Button = "BtnUndoRedo(1)", .Run = Do(w, &UndoRedo, 1)},
      Command{.Id = "edit.generate", .Button = "BtnElemGen", .Run = Do(w, &Generate)},
      Command{.Id = "edit.base_point", .Button = "BtnGetPbase", .Run = Do(w, &BasePoint)},
      Command{.Id = "edit.rotate", .Button = "BtnRotate", .Run = Do(w, &Rotate)},
      Command{.Id = "edit.build_up", .Button = "BtnBuild", .Run = Do(w, &BuildUp)},
      Command{.Id = id::ViewFit, .Caption = "全表示(&A)", .Button = "BtnZMClr", .Run = Do(w, &FullView)},
      Command{.Id = id::ViewBack, .Caption = "前画面(&B)", .Button = "BtnZMBak", .Run = Do(w, &BackView)},
      Command{.Id = id::ViewZoomMode, .Button = "BtnZMMode", .Run = Do(w, &ZoomMode)},
      Command{.Id = id::ViewMove, .Run = Do(w, &ViewTool, 0)},
      Command{.Id = id::ViewZoom, .Run = Do(w, &ViewTool, 1)},
      Command{.Id = "view_menu.centroid", .Caption = "図心位置を表示(&Z)", .Run = Do(w, &Centroid), .Checked = box("ChkZusin"),
          .Checkable = true},
      Command{.Id = "view_menu.corner_origin", .Caption = "図心原点を図形左下(&L)", .Run = Do(w, &CornerOrigin),
          .Checked = box("ChkGenten"), .Checkable = true},
      Command{.Id = "view_menu.counts", .Caption = "節点数・要素数を表示(&K)", .Run = Do(w, &Counts),
          .Checked = box("ChkNodeElem"), .Checkable = true},
      Command{.Id = "view_menu.mesh", .Caption = "メッシュを表示(&M)", .Run = Do(w, &MeshShown), .Checked = box("ChkMesh"),
          .Checkable = true},
      Command{.Id = id::ViewMenuElementNumbers, .Caption = "要素番号を表示(&E)", .Run = Do(w, &ElementNumbers),
          .Checked = box("ChkElemNo"), .Checkable = true},
      Command{.Id = id::ViewMenuNodeNumbers, .Caption = "節点番号を表示(&N)", .Run = Do(w, &NodeNumbers),
          .Checked = box("ChkNodeNo"), .Checkable = true},
      Command{.Id = id::ViewMenuDimensions, .Caption = "寸法を表示(&D)", .Run = Do(w, &Dimensions), .Checked = box("ChkDim"),
          .Checkable = true},
      Command{.Id = "calc.mesh", .Caption = "メッシュ作成(&M)", .Button = "BtnMesh", .Run = Do(w, &Mesh), .Kind = CommandKind::StartsRun},
      Command{.Id = id::CalcRun, .Caption = "計算実行(&C)", .Button = "BtnClc", .Run = Do(w, &Calculate), .Kind = CommandKind::StartsRun},
      Command{.Id = "output.register", .Button = "BtnZaiRec", .Run = Do(w, &Register), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPreview, .Button = "BtnPreView", .Run = Do(w, &PreView), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPrintSettings, .Caption = "印刷設定(&P)", .Button = "BtnPrintConfig",
          .Run = Do(w, &PrintConfig)},
      Command{.Id = id::OutputPdf, .Caption = "PDF形式(&P)", .Button = "BtnPdfOut", .Run = Do(w, &PdfOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputPrint, .Caption = "印刷(&P)", .Button = "BtnPrintOut", .Run = Do(w, &PrintOut), .Kind = CommandKind::StartsRun},
      Command{.Id = "output.panel", .Button = "BtnOutPutEtc", .Run = Do(w, &OutputPanel)},
      Command{.Id = id::SettingsCalculation, .Caption = "計算条件・単位設定(&T)", .Run = Do(w, &ClcConfig)},
      Command{.Id = id::SettingsImage, .Caption = "イメージ表示設定(&I)", .Run = Do(w, &ImgConfig)},
      Command{.Id = id::SettingsLayers, .Caption = "CAD・DXF出力設定(&L)", .Run = Do(w, &LayerConfig)},
      Command{.Id = id::OutputClipCopy, .Button = "BtnClipCopy", .Run = Do(w, &ClipCopy)},
      Command{.Id = id::OutputExcel, .Caption = "エクセル貼り付け(&X)", .Button = "BtnExcelOut", .Run = Do(w, &ExcelOut), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputCad, .Caption = "CAD作図(&C)", .Button = "BtnCadOut", .Run = Do(w, &CadOut), .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputDxf, .Caption = "DXF形式(&D)", .Button = "BtnDxfOut", .Run = Do(w, &DxfOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputHtml, .Caption = "HTML形式(&H)", .Button = "BtnHtmlOut", .Run = Do(w, &HtmlOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCsv, .Caption = "CSV形式(&V)", .Button = "BtnCsvOut", .Run = Do(w, &CsvOut), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputBmp, .Caption = "BMP形式(&B)", .Button = "BtnBmpOut", .Run = Do(w, &BmpOut), .Kind = CommandKind::AsksForFile},
  };
}

}  // namespace

commands::Registry SectionCommands(Vesnor12* window) {
  commands::Registry registry;
  // Taken by value, since the row is altered and then moved into the registry.
  for (Command c : SectionCommandRows(window)) {
    // Has to come before Add, which moves the row away. Rows without a button, such as the exit
    // and the display switches, pass through here too.
    commands::EnableWithItsButton(c, window);
    registry.Add(std::move(c));
  }
  // Comes after the loop, so that the registry it is given already holds every row.
  commands::CatchCommandFailures(registry, "Vesnor12");
  return registry;
}

// Call this once the menu bar has its entries and the window its check boxes and commands: the
// last line sets the marks at once, and a box missing at this moment is not connected.
void FollowDisplaySwitches(Vesnor12& window) {
  // The marks only: an entry's enabled state is shown when its menu opens.
  const auto show = [&window] {
    // The entries are looked up at each call, not stored, so no pointer is left over if the menus
    // are rebuilt. One toggle sets the marks of all checkable entries, not only the one of its own
    // box.
    for (QAction* entry : window.menuBar()->findChildren<QAction*>()) {
      // An entry whose command reports no check state gives an empty optional and is left alone.
      const std::optional<bool> on = window.Commands().IsChecked(commands::CommandOfEntry(entry));
      // QAction::setChecked emits toggled but not triggered, so setting a mark does not count as
      // choosing the entry.
      if (on && entry->isCheckable()) entry->setChecked(*on);
    }
  };
  for (const char* name : kDisplaySwitchBoxes) {
    // The window is the context object, so the connection ends with it and the reference held by
    // show is not used afterwards. Each connection has its own copy of show, which captures
    // nothing local to this function.
    if (auto* box = window.Get<QCheckBox>(name)) QObject::connect(box, &QCheckBox::toggled, &window, show);
  }
  // Without this first call, a box already ticked would have an unmarked entry until some switch
  // was toggled.
  show();
}

// Fixes only the place and order of the commands. An entry carries nothing but its identifier, so
// moving one to another menu leaves its row, with the caption, action and rules, untouched.
commands::MenuLayout SectionMenuLayout() {
  // The entries carry their commands' identifiers as their names.
  const auto entry = [](const char* command) { return commands::Entry(command, command); };
  // One separator item serves every menu, since the braced lists below copy it.
  const commands::MenuItem line = commands::Line();
  commands::MenuLayout layout;
  // Printing and its settings stand in the file menu, while the PDF and the other output files
  // have a menu of their own. Each identifier here must have a row in SectionCommandRows.
  layout.Bar = {
      commands::Submenu("", "ファイル(&F)",
                        {entry(id::FileNew), entry(id::FileOpen), entry(id::FileSave), line, entry(id::FileDxfImport),
                         line, entry(id::OutputPrint), entry(id::OutputPrintSettings), line, entry(id::FileExit)}),
      commands::Submenu("", "編集(&E)", {entry(id::EditUndo), entry(id::EditRedo)}),
      commands::Submenu("", "表示(&V)",
                        {entry(id::ViewFit), entry(id::ViewBack), line, entry("view_menu.centroid"),
                         entry("view_menu.corner_origin"), entry("view_menu.counts"), entry("view_menu.mesh"),
                         entry(id::ViewMenuElementNumbers), entry(id::ViewMenuNodeNumbers),
                         entry(id::ViewMenuDimensions)}),
      commands::Submenu("", "計算(&C)", {entry("calc.mesh"), entry(id::CalcRun)}),
      commands::Submenu("", "ファイル出力(&F)",
                        {entry(id::OutputPdf), entry(id::OutputCad), entry(id::OutputDxf), entry(id::OutputHtml),
                         entry(id::OutputCsv), entry(id::OutputBmp), line, entry(id::OutputExcel)}),
      commands::Submenu("", "環境設定(&C)",
                        {entry(id::SettingsCalculation), entry(id::SettingsImage), entry(id::SettingsLayers)}),
  };
  return layout;
}

}  // namespace section
