#include "vibration/ui/resp/resp_command_table.h"

#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"

namespace vibration {

namespace {

struct Binding {
  const char* Id;
  const char* Caption;
  const char* Button;
  void (*Run)(QxResp12&);
  bool NeedsResult;  // only while a valid result is shown
};

constexpr Binding kBindings[] = {
    {"file.open", "既存計算結果を開く(&O)", "BtnRead", [](QxResp12& w) { w.BtnRead_Click(); }, false},
    {"file.save", "現計算結果を保存(&S)", "BtnSave", [](QxResp12& w) { w.BtnSave_Click(); }, true},
    {"file.end", "終了(&X)", "", [](QxResp12& w) { w.MnuEnd_Click(); }, false},
    {"calc.run", "計算実行(&C)", "BtnClc", [](QxResp12& w) { (void)w.BtnClc_Click(); }, false},
    {"calc.damp_paste", "減衰係数の貼り付け(&P)", "BtnDampPaste", [](QxResp12& w) { w.BtnDampPaste_Click(); }, false},
    {"output.csv", "CSV形式(&V)", "BtnCsvOut", [](QxResp12& w) { w.BtnCsvOut_Click(); }, true},
    {"output.html", "HTML形式(&H)", "BtnHtmlOut", [](QxResp12& w) { w.Outputs().BtnHtmlOut_Click(); }, true},
    {"output.bmp", "BMP形式(&B)", "BtnBmpOut", [](QxResp12& w) { w.Outputs().BtnBmpOut_Click(); }, true},
    {"output.clip", "クリップボードにコピー(&Y)", "BtnClipCopy", [](QxResp12& w) { w.Outputs().BtnClipCopy_Click(); }, true},
    {"output.excel", "エクセル貼り付け(&X)", "BtnExcelOut", [](QxResp12& w) { w.Outputs().BtnExcelOut_Click(); }, true},
    {"report.preview", "プレビュー(&R)", "BtnPreView", [](QxResp12& w) { w.Outputs().BtnPreView_Click(); }, true},
    {"report.pdf", "PDF形式(&P)", "BtnPdfOut", [](QxResp12& w) { w.Outputs().BtnPdfOut_Click(); }, true},
    {"report.print", "計算書印刷(&P)", "BtnPrintOut", [](QxResp12& w) { w.Outputs().BtnPrintOut_Click(); }, true},
    {"report.config", "印刷設定(&P)", "BtnPrintConfig", [](QxResp12& w) { w.Outputs().BtnPrintConfig_Click(); }, false},
    {"result.col_width", "ｶﾗﾑ幅ﾘｾｯﾄ(&W)", "BtnColWid", [](QxResp12& w) { w.Results().BtnColWid_Click(); }, true},
};

constexpr const char* kFileMenu[] = {"file.open", "file.save", "-", "report.print", ">ファイル出力(&F)",
                                     "output.excel", "-", "file.end"};
constexpr const char* kFileOutMenu[] = {"report.pdf", "output.bmp", "output.csv", "output.html"};
constexpr const char* kCalcMenu[] = {"calc.run", "calc.damp_paste", "result.col_width"};
constexpr const char* kConfigMenu[] = {"report.config"};

}  // namespace

const RespMenu kRespMenus[] = {{"ファイル(&F)", kFileMenu, 8},
                               {">ファイル出力(&F)", kFileOutMenu, 4},
                               {"計算(&K)", kCalcMenu, 3},
                               {"環境設定(&C)", kConfigMenu, 1}};
const int kRespMenuCount = 4;

commands::Registry RespCommands(QxResp12& window) {
  commands::Registry registry;
  for (const Binding& b : kBindings) {
    commands::Command c;
    c.Id = b.Id;
    c.Caption = b.Caption;
    c.Button = b.Button;
    void (*run)(QxResp12&) = b.Run;
    c.Run = [&window, run] { run(window); };
    if (b.NeedsResult) {
      c.Enabled = [&window] { return window.ResultValid(); };
    } else if (std::string_view(b.Id) == "calc.run" || std::string_view(b.Id) == "calc.damp_paste") {
      c.Enabled = [&window] { return window.HasStructure(); };
    }
    registry.Add(std::move(c));
  }
  return registry;
}

}  // namespace vibration
