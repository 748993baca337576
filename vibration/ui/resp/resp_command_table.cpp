#include "vibration/ui/resp/resp_command_table.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {

namespace {

using commands::Command;
namespace id = commands::id;

// The part's work of a row.
std::function<void()> Run(QxResp12* window, void (*run)(QxResp12&)) { return commands::OnWindow(window, run); }

std::vector<Command> RespCommandRows(QxResp12* w) {
  // A command that needs a valid result shown, with its button.
  const auto result = [w](const char* identifier, const char* caption, const char* button, void (*run)(QxResp12&)) {
    return Command{.Id = identifier, .Caption = caption, .Button = button, .Run = Run(w, run), .NeedsResult = true};
  };
  const auto any = [w](const char* identifier, const char* caption, const char* button, void (*run)(QxResp12&),
                       std::function<bool()> enabled = {}) {
    return Command{.Id = identifier, .Caption = caption, .Button = button, .Run = Run(w, run),
            .Enabled = std::move(enabled)};
  };
  // The calculation and the damping paste need the structure handed over.
  const auto structure = commands::RuleOnWindow(w, [](QxResp12& r) { return r.HasStructure(); });
  return {
      any(id::FileOpen, "既存計算結果を開く(&O)", "BtnRead", [](QxResp12& r) { r.BtnRead_Click(); }),
      result(id::FileSave, "現計算結果を保存(&S)", "BtnSave", [](QxResp12& r) { r.BtnSave_Click(); }),
      any(id::FileExit, "終了(&X)", "", [](QxResp12& r) { r.MnuEnd_Click(); }),
      any(id::CalcRun, "", "BtnClc", [](QxResp12& r) { (void)r.BtnClc_Click(); }, structure),
      any("calc.damp_paste", "", "BtnDampPaste", [](QxResp12& r) { r.BtnDampPaste_Click(); }, structure),
      result(id::OutputCsv, "CSV形式(&V)", "BtnCsvOut", [](QxResp12& r) { r.Outputs().BtnCsvOut_Click(); }),
      result(id::OutputHtml, "HTML形式(&H)", "BtnHtmlOut", [](QxResp12& r) { r.Outputs().BtnHtmlOut_Click(); }),
      result(id::OutputBmp, "BMP形式(&B)", "BtnBmpOut", [](QxResp12& r) { r.Outputs().BtnBmpOut_Click(); }),
      result(id::OutputClipCopy, "", "BtnClipCopy", [](QxResp12& r) { r.Outputs().BtnClipCopy_Click(); }),
      result(id::OutputExcel, "エクセル貼り付け(&X)", "BtnExcelOut", [](QxResp12& r) { r.Outputs().BtnExcelOut_Click(); }),
      result(id::OutputPreview, "", "BtnPreView", [](QxResp12& r) { r.Outputs().BtnPreView_Click(); }),
      result(id::OutputPdf, "PDF形式(&P)", "BtnPdfOut", [](QxResp12& r) { r.Outputs().BtnPdfOut_Click(); }),
      result(id::OutputPrint, "計算書印刷(&P)", "BtnPrintOut", [](QxResp12& r) { r.Outputs().BtnPrintOut_Click(); }),
      any(id::OutputPrintSettings, "印刷設定(&P)", "BtnPrintConfig",
          [](QxResp12& r) { r.Outputs().BtnPrintConfig_Click(); }),
      result(id::ResultResetWidths, "", "BtnColWid", [](QxResp12& r) { r.Results().BtnColWid_Click(); }),
      // The View menu's switches carry no check marks: the picture shows
      // what is on.
      any(id::ViewMenuNodeNumbers, "節点番号(&N)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::NodeNumbers); }),
      any(id::ViewMenuElementNumbers, "要素番号(&E)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::ElemNumbers); }),
      any(id::ViewMenuMaterialNumbers, "材料番号(&Z)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MatNumbers); }),
      any(id::ViewMenuPointLoads, "集中荷重イメージ(&L)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::PointLoads); }),
      any(id::ViewMenuDistributedLoads, "分布荷重イメージ(&D)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::DistLoads); }),
      any(id::ViewMenuMomentLoads, "モーメント荷重イメージ(&M)", "",
          [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MomentLoads); }),
      any(id::ViewMenuGlobalAxes[0], "非表示(&D)", "", [](QxResp12& r) { r.Picture().SetTriadCorner(0); }),
      any(id::ViewMenuGlobalAxes[1], "右下(&R)", "", [](QxResp12& r) { r.Picture().SetTriadCorner(1); }),
      any(id::ViewMenuGlobalAxes[2], "左下(&L)", "", [](QxResp12& r) { r.Picture().SetTriadCorner(2); }),
      any(id::ViewMenuGlobalAxes[3], "左上(&M)", "", [](QxResp12& r) { r.Picture().SetTriadCorner(3); }),
      any(id::ViewMenuGlobalAxes[4], "右上(&N)", "", [](QxResp12& r) { r.Picture().SetTriadCorner(4); }),
      any(id::ViewMenuMemberAxes, "部材座標(&B)", "", [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MemberAxes); }),
      any(id::ViewMenuSectionShape[0], "非表示(&D)", "", [](QxResp12& r) { r.Picture().SetSectionDisplay(0); }),
      any(id::ViewMenuSectionShape[1], "自動縮尺(&A)", "", [](QxResp12& r) { r.Picture().SetSectionDisplay(1); }),
      any(id::ViewMenuSectionShape[2], "縮尺なし(&N)", "", [](QxResp12& r) { r.Picture().SetSectionDisplay(2); }),
      any(id::SettingsImage, "イメージ表示条件設定(&M)", "", [](QxResp12& r) { r.Picture().MnuImgConfig_Click(); }),
      any(id::PictureImageSettings, "", "BtnDspSet", [](QxResp12& r) { r.Picture().BtnDspSet_Click(); }),
      result(id::AnimationRunStop, "", "BtnAnimation", [](QxResp12& r) { r.Picture().BtnAnimation_Click(); }),
      result(id::AnimationAviFile, "", "BtnGenAVI", [](QxResp12& r) { r.Picture().BtnGenAVI_Click(); }),
      any(id::ViewFit, "", "BtnZMClr", [](QxResp12& r) { r.Picture().Strip().BtnZMClr_Click(); }),
      any(id::ViewBack, "", "BtnZMBak", [](QxResp12& r) { r.Picture().Strip().BtnZMBak_Click(); },
          commands::RuleOnWindow(w, [](QxResp12& r) { return r.Picture().Strip().HasPreviousView(); })),
      any(id::ViewZoomMode, "", "BtnZMMode", [](QxResp12& r) { r.Picture().Strip().BtnZMMode_Click(); }),
  };
}

}  // namespace

commands::MenuLayout RespMenuLayout() {
  using commands::Array;
  using commands::Entry;
  using commands::Line;
  using commands::Submenu;
  commands::MenuLayout layout;
  layout.Bar = {
      Submenu("MnuFile", "ファイル(&F)",
              {Entry("MnuRead", id::FileOpen), Entry("MnuSave", id::FileSave), Line(),
               Entry("MnuPrintOut", id::OutputPrint),
               Submenu("MnuFileOut", "ファイル出力(&F)",
                       {Entry("MnuPdfOut", id::OutputPdf), Entry("MnuBmpOut", id::OutputBmp),
                        Entry("MnuCsvOut", id::OutputCsv), Entry("MnuHtmlOut", id::OutputHtml)}),
               Entry("MnuExcelOut", id::OutputExcel), Line(), Entry("MnuEnd", id::FileExit)}),
      Submenu("MnuConfig", "環境設定(&C)",
              {Entry("MnuImgConfig", id::SettingsImage), Entry("MnuPrintConfig", id::OutputPrintSettings)}),
      Submenu("MnuView", "表示(&V)",
              {Entry("MnuViewNodeNo", id::ViewMenuNodeNumbers), Entry("MnuViewElemNo", id::ViewMenuElementNumbers),
               Entry("MnuViewZaiNo", id::ViewMenuMaterialNumbers), Entry("MnuViewLoadImg", id::ViewMenuPointLoads),
               Entry("MnuViewDistLoadImg", id::ViewMenuDistributedLoads),
               Entry("MnuViewLoadMImg", id::ViewMenuMomentLoads),
               Submenu("MnuViewAxisGTop", "全体座標(&A)",
                       {Array("MnuViewAxisG", id::ViewMenuGlobalAxes)}),
               Entry("MnuViewAxisB", id::ViewMenuMemberAxes),
               Submenu("MnuViewVesDspTop", "断面形状(&K)",
                       {Array("MnuViewVesDsp", id::ViewMenuSectionShape)})}),
  };
  return layout;
}

commands::Registry RespCommands(QxResp12* window) {
  commands::Registry registry;
  for (Command& c : RespCommandRows(window)) {
    // Every command but the animation's own stops a running animation
    // first.
    if (c.Id != id::AnimationRunStop) {
      c.Run = [window, run = std::move(c.Run)] {
        if (window != nullptr) window->StopAnimation();
        run();
      };
    }
    registry.Add(std::move(c));
  }
  registry.SetResultRule(commands::RuleOnWindow(window, [](QxResp12& w) { return w.ResultValid(); }));
  commands::CatchCommandFailures(registry, "QxResp12");
  return registry;
}

}  // namespace vibration
