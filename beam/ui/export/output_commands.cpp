#include "beam/ui/export/output_commands.h"

#include <QPushButton>
#include <exception>
#include <filesystem>

#include "beam/document/beam_doc.h"
#include "beam/export/csv_export.h"
#include "common/report/header_line.h"
#include "common/text/split_fields.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/wait_cursor.h"

namespace beam {
namespace {

namespace fs = std::filesystem;

constexpr char kCsvTitle[] = "CSV出力";
constexpr char kCsvFailure[] = "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。";

}  // namespace

OutputCommands::OutputCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

BeamOutputView OutputCommands::View() {
  const std::string pattern = doc_.Patterns.Rec[doc_.Patterns.Current].Name;
  const std::string header =
      report::MakeFileNameDateLine(doc_.Settings.PreView, doc_.CaptionFileName, pattern, report::LocalDate());
  return OutputViewOf(doc_, host_.ResultSettings(), header);
}

void OutputCommands::ShowOutputButtons() {
  const bool calculated = doc_.Patterns.Rec[doc_.Patterns.Current].ClcFlag > 0 && doc_.Results.RowCount > 0;
  for (const char* name : {"BtnCsvOut", "BtnPreView", "BtnPdfOut", "BtnPrintConfig"}) {
    if (auto* b = qobject_cast<QPushButton*>(kit_.FindControl(name))) b->setEnabled(calculated);
  }
}

void OutputCommands::BtnCsvOut_Click() {
  // The name proposed is the data file's with the pattern's name; nothing
  // the window keeps changes unless a file is chosen.
  const std::string pattern = doc_.Patterns.Rec[doc_.Patterns.Current].Name;
  std::string proposed = text::CutExtension(doc_.Paths.DataFileName.empty() ? doc_.CaptionFileName
                                                                              : doc_.Paths.DataFileName);
  if (!pattern.empty()) proposed += "(" + pattern + ")";
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "CSV形式で保存";
  request.initialDir = doc_.Settings.Folders.CsvDir;
  request.fileName = proposed;
  request.filter = "CSVﾌｧｲﾙ(*.csv)|*.csv";
  request.defaultSuffix = "csv";
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return;
  const fs::path path(*chosen);
  if (path.filename().empty()) return;
  doc_.Settings.Folders.CsvDir = path.parent_path().string();

  try {
    const platform::WaitCursor busy;
    WriteBeamCsv(path.string(), doc_, View(), doc_.OutTemplate);
  } catch (const std::exception&) {
    platform::MsgBox(kCsvFailure, platform::MsgButtons::Ok, platform::MsgIcon::Error, kCsvTitle);
    return;
  }
  const platform::MsgAnswer open =
      platform::MsgBox(path.string() + " に出力が完了しました．ファイルを開きますか？", platform::MsgButtons::YesNo,
                       platform::MsgIcon::Information, kCsvTitle);
  if (open == platform::MsgAnswer::Yes) platform::OpenWithDesktop(path.string());
}

}  // namespace beam
