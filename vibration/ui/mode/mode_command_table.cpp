#include "vibration/ui/mode/mode_command_table.h"

#include <string>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"
#include "vibration/ui/mode/mode_messages.h"
#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {

namespace {

using commands::Command;
using commands::Do;
using commands::Row;
namespace id = commands::id;

void Open(QxMode12& w, int) { w.Cmds().BtnRead_Click(); }
void Save(QxMode12& w, int) { w.Cmds().BtnSave_Click(); }
void PrintOut(QxMode12& w, int) { w.Outputs().BtnPrintOut_Click(); }
void PdfOut(QxMode12& w, int) { w.Outputs().BtnPdfOut_Click(); }
void BmpOut(QxMode12& w, int) { w.Outputs().BtnBmpOut_Click(); }
void CsvOut(QxMode12& w, int) { w.Outputs().BtnCsvOut_Click(); }
void HtmlOut(QxMode12& w, int) { w.Outputs().BtnHtmlOut_Click(); }
void ExcelOut(QxMode12& w, int) { w.Outputs().BtnExcelOut_Click(); }
void ClipCopy(QxMode12& w, int) { w.Outputs().BtnClipCopy_Click(); }
void PreView(QxMode12& w, int) { w.Outputs().BtnPreView_Click(); }
void PrintConfig(QxMode12& w, int) { w.Outputs().BtnPrintConfig_Click(); }
void End(QxMode12& w, int) {
  w.SaveSettings();
  w.close();
}
void ImageSettings(QxMode12& w, int) { w.MnuImgConfig_Click(); }
// The button draws the picture (or stops the swing) before the dialog.
void PictureImageSettings(QxMode12& w, int) {
  w.ViewChanged();
  w.MnuImgConfig_Click();
}
void Calculate(QxMode12& w, int) { w.Cmds().BtnClc_Click(); }
void CriticalDamping(QxMode12& w, int) { w.Cmds().BtnCrDamp_Click(); }
void DampingRate(QxMode12& w, int) { w.Cmds().BtnDampRate_Click(); }
void DampingCopy(QxMode12& w, int) { w.Cmds().BtnDampCopy_Click(); }
void WholeView(QxMode12& w, int) { w.Picture().Strip().BtnZMClr_Click(); }
void PreviousView(QxMode12& w, int) { w.Picture().Strip().BtnZMBak_Click(); }
void ZoomMode(QxMode12& w, int) { w.Picture().Strip().BtnZMMode_Click(); }
void Animation(QxMode12& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFilm(QxMode12& w, int) { w.Picture().BtnGenAVI_Click(); }

// The view menu's switches: what the picture shows, and the picture drawn
// again.
void Toggle(QxMode12& w, bool ModePictureOptions::*on) {
  ModePictureOptions& shown = w.Doc().View.Picture;
  shown.*on = !(shown.*on);
  w.ViewChanged();
}
void NodeNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::NodeNumbers); }
void ElemNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::ElemNumbers); }
void MatNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::MatNumbers); }
void MemberAxes(QxMode12& w, int) { Toggle(w, &ModePictureOptions::MemberAxes); }
void GlobalAxes(QxMode12& w, int corner) {
  w.Doc().View.Picture.GlobalAxes = corner;
  w.ViewChanged();
}
void SectionShapes(QxMode12& w, int display) {
  w.Doc().View.Picture.SectionShapes = display;
  // An outline shown again is read again from the library.
  if (display >= 1) w.Doc().View.Outlines.ToRead = true;
  w.ViewChanged();
}

