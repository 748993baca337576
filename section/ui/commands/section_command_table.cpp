#include "section/ui/commands/section_command_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>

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

// The menu twins of the display switches toggle their check box, whose own
// click stores the switch and redraws, and show its state as their check
// mark.
template <const char* Box, const char* Id>
void Twin(Vesnor12& w, int) {
  auto* box = w.Get<QCheckBox>(Box);
  box->setChecked(!box->isChecked());
  if (auto* entry = w.findChild<QAction*>(Id)) entry->setChecked(box->isChecked());
}
constexpr char kChkZusin[] = "ChkZusin", kCentroid[] = "view.switch.centroid";
constexpr char kChkGenten[] = "ChkGenten", kCornerOrigin[] = "view.switch.corner_origin";
constexpr char kChkNodeElem[] = "ChkNodeElem", kCounts[] = "view.switch.counts";
constexpr char kChkMesh[] = "ChkMesh", kMesh[] = "view.switch.mesh";
constexpr char kChkElemNo[] = "ChkElemNo", kElementNumbers[] = "view.switch.element_numbers";
constexpr char kChkNodeNo[] = "ChkNodeNo", kNodeNumbers[] = "view.switch.node_numbers";
constexpr char kChkDim[] = "ChkDim", kDimensions[] = "view.switch.dimensions";

struct CommandBinding {
  const char* Id;
  const char* Caption;  // "" for no menu entry
  const char* Button;   // "" for none
  void (*Run)(Vesnor12&, int);
  int Index = 0;
  bool Checkable = false;
};

constexpr CommandBinding kCommands[] = {
    {"file.new", "新規（現データの削除）(&N)", "BtnNew", &New},
    {"file.open", "既存データを開く(&O)", "BtnRead", &Open},
    {"file.save", "現データを保存(&S)", "BtnSave", &Save},
    {"file.dxf_in", "DXF形状データの取込(&D)", "BtnDxfIn", &DxfIn},
    {"file.exit", "終了(&X)", "", &End},
    {"edit.undo", "元に戻す(&U)", "BtnUndoRedo(0)", &UndoRedo, 0},
    {"edit.redo", "やり直し(&R)", "BtnUndoRedo(1)", &UndoRedo, 1},
    {"edit.generate", "", "BtnElemGen", &Generate},
    {"edit.base_point", "", "BtnGetPbase", &BasePoint},
    {"edit.rotate", "", "BtnRotate", &Rotate},
    {"edit.build_up", "", "BtnBuild", &BuildUp},
    {"view.fit", "全表示(&A)", "BtnZMClr", &FullView},
    {"view.back", "前画面(&B)", "BtnZMBak", &BackView},
    {"view.zoom_mode", "", "BtnZMMode", &ZoomMode},
    {"view.move", "", "", &ViewTool, 0},
    {"view.zoom", "", "", &ViewTool, 1},
    {kCentroid, "図心位置を表示(&Z)", "", &Twin<kChkZusin, kCentroid>, 0, true},
    {kCornerOrigin, "図心原点を図形左下(&L)", "", &Twin<kChkGenten, kCornerOrigin>, 0, true},
    {kCounts, "節点数・要素数を表示(&K)", "", &Twin<kChkNodeElem, kCounts>, 0, true},
    {kMesh, "メッシュを表示(&M)", "", &Twin<kChkMesh, kMesh>, 0, true},
    {kElementNumbers, "要素番号を表示(&E)", "", &Twin<kChkElemNo, kElementNumbers>, 0, true},
    {kNodeNumbers, "節点番号を表示(&N)", "", &Twin<kChkNodeNo, kNodeNumbers>, 0, true},
    {kDimensions, "寸法を表示(&D)", "", &Twin<kChkDim, kDimensions>, 0, true},
    {"calc.mesh", "メッシュ作成(&M)", "BtnMesh", &Mesh},
    {"calc.run", "計算実行(&C)", "BtnClc", &Calculate},
    {"output.register", "", "BtnZaiRec", &Register},
    {"report.preview", "", "BtnPreView", &PreView},
    {"report.settings", "印刷設定(&P)", "BtnPrintConfig", &PrintConfig},
    {"report.pdf", "PDF形式(&P)", "BtnPdfOut", &PdfOut},
    {"report.print", "印刷(&P)", "BtnPrintOut", &PrintOut},
    {"output.panel", "", "BtnOutPutEtc", &OutputPanel},
    {"settings.calc", "計算条件・単位設定(&T)", "", &ClcConfig},
    {"settings.image", "イメージ表示設定(&I)", "", &ImgConfig},
    {"settings.layers", "CAD・DXF出力設定(&L)", "", &LayerConfig},
    {"output.copy", "", "BtnClipCopy", &ClipCopy},
    {"output.excel", "エクセル貼り付け(&X)", "BtnExcelOut", &ExcelOut},
    {"output.cad", "CAD作図(&C)", "BtnCadOut", &CadOut},
    {"output.dxf", "DXF形式(&D)", "BtnDxfOut", &DxfOut},
    {"output.html", "HTML形式(&H)", "BtnHtmlOut", &HtmlOut},
    {"output.csv", "CSV形式(&V)", "BtnCsvOut", &CsvOut},
    {"output.bmp", "BMP形式(&B)", "BtnBmpOut", &BmpOut},
};

