#pragma once
// The question every program asks before it gives up data that were changed
// and not saved (when its window closes, before a copy from the calculation
// history replaces them): the same text and the buttons Yes (save first),
// No (go on without saving) and Cancel (stay), under the title of the step
// that asks. Only the title is the program's own.

#include <string>

#include "platform/core/message_box.h"

namespace startup {

// The title of the question when a window closes.
inline constexpr char kCloseQuestionTitle[] = "終了確認";

platform::MsgShown SaveChangesQuestion(std::string title);

}  // namespace startup
