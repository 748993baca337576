/*
 * Runs the caller's builder and hands its text to the clipboard, turning an exception from either
 * step into an error box and a false result.
 */
#include "frame/ui/clip_copy.h"

#include <exception>

#include "common/basic/string_functions.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"

namespace frame {

bool CopyTextToClipboard(const std::function<std::string()>& build, const std::string& title) {
  try {
    const std::string text = build();
    platform::Clipboard::SetText(text);
    return true;
  } catch (const std::exception& e) {
    // Only std::exception is turned into a message; anything else thrown passes on to the caller.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, title,
                                       std::string("クリップボードにコピーできませんでした．") + basic::kCrLf +
                                           platform::ErrorText(e)));
    return false;
  }
}

}  // namespace frame
