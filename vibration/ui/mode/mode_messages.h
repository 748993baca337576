#pragma once
// The messages the mode window's commands show: a warning under the
// program's title or the command's, and a command's failure with what went
// wrong after it.

#include <exception>
#include <string>

#include "platform/core/message_box.h"
#include "platform/core/message_text.h"

namespace vibration::mode {

inline constexpr char kModeTitle[] = "QxMode12";

// The run window's caption, and its line while the critical damping is
// being found.
inline constexpr char kModeCalcCaption[] = "３次元ラーメン振動モード解析エンジンＶ２";
inline constexpr char kCriticalLabel[] = "臨界減衰係数算出中！！！";

inline void Warn(const std::string& text, const std::string& title = kModeTitle) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
}

inline void Failed(const char* text, const char* title, const std::exception& e) {
  platform::MsgBox(std::string(text) + "\r\n" + platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Error,
                   title);
}

}  // namespace vibration::mode
