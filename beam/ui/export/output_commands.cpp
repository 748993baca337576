#include "beam/ui/export/output_commands.h"

#include <QLabel>
#include <QPushButton>
#include <exception>
#include <filesystem>

#include "beam/document/beam_doc.h"
#include "beam/export/clip_data.h"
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
  BeamOutputView view = OutputViewOf(doc_, host_.ResultSettings(), header);
  // The labels of the picture as the window shows them.
  const auto caption = [this](const char* name, std::string& to) {
    if (const auto* label = qobject_cast<const QLabel*>(kit_.FindControl(name))) to = label->text().toStdString();
  };
  caption("LblJuryo", view.TotalMassLabel);
  caption("LblYMax", view.YMax);
  caption("LblYMaxPos", view.YMaxPos);
  caption("LblMMax", view.MMax);
  caption("LblMMaxPos", view.MMaxPos);
  caption("LblMOMax", view.MOMax);
  caption("LblMOMaxPos", view.MOMaxPos);
  caption("LblMSafeMin", view.MSafeMin);
  caption("LblMSafeMinPos", view.MSafeMinPos);
  return view;
}

void OutputCommands::ShowOutputButtons() {
  const bool calculated = doc_.Patterns.Rec[doc_.Patterns.Current].ClcFlag > 0 && doc_.Results.RowCount > 0;
  for (const char* name : {"BtnCsvOut", "BtnExcelOut", "BtnPreView", "BtnPdfOut", "BtnPrintConfig"}) {
    if (auto* b = qobject_cast<QPushButton*>(kit_.FindControl(name))) b->setEnabled(calculated);
  }
}

void OutputCommands::BtnExcelOut_Click() {
  const std::string text = MakeClipData(10, doc_, View(), doc_.OutTemplate);
  BeamOptions& options = doc_.Settings.Options;
  if (options.ResCell.empty()) options.ResCell = "A1";
  const xlsx::SheetCellPos at = xlsx::ParseSheetCell(options.ResCell).value_or(xlsx::SheetCellPos{});
  const bool addSheet = options.ChkExcelSameBook != 0 || doc_.BatchRunning;
  // The pattern as its list shows it: the number in three places, a blank
  // and the name.
  const int p = doc_.Patterns.Current;
  std::string label = std::to_string(p);
  label = std::string(label.size() < 3 ? 3 - label.size() : 0, ' ') + label + " " + doc_.Patterns.Rec[p].Name;
  bool ok = false;
  try {
    const platform::WaitCursor busy;
    const std::string path = xlsx::WriteIntoBook(outBook_, doc_.Paths.WorkDir, report::LocalDate(), [&](xlsx::SheetBook& book) {
      if (addSheet) {
        book.Activate(xlsx::AddPatternSheet(book, {label, text, {}}, {at, at}));
        return;
      }
      book.PasteText(0, at, text);
      book.Activate(0);
    });
    outBook_->Shown = true;
    ok = platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!addSheet) outBook_.reset();
  if (!ok) {
    platform::MsgBox("エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．",
                     platform::MsgButtons::Ok, platform::MsgIcon::Warning, "エクセルへ貼り付け");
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
