// The report of a data file for a look by eye (see the README): the program
// started as a user starts it with the file, the current pattern
// calculated, the result page's report opened in the preview, the preview
// saved as pictures on its first two pages and the report written as a PDF
// by the preview's quick PDF. scripts/report-pages turns the PDF's pages
// into pictures. The tests do not need it.
//
//   report_pages 3D|2D DATAFILE PREFIX
//     PREFIX-preview1.png, PREFIX-preview2.png, PREFIX-print.png (the print
//     settings beside the page), PREFIX-pdf.png (the PDF settings), PREFIX.pdf

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "common/env/app_env.h"
#include "common/ui/report/report_preview.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace {

void PrintMessages(const platform::ScriptedMessageBoxes& boxes, std::size_t from) {
  for (std::size_t i = from; i < boxes.Shown().size(); ++i) {
    std::fprintf(stderr, "message: %s: %s\n", boxes.Shown()[i].title.c_str(), boxes.Shown()[i].text.c_str());
  }
}

bool Save(QWidget& w, const std::string& path) {
  QApplication::processEvents();
  if (!w.grab().save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: report_pages 3D|2D DATAFILE PREFIX\n");
    return 2;
  }
  const std::string build = argv[1] == std::string("2D") ? "2D" : "";
  const std::string prefix = argv[3];
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  platform::ScriptedMessageBoxes boxes;

  auto doc = std::make_unique<frame::FrameDoc>();
  doc->Model.FramePlane = build;
  doc->Session.Build = frame::MakeBuildConstants(build);
  frame::StartupInputs inputs;
  inputs.CommandLine = argv[2];
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();
  frame::Zenk3D12 window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  window.ResizeToOuter(1600 * 15, 1000 * 15);
  QApplication::processEvents();
  window.Calc().BtnClc_Click();
  window.TabMain->setCurrentIndex(1);
  QApplication::processEvents();
  PrintMessages(boxes, 0);
  const std::size_t before = boxes.Shown().size();

  platform::ScriptedFileDialogs files;
  files.QueuePath(prefix + ".pdf");
  platform::ScriptedModalDialogs dialogs;
  bool saved = false;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    preview.resize(1000, 1200);
    preview.show();
    preview.FitPageWidth();
    saved = Save(preview, prefix + "-preview1.png");
    preview.NextPage();
    saved = saved && Save(preview, prefix + "-preview2.png");
    preview.ShowPrintSettings();
    saved = saved && Save(preview, prefix + "-print.png");
    preview.ShowPdfSettings();
    saved = saved && Save(preview, prefix + "-pdf.png");
    preview.BtnFullPreView_Click();
    preview.QuickPdf();
    d.reject();
  });
  window.Outputs().BtnPreView_Click();
  PrintMessages(boxes, before);
  if (dialogs.Shown().empty() || !saved) return 1;
  std::printf("%s.pdf\n", prefix.c_str());
  return 0;
}
