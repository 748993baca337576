#pragma once
// The changed-data question of common/startup shown as a message box; the
// answer tells the caller whether to save first (Yes), go on (No) or stay
// (Cancel or the close box). The title is the caller's; a window that
// closes uses kCloseQuestionTitle.

#include <string>

#include "common/startup/save_question.h"
#include "platform/core/message_box.h"

namespace startup {

platform::MsgAnswer AskSaveChanges(std::string title);

}  // namespace startup
