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

void New(Vesnor12& w, int) { w.Files().BtnNew_Click(); }
void Open(Vesnor12& w, int) { w.Files().BtnRead_Click(); }
void Save(Vesnor12& w, int) { w.Files().BtnSave_Click(); }
void DxfIn(Vesnor12& w, int) { w.DxfIn().BtnDxfIn_Click(); }
void End(Vesnor12& w, int) { w.MnuEnd_Click(); }
void UndoRedo(Vesnor12& w, int i) { w.UndoRedo(i == 0 ? "U" : "R", true); }
void FullView(Vesnor12& w, int) { w.Picture().BtnZMClr_Click(); }
void BackView(Vesnor12& w, int) { w.Picture().BtnZMBak_Click(); }
void ZoomMode(Vesnor12& w, int) { w.Picture().BtnZMMode_Click(); }
void ViewTool(Vesnor12& w, int i) {
  w.Picture().OptImgMode[static_cast<std::size_t>(i)]->setChecked(true);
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
  check->setChecked(!check->isChecked());
}
void Centroid(Vesnor12& w, int) { Twin(w, "ChkZusin"); }
void CornerOrigin(Vesnor12& w, int) { Twin(w, "ChkGenten"); }
void Counts(Vesnor12& w, int) { Twin(w, "ChkNodeElem"); }
void MeshShown(Vesnor12& w, int) { Twin(w, "ChkMesh"); }
void ElementNumbers(Vesnor12& w, int) { Twin(w, "ChkElemNo"); }
void NodeNumbers(Vesnor12& w, int) { Twin(w, "ChkNodeNo"); }
void Dimensions(Vesnor12& w, int) { Twin(w, "ChkDim"); }

using commands::Command;
using commands::Do;
using commands::Row;
namespace id = commands::id;

std::vector<Command> SectionCommandRows(Vesnor12* w) {
  const auto box = [w](const char* name) {
    return commands::RuleOnWindow(w, [name](Vesnor12& v) { return v.Get<QCheckBox>(name)->isChecked(); });
  };
  constexpr bool kCheck = true;
  return {
      Row(id::FileNew, "新規（現データの削除）(&N)", "BtnNew", 0, "", "", Do(w, &New)),
      Row(id::FileOpen, "既存データを開く(&O)", "BtnRead", 0, "", "", Do(w, &Open)),
      Row(id::FileSave, "現データを保存(&S)", "BtnSave", 0, "", "", Do(w, &Save)),
      Row(id::FileDxfImport, "DXF形状データの取込(&D)", "BtnDxfIn", 0, "", "", Do(w, &DxfIn)),
      Row(id::FileExit, "終了(&X)", "", 0, "", "", Do(w, &End)),
      Row(id::EditUndo, "元に戻す(&U)", "BtnUndoRedo(0)", 0, "", "", Do(w, &UndoRedo, 0)),
      Row(id::EditRedo, "やり直し(&R)", "BtnUndoRedo(1)", 0, "", "", Do(w, &UndoRedo, 1)),
      Row("edit.generate", "", "BtnElemGen", 0, "", "", Do(w, &Generate)),
      Row("edit.base_point", "", "BtnGetPbase", 0, "", "", Do(w, &BasePoint)),
      Row("edit.rotate", "", "BtnRotate", 0, "", "", Do(w, &Rotate)),
      Row("edit.build_up", "", "BtnBuild", 0, "", "", Do(w, &BuildUp)),
      Row(id::ViewFit, "全表示(&A)", "BtnZMClr", 0, "", "", Do(w, &FullView)),
      Row(id::ViewBack, "前画面(&B)", "BtnZMBak", 0, "", "", Do(w, &BackView)),
      Row(id::ViewZoomMode, "", "BtnZMMode", 0, "", "", Do(w, &ZoomMode)),
      Row(id::ViewMove, "", "", 0, "", "", Do(w, &ViewTool, 0)),
      Row(id::ViewZoom, "", "", 0, "", "", Do(w, &ViewTool, 1)),
      Row("view_menu.centroid", "図心位置を表示(&Z)", "", 0, "", "", Do(w, &Centroid), {}, box("ChkZusin"), kCheck),
      Row("view_menu.corner_origin", "図心原点を図形左下(&L)", "", 0, "", "", Do(w, &CornerOrigin), {}, box("ChkGenten"),
          kCheck),
      Row("view_menu.counts", "節点数・要素数を表示(&K)", "", 0, "", "", Do(w, &Counts), {}, box("ChkNodeElem"), kCheck),
      Row("view_menu.mesh", "メッシュを表示(&M)", "", 0, "", "", Do(w, &MeshShown), {}, box("ChkMesh"), kCheck),
      Row(id::ViewMenuElementNumbers, "要素番号を表示(&E)", "", 0, "", "", Do(w, &ElementNumbers), {}, box("ChkElemNo"),
          kCheck),
      Row(id::ViewMenuNodeNumbers, "節点番号を表示(&N)", "", 0, "", "", Do(w, &NodeNumbers), {}, box("ChkNodeNo"), kCheck),
      Row("view_menu.dimensions", "寸法を表示(&D)", "", 0, "", "", Do(w, &Dimensions), {}, box("ChkDim"), kCheck),
      Row("calc.mesh", "メッシュ作成(&M)", "BtnMesh", 0, "", "", Do(w, &Mesh)),
      Row(id::CalcRun, "計算実行(&C)", "BtnClc", 0, "", "", Do(w, &Calculate)),
      Row("output.register", "", "BtnZaiRec", 0, "", "", Do(w, &Register)),
      Row(id::OutputPreview, "", "BtnPreView", 0, "", "", Do(w, &PreView)),
      Row(id::OutputPrintSettings, "印刷設定(&P)", "BtnPrintConfig", 0, "", "", Do(w, &PrintConfig)),
      Row(id::OutputPdf, "PDF形式(&P)", "BtnPdfOut", 0, "", "", Do(w, &PdfOut)),
      Row(id::OutputPrint, "印刷(&P)", "BtnPrintOut", 0, "", "", Do(w, &PrintOut)),
      Row("output.panel", "", "BtnOutPutEtc", 0, "", "", Do(w, &OutputPanel)),
      Row(id::SettingsCalculation, "計算条件・単位設定(&T)", "", 0, "", "", Do(w, &ClcConfig)),
      Row(id::SettingsImage, "イメージ表示設定(&I)", "", 0, "", "", Do(w, &ImgConfig)),
      Row(id::SettingsLayers, "CAD・DXF出力設定(&L)", "", 0, "", "", Do(w, &LayerConfig)),
      Row(id::OutputClipCopy, "", "BtnClipCopy", 0, "", "", Do(w, &ClipCopy)),
      Row(id::OutputExcel, "エクセル貼り付け(&X)", "BtnExcelOut", 0, "", "", Do(w, &ExcelOut)),
      Row(id::OutputCad, "CAD作図(&C)", "BtnCadOut", 0, "", "", Do(w, &CadOut)),
      Row(id::OutputDxf, "DXF形式(&D)", "BtnDxfOut", 0, "", "", Do(w, &DxfOut)),
      Row(id::OutputHtml, "HTML形式(&H)", "BtnHtmlOut", 0, "", "", Do(w, &HtmlOut)),
      Row(id::OutputCsv, "CSV形式(&V)", "BtnCsvOut", 0, "", "", Do(w, &CsvOut)),
      Row(id::OutputBmp, "BMP形式(&B)", "BtnBmpOut", 0, "", "", Do(w, &BmpOut)),
  };
}

