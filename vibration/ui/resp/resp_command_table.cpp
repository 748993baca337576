#include "vibration/ui/resp/resp_command_table.h"

#include <string_view>

#include "common/ui/commands/command_actions.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {

namespace {

struct Binding {
  const char* Id;
  const char* Caption;  // the menu entry's (empty: no entry)
  const char* Button;
  void (*Run)(QxResp12&);
  bool NeedsResult;  // only while a valid result is shown
};

constexpr Binding kBindings[] = {
    {"file.open", "既存計算結果を開く(&O)", "BtnRead", [](QxResp12& w) { w.BtnRead_Click(); }, false},
    {"file.save", "現計算結果を保存(&S)", "BtnSave", [](QxResp12& w) { w.BtnSave_Click(); }, true},
    {"file.exit", "終了(&X)", "", [](QxResp12& w) { w.MnuEnd_Click(); }, false},
    {"calc.run", "", "BtnClc", [](QxResp12& w) { (void)w.BtnClc_Click(); }, false},
    {"calc.damp_paste", "", "BtnDampPaste", [](QxResp12& w) { w.BtnDampPaste_Click(); }, false},
    {"output.csv", "CSV形式(&V)", "BtnCsvOut", [](QxResp12& w) { w.Outputs().BtnCsvOut_Click(); }, true},
    {"output.html", "HTML形式(&H)", "BtnHtmlOut", [](QxResp12& w) { w.Outputs().BtnHtmlOut_Click(); }, true},
    {"output.bmp", "BMP形式(&B)", "BtnBmpOut", [](QxResp12& w) { w.Outputs().BtnBmpOut_Click(); }, true},
    {"output.clip_copy", "", "BtnClipCopy", [](QxResp12& w) { w.Outputs().BtnClipCopy_Click(); }, true},
    {"output.excel", "エクセル貼り付け(&X)", "BtnExcelOut", [](QxResp12& w) { w.Outputs().BtnExcelOut_Click(); }, true},
    {"output.preview", "", "BtnPreView", [](QxResp12& w) { w.Outputs().BtnPreView_Click(); }, true},
    {"output.pdf", "PDF形式(&P)", "BtnPdfOut", [](QxResp12& w) { w.Outputs().BtnPdfOut_Click(); }, true},
    {"output.direct_print", "計算書印刷(&P)", "BtnPrintOut", [](QxResp12& w) { w.Outputs().BtnPrintOut_Click(); }, true},
    {"output.print_settings", "印刷設定(&P)", "BtnPrintConfig", [](QxResp12& w) { w.Outputs().BtnPrintConfig_Click(); }, false},
    {"result.reset_widths", "", "BtnColWid", [](QxResp12& w) { w.Results().BtnColWid_Click(); }, true},
    {"view.node_numbers", "節点番号(&N)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::NodeNumbers); }, false},
    {"view.elem_numbers", "要素番号(&E)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::ElemNumbers); }, false},
    {"view.mat_numbers", "材料番号(&Z)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::MatNumbers); }, false},
    {"view.point_loads", "集中荷重イメージ(&L)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::PointLoads); }, false},
    {"view.dist_loads", "分布荷重イメージ(&D)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::DistLoads); }, false},
    {"view.moment_loads", "モーメント荷重イメージ(&M)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::MomentLoads); }, false},
    {"view.global_axes.0", "非表示(&D)", "", [](QxResp12& w) { w.Picture().SetTriadCorner(0); }, false},
    {"view.global_axes.1", "右下(&R)", "", [](QxResp12& w) { w.Picture().SetTriadCorner(1); }, false},
    {"view.global_axes.2", "左下(&L)", "", [](QxResp12& w) { w.Picture().SetTriadCorner(2); }, false},
    {"view.global_axes.3", "左上(&M)", "", [](QxResp12& w) { w.Picture().SetTriadCorner(3); }, false},
    {"view.global_axes.4", "右上(&N)", "", [](QxResp12& w) { w.Picture().SetTriadCorner(4); }, false},
    {"view.member_axes", "部材座標(&B)", "", [](QxResp12& w) { w.Picture().Toggle(RespViewSwitch::MemberAxes); }, false},
    {"view.sections.0", "非表示(&D)", "", [](QxResp12& w) { w.Picture().SetSectionDisplay(0); }, false},
    {"view.sections.1", "自動縮尺(&A)", "", [](QxResp12& w) { w.Picture().SetSectionDisplay(1); }, false},
    {"view.sections.2", "縮尺なし(&N)", "", [](QxResp12& w) { w.Picture().SetSectionDisplay(2); }, false},
    {"config.image", "イメージ表示条件設定(&M)", "", [](QxResp12& w) { w.Picture().MnuImgConfig_Click(); }, false},
    {"settings.image", "", "BtnDspSet", [](QxResp12& w) { w.Picture().BtnDspSet_Click(); }, false},
    {"animation.run_stop", "", "BtnAnimation", [](QxResp12& w) { w.Picture().BtnAnimation_Click(); }, true},
    {"animation.avi_file", "", "BtnGenAVI", [](QxResp12& w) { w.Picture().BtnGenAVI_Click(); }, true},
    {"view.fit", "", "BtnZMClr", [](QxResp12& w) { w.Picture().Strip().BtnZMClr_Click(); }, false},
    {"view.back", "", "BtnZMBak", [](QxResp12& w) { w.Picture().Strip().BtnZMBak_Click(); }, false},
    {"view.drag_style", "", "BtnZMMode", [](QxResp12& w) { w.Picture().Strip().BtnZMMode_Click(); }, false},
};

constexpr RespMenuEntry kFileMenu[] = {
    {"MnuRead", "file.open"},        {"MnuSave", "file.save"},   {"", ""},
    {"MnuPrintOut", "output.direct_print"}, {"MnuFileOut", "", "ファイル出力(&F)", 4},
    {"MnuPdfOut", "output.pdf"},     {"MnuBmpOut", "output.bmp"}, {"MnuCsvOut", "output.csv"},
    {"MnuHtmlOut", "output.html"},   {"MnuExcelOut", "output.excel"}, {"", ""},
    {"MnuEnd", "file.exit"}};
constexpr RespMenuEntry kConfigMenu[] = {{"MnuImgConfig", "config.image"}, {"MnuPrintConfig", "output.print_settings"}};
constexpr RespMenuEntry kViewMenu[] = {
    {"MnuViewNodeNo", "view.node_numbers"},    {"MnuViewElemNo", "view.elem_numbers"},
    {"MnuViewZaiNo", "view.mat_numbers"},      {"MnuViewLoadImg", "view.point_loads"},
    {"MnuViewDistLoadImg", "view.dist_loads"}, {"MnuViewLoadMImg", "view.moment_loads"},
    {"MnuViewAxisGTop", "", "全体座標(&A)", 5}, {"MnuViewAxisG(0)", "view.global_axes.0"},
    {"MnuViewAxisG(1)", "view.global_axes.1"},       {"MnuViewAxisG(2)", "view.global_axes.2"},
    {"MnuViewAxisG(3)", "view.global_axes.3"},       {"MnuViewAxisG(4)", "view.global_axes.4"},
    {"MnuViewAxisB", "view.member_axes"},      {"MnuViewVesDspTop", "", "断面形状(&K)", 3},
    {"MnuViewVesDsp(0)", "view.sections.0"},   {"MnuViewVesDsp(1)", "view.sections.1"},
    {"MnuViewVesDsp(2)", "view.sections.2"}};

template <std::size_t N>
constexpr int Count(const RespMenuEntry (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

const RespMenu kRespMenus[] = {{"ファイル(&F)", "MnuFile", kFileMenu, Count(kFileMenu)},
                               {"環境設定(&C)", "MnuConfig", kConfigMenu, Count(kConfigMenu)},
                               {"表示(&V)", "MnuView", kViewMenu, Count(kViewMenu)}};
const int kRespMenuCount = 3;

commands::Registry RespCommands(QxResp12& window) {
  commands::Registry registry;
  for (const Binding& b : kBindings) {
    commands::Command c;
    c.Id = b.Id;
    c.Caption = b.Caption;
    c.Button = b.Button;
    // The View menu's switches carry no check marks: the picture shows
    // what is on.
    c.Checkable = false;
    void (*run)(QxResp12&) = b.Run;
    const std::string_view id = b.Id;
    // Every command but the animation's own stops a running animation
    // first.
    c.Run = [&window, run, id] {
      if (id != "animation.run_stop") window.StopAnimation();
      run(window);
    };
    if (id == "view.back") {
      c.Enabled = [&window] { return window.Picture().Strip().HasPreviousView(); };
    } else if (b.NeedsResult) {
      c.Enabled = [&window] { return window.ResultValid(); };
    } else if (id == "calc.run" || id == "calc.damp_paste") {
      c.Enabled = [&window] { return window.HasStructure(); };
    }
    registry.Add(std::move(c));
  }
  commands::CatchCommandFailures(registry, "QxResp12");
  return registry;
}

}  // namespace vibration
