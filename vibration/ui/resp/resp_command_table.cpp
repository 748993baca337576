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
using commands::CommandKind;
namespace id = commands::id;

// The part's work of a row.
std::function<void()> Run(QxResp12* window, void (*run)(QxResp12&)) { return commands::OnWindow(window, run); }

std::vector<Command> RespCommandRows(QxResp12* w) {
  // The calculation and the damping paste need the structure handed over.
  const auto structure = commands::RuleOnWindow(w, [](QxResp12& r) { return r.HasStructure(); });
  return {
      Command{.Id = id::FileOpen, .Caption = "既存計算結果を開く(&O)", .Button = "BtnRead",
          .Run = Run(w, [](QxResp12& r) { r.BtnRead_Click(); }), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileSave, .Caption = "現計算結果を保存(&S)", .Button = "BtnSave",
          .Run = Run(w, [](QxResp12& r) { r.BtnSave_Click(); }), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileExit, .Caption = "終了(&X)", .Run = Run(w, [](QxResp12& r) { r.MnuEnd_Click(); }), .Kind = CommandKind::EndsWork},
      Command{.Id = id::CalcRun, .Button = "BtnClc", .Run = Run(w, [](QxResp12& r) { (void)r.BtnClc_Click(); }),
          .Enabled = structure, .Kind = CommandKind::StartsRun},
      Command{.Id = "calc.damp_paste", .Button = "BtnDampPaste",
          .Run = Run(w, [](QxResp12& r) { r.BtnDampPaste_Click(); }), .Enabled = structure},
      Command{.Id = id::OutputCsv, .Caption = "CSV形式(&V)", .Button = "BtnCsvOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnCsvOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputHtml, .Caption = "HTML形式(&H)", .Button = "BtnHtmlOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnHtmlOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputBmp, .Caption = "BMP形式(&B)", .Button = "BtnBmpOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnBmpOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputClipCopy, .Button = "BtnClipCopy",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnClipCopy_Click(); }), .NeedsResult = true},
      Command{.Id = id::OutputExcel, .Caption = "エクセル貼り付け(&X)", .Button = "BtnExcelOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnExcelOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPreview, .Button = "BtnPreView",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnPreView_Click(); }), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPdf, .Caption = "PDF形式(&P)", .Button = "BtnPdfOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnPdfOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputPrint, .Caption = "計算書印刷(&P)", .Button = "BtnPrintOut",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnPrintOut_Click(); }), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPrintSettings, .Caption = "印刷設定(&P)", .Button = "BtnPrintConfig",
          .Run = Run(w, [](QxResp12& r) { r.Outputs().BtnPrintConfig_Click(); })},
      Command{.Id = id::ResultResetWidths, .Button = "BtnColWid",
          .Run = Run(w, [](QxResp12& r) { r.Results().BtnColWid_Click(); }), .NeedsResult = true},
      // The View menu's switches carry no check marks: the picture shows
      // what is on.
      Command{.Id = id::ViewMenuNodeNumbers, .Caption = "節点番号(&N)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::NodeNumbers); })},
      Command{.Id = id::ViewMenuElementNumbers, .Caption = "要素番号(&E)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::ElemNumbers); })},
      Command{.Id = id::ViewMenuMaterialNumbers, .Caption = "材料番号(&Z)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MatNumbers); })},
      Command{.Id = id::ViewMenuPointLoads, .Caption = "集中荷重イメージ(&L)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::PointLoads); })},
      Command{.Id = id::ViewMenuDistributedLoads, .Caption = "分布荷重イメージ(&D)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::DistLoads); })},
      Command{.Id = id::ViewMenuMomentLoads, .Caption = "モーメント荷重イメージ(&M)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MomentLoads); })},
      Command{.Id = id::ViewMenuGlobalAxes[0], .Caption = "非表示(&D)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetTriadCorner(0); })},
      Command{.Id = id::ViewMenuGlobalAxes[1], .Caption = "右下(&R)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetTriadCorner(1); })},
      Command{.Id = id::ViewMenuGlobalAxes[2], .Caption = "左下(&L)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetTriadCorner(2); })},
      Command{.Id = id::ViewMenuGlobalAxes[3], .Caption = "左上(&M)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetTriadCorner(3); })},
      Command{.Id = id::ViewMenuGlobalAxes[4], .Caption = "右上(&N)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetTriadCorner(4); })},
      Command{.Id = id::ViewMenuMemberAxes, .Caption = "部材座標(&B)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Toggle(RespViewSwitch::MemberAxes); })},
      Command{.Id = id::ViewMenuSectionShape[0], .Caption = "非表示(&D)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetSectionDisplay(0); })},
      Command{.Id = id::ViewMenuSectionShape[1], .Caption = "自動縮尺(&A)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetSectionDisplay(1); })},
      Command{.Id = id::ViewMenuSectionShape[2], .Caption = "縮尺なし(&N)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().SetSectionDisplay(2); })},
      Command{.Id = id::SettingsImage, .Caption = "イメージ表示条件設定(&M)",
          .Run = Run(w, [](QxResp12& r) { r.Picture().MnuImgConfig_Click(); })},
      Command{.Id = id::PictureImageSettings, .Button = "BtnDspSet",
          .Run = Run(w, [](QxResp12& r) { r.Picture().BtnDspSet_Click(); })},
      Command{.Id = id::AnimationRunStop, .Button = "BtnAnimation",
          .Run = Run(w, [](QxResp12& r) { r.Picture().BtnAnimation_Click(); }), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::AnimationAviFile, .Button = "BtnGenAVI",
          .Run = Run(w, [](QxResp12& r) { r.Picture().BtnGenAVI_Click(); }), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::ViewFit, .Button = "BtnZMClr",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Strip().BtnZMClr_Click(); })},
      Command{.Id = id::ViewBack, .Button = "BtnZMBak",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Strip().BtnZMBak_Click(); }),
          .Enabled = commands::RuleOnWindow(w, [](QxResp12& r) { return r.Picture().Strip().HasPreviousView(); })},
      Command{.Id = id::ViewZoomMode, .Button = "BtnZMMode",
          .Run = Run(w, [](QxResp12& r) { r.Picture().Strip().BtnZMMode_Click(); })},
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