std::vector<Command> ModeCommandRows(QxMode12* w) {
  const auto shown = [w](bool ModePictureOptions::*on) {
    return commands::RuleOnWindow(w, [on](QxMode12& m) { return m.Doc().View.Picture.*on; });
  };
  const auto corner = [w](int i) {
    return commands::RuleOnWindow(w, [i](QxMode12& m) { return m.Doc().View.Picture.GlobalAxes == i; });
  };
  const auto sections = [w](int i) {
    return commands::RuleOnWindow(w, [i](QxMode12& m) { return m.Doc().View.Picture.SectionShapes == i; });
  };
  constexpr bool kCheck = true, kNeedsResult = true;
  const auto result = [w](const char* identifier, const char* caption, const char* button,
                          void (*run)(QxMode12&, int)) {
    return Row(identifier, caption, button, 0, "", "", Do(w, run), {}, {}, false, kNeedsResult);
  };
  std::vector<Command> rows = {
      Row(id::FileOpen, "既存計算結果を開く(&O)", "BtnRead", 0, "", "", Do(w, &Open)),
      result(id::FileSave, "現計算結果を保存(&S)", "BtnSave", &Save),
      result(id::OutputPrint, "計算書印刷(&P)", "BtnPrintOut", &PrintOut),
      result(id::OutputPdf, "PDF形式(&P)", "BtnPdfOut", &PdfOut),
      result(id::OutputBmp, "BMP形式(&B)", "BtnBmpOut", &BmpOut),
      result(id::OutputCsv, "CSV形式(&V)", "BtnCsvOut", &CsvOut),
      result(id::OutputHtml, "HTML形式(&H)", "BtnHtmlOut", &HtmlOut),
      result(id::OutputExcel, "エクセル貼り付け(&X)", "BtnExcelOut", &ExcelOut),
      result(id::OutputClipCopy, "", "BtnClipCopy", &ClipCopy),
      result(id::OutputPreview, "", "BtnPreView", &PreView),
      Row(id::OutputPrintSettings, "印刷設定(&P)", "BtnPrintConfig", 0, "", "", Do(w, &PrintConfig)),
      Row(id::FileExit, "終了(&X)", "", 0, "", "", Do(w, &End)),
      Row(id::SettingsImage, "イメージ表示条件設定(&M)", "", 0, "", "", Do(w, &ImageSettings)),
      Row(id::PictureImageSettings, "", "BtnDspSet", 0, "", "", Do(w, &PictureImageSettings)),
      Row(id::CalcRun, "", "BtnClc", 0, "", "", Do(w, &Calculate)),
      Row("damp.critical", "", "BtnCrDamp", 0, "", "", Do(w, &CriticalDamping)),
      Row("damp.rate", "", "BtnDampRate", 0, "", "", Do(w, &DampingRate)),
      Row("damp.copy", "", "BtnDampCopy", 0, "", "", Do(w, &DampingCopy)),
      Row(id::ViewFit, "", "BtnZMClr", 0, "", "", Do(w, &WholeView)),
      Row(id::ViewBack, "", "BtnZMBak", 0, "", "", Do(w, &PreviousView)),
      Row(id::ViewZoomMode, "", "BtnZMMode", 0, "", "", Do(w, &ZoomMode)),
      Row(id::ViewMenuNodeNumbers, "節点番号(&N)", "", 0, "", "", Do(w, &NodeNumbers), {},
          shown(&ModePictureOptions::NodeNumbers), kCheck),
      Row(id::ViewMenuElementNumbers, "要素番号(&E)", "", 0, "", "", Do(w, &ElemNumbers), {},
          shown(&ModePictureOptions::ElemNumbers), kCheck),
      Row(id::ViewMenuMaterialNumbers, "材料番号(&Z)", "", 0, "", "", Do(w, &MatNumbers), {},
          shown(&ModePictureOptions::MatNumbers), kCheck),
  };
  const char* const axes[] = {"非表示(&D)", "右下(&R)", "左下(&L)", "左上(&M)", "右上(&N)"};
  for (int i = 0; i <= 4; ++i) {
    rows.push_back(
        Row(id::ViewMenuGlobalAxes[i], axes[i], "", 0, "", "", Do(w, &GlobalAxes, i), {}, corner(i), kCheck));
  }
  rows.push_back(Row(id::ViewMenuMemberAxes, "部材座標(&B)", "", 0, "", "", Do(w, &MemberAxes), {},
                     shown(&ModePictureOptions::MemberAxes), kCheck));
  const char* const shapes[] = {"非表示(&D)", "自動縮尺(&A)", "縮尺なし(&N)"};
  for (int i = 0; i <= 2; ++i) {
    rows.push_back(
        Row(id::ViewMenuSectionShape[i], shapes[i], "", 0, "", "", Do(w, &SectionShapes, i), {}, sections(i), kCheck));
  }
  rows.push_back(result(id::AnimationRunStop, "", "BtnAnimation", &Animation));
  rows.push_back(result(id::AnimationAviFile, "", "BtnGenAVI", &AnimationFilm));
  return rows;
}

}  // namespace

commands::Registry ModeCommandTable(QxMode12* window) {
  commands::Registry registry;
  for (Command& c : ModeCommandRows(window)) registry.Add(std::move(c));
  registry.SetResultRule(commands::RuleOnWindow(window, [](QxMode12& w) { return w.Doc().Session.Flags.Present; }));
  commands::CatchCommandFailures(registry, kModeTitle);
  return registry;
}

}  // namespace vibration::mode
