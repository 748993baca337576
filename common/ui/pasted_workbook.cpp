/*
 * Hands a written workbook to the desktop and, when that fails, shows one of two warnings naming
 * its path.
 */
#include "common/ui/pasted_workbook.h"

#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"

namespace ui {

std::string NoSpreadsheetText(const std::string& path) {
  return "ブックを開く表計算ソフトが見つからないため、貼り付けたブックを開けませんでした．\r\n"
         "ブックは次のファイルに保存されています：\r\n" +
         path;
}

std::string NotOpenedText(const std::string& path) {
  return "貼り付けたブックは次のファイルに書き込みましたが、デスクトップでこのファイルを開けませんでした．\r\n" + path +
         "\r\nこのファイルを表計算ソフトで開いてください．";
}

bool OpenPastedWorkbook(const std::string& path) {
  // The check comes first so that a desktop without a spreadsheet program gets its own message;
  // only a failed open reaches NotOpenedText.
  if (!platform::DesktopHasProgramFor(path)) {
    platform::MsgBox(NoSpreadsheetText(path), platform::MsgButtons::Ok, platform::MsgIcon::Warning, kPasteTitle);
    return false;
  }
  if (platform::OpenWithDesktop(path)) return true;
  platform::MsgBox(NotOpenedText(path), platform::MsgButtons::Ok, platform::MsgIcon::Warning, kPasteTitle);
  return false;
}

}  // namespace ui