constexpr const char* kFileMenu[] = {"file.new",     "file.open",       "file.save", "-", "file.dxf_in", "-",
                                     "report.print", "report.settings", "-",         "file.exit"};
constexpr const char* kEditMenu[] = {"edit.undo", "edit.redo"};
constexpr const char* kViewMenu[] = {"view.fit",
                                     "view.back",
                                     "-",
                                     "view.switch.centroid",
                                     "view.switch.corner_origin",
                                     "view.switch.counts",
                                     "view.switch.mesh",
                                     "view.switch.element_numbers",
                                     "view.switch.node_numbers",
                                     "view.switch.dimensions"};
constexpr const char* kCalcMenu[] = {"calc.mesh", "calc.run"};
constexpr const char* kSettingsMenu[] = {"settings.calc", "settings.image", "settings.layers"};
constexpr const char* kFileOutMenu[] = {"report.pdf", "output.cad", "output.dxf", "output.html", "output.csv", "output.bmp", "-",
                                        "output.excel"};

const SectionMenu kMenus[] = {
    {"ファイル(&F)", kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"編集(&E)", kEditMenu, static_cast<int>(std::size(kEditMenu))},
    {"表示(&V)", kViewMenu, static_cast<int>(std::size(kViewMenu))},
    {"計算(&C)", kCalcMenu, static_cast<int>(std::size(kCalcMenu))},
    {"ファイル出力(&F)", kFileOutMenu, static_cast<int>(std::size(kFileOutMenu))},
    {"環境設定(&C)", kSettingsMenu, static_cast<int>(std::size(kSettingsMenu))},
};

}  // namespace

commands::Registry SectionCommands(Vesnor12& window) {
  commands::Registry registry;
  for (const CommandBinding& b : kCommands) {
    commands::Command c;
    c.Id = b.Id;
    c.Caption = b.Caption;
    c.Button = b.Button;
    c.Checkable = b.Checkable;
    Vesnor12* w = &window;
    const std::string button = b.Button;
    // A command with a button runs while its button is enabled.
    if (!button.empty()) {
      c.Enabled = [w, button] {
        QWidget* control = w->FindControl(button);
        return control == nullptr || control->isEnabled();
      };
    }
    auto* run = b.Run;
    const int index = b.Index;
    c.Run = [w, run, index] { run(*w, index); };
    registry.Add(std::move(c));
  }
  return registry;
}

int SectionMenuCount() { return static_cast<int>(std::size(kMenus)); }
SectionMenu SectionMenuAt(int index) { return kMenus[index]; }

}  // namespace section
