#include "vibration/ui/report/vib_output_files.h"

#include <exception>

#include "common/ui/written_file_open.h"
#include "common/html/html_files.h"
#include "common/report/header_line.h"
#include "common/ui/pasted_workbook.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/wait_cursor.h"
#include "vibration/startup/vib_startup.h"

namespace vibration::picture {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

std::optional<std::string> AskOutputPath(const OutputDialog& dialog, const std::string& folder, const std::string& name) {
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = dialog.Title;
  r.initialDir = folder;
  r.fileName = CutFileExt(name);
  r.filter = dialog.Filter;
  r.defaultSuffix = dialog.Suffix;
  std::optional<std::string> path = platform::ShowFileDialog(r);
  if (!path || path->empty()) return std::nullopt;
  return path;
}

void OfferToOpen(const std::string& path, const char* title) {
  ui::OfferToOpenWrittenFile(path, title);
}

void PasteIntoNewBook(std::optional<xlsx::KeptSheetBook>& book, const VibWorkFiles& files, const std::string& text) {
  constexpr char kFailure[] = "エクセルへの貼り付けに失敗しました.";
  std::string path;
  try {
    const platform::WaitCursor busy;
    platform::Clipboard::SetText(text);
    // A new workbook each time, the text pasted from its top-left cell.
    book.reset();
    path = xlsx::WriteIntoBook(book, files.WorkFolder, report::LocalDate(), [&](xlsx::SheetBook& b) {
      b.PasteText(0, {0, 0}, text);
      b.Activate(0);
    });
  } catch (const std::exception& e) {
    // Where the workbook was to go, and why it could not.
    MsgBox(std::string(kFailure) + "\r\n" + files.WorkFolder + ": " + platform::MessageText(e), MsgButtons::Ok,
           MsgIcon::Warning, ui::kPasteTitle);
    return;
  }
  // A workbook the desktop did not take is named to the user as kept in
  // the work folder: it is the user's then, and stays there. Only one
  // handed to the spreadsheet program is listed, to go at a later start
  // if it is still as the program left it.
  if (!ui::OpenPastedWorkbook(path)) return;
  try {
    KeepSheetCopy(files, path);
  } catch (const std::exception&) {
    // Unlisted, the workbook stays in the work folder: the paste itself
    // went through.
  }
}

std::optional<VibHtmlLayout> LoadVibHtmlLayout(const std::vector<std::string>& folders, const char* templateName,
                                               const char* tableName) {
  const auto missing = [](const char* text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Warning, "HTML出力");
    return std::nullopt;
  };
  std::variant<html::HtmlLayout, std::string> layout = html::ReadHtmlLayout(folders, templateName, tableName);
  if (const auto* refusal = std::get_if<std::string>(&layout)) return missing(refusal->c_str());
  html::HtmlLayout& l = std::get<html::HtmlLayout>(layout);
  return VibHtmlLayout{std::move(l.Page), std::move(l.Parts)};
}

}  // namespace vibration::picture
