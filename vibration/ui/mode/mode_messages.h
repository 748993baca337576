#pragma once
// The messages the mode window's commands show: a warning under the
// program's title or the command's, and a command's failure with what went
// wrong after it.

#include <exception>
#include <string>

#include "common/solver/run_shortage.h"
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

// What a run that ended in an exception says: a lack of memory or of
// threads with what helps, any other failure in its own words.
inline std::string RunFailureText(const std::exception& e) {
  return solver::IsShortOfResources(e) ? solver::ShortOfResourcesText("要素の分割数か求めるモード数を小さくするか、")
                                       : platform::MessageText(e);
}

inline void Failed(const char* text, const char* title, const std::exception& e) {
  platform::MsgBox(std::string(text) + "\r\n" + platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Error,
                   title);
}

}  // namespace vibration::mode