constexpr const char* kFileMenu[] = {id::FileNew,     id::FileOpen,           id::FileSave, "-", id::FileDxfImport, "-",
                                     id::OutputPrint, id::OutputPrintSettings, "-",          id::FileExit};
constexpr const char* kEditMenu[] = {id::EditUndo, id::EditRedo};
constexpr const char* kViewMenu[] = {id::ViewFit,
                                     id::ViewBack,
                                     "-",
                                     "view_menu.centroid",
                                     "view_menu.corner_origin",
                                     "view_menu.counts",
                                     "view_menu.mesh",
                                     id::ViewMenuElementNumbers,
                                     id::ViewMenuNodeNumbers,
                                     "view_menu.dimensions"};
constexpr const char* kCalcMenu[] = {"calc.mesh", id::CalcRun};
constexpr const char* kSettingsMenu[] = {id::SettingsCalculation, id::SettingsImage, id::SettingsLayers};
constexpr const char* kFileOutMenu[] = {id::OutputPdf,  id::OutputCad, id::OutputDxf, id::OutputHtml,
                                        id::OutputCsv,  id::OutputBmp, "-",           id::OutputExcel};

const SectionMenu kMenus[] = {
    {"ファイル(&F)", kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"編集(&E)", kEditMenu, static_cast<int>(std::size(kEditMenu))},
    {"表示(&V)", kViewMenu, static_cast<int>(std::size(kViewMenu))},
    {"計算(&C)", kCalcMenu, static_cast<int>(std::size(kCalcMenu))},
    {"ファイル出力(&F)", kFileOutMenu, static_cast<int>(std::size(kFileOutMenu))},
    {"環境設定(&C)", kSettingsMenu, static_cast<int>(std::size(kSettingsMenu))},
};

}  // namespace

commands::Registry SectionCommands(Vesnor12* window) {
  commands::Registry registry;
  for (Command c : SectionCommandRows(window)) {
    // A command with a button runs while its button is enabled.
    if (!c.Button.empty()) {
      c.Enabled = commands::RuleOnWindow(window, [button = c.Button](Vesnor12& w) {
        const QWidget* control = w.FindControl(button);
        return control == nullptr || control->isEnabled();
      });
    }
    registry.Add(std::move(c));
  }
  commands::CatchCommandFailures(registry, "Vesnor12");
  return registry;
}

void FollowDisplaySwitches(Vesnor12& window) {
  // The marks only: an entry's enabled state is shown when its menu opens.
  const auto show = [&window] {
    for (QAction* entry : window.menuBar()->findChildren<QAction*>()) {
      const std::optional<bool> on = window.Commands().IsChecked(commands::CommandOfEntry(entry));
      if (on && entry->isCheckable()) entry->setChecked(*on);
    }
  };
  for (const char* name : kDisplaySwitchBoxes) {
    if (auto* box = window.Get<QCheckBox>(name)) QObject::connect(box, &QCheckBox::toggled, &window, show);
  }
  show();
}

int SectionMenuCount() { return static_cast<int>(std::size(kMenus)); }
SectionMenu SectionMenuAt(int index) { return kMenus[index]; }

}  // namespace section
