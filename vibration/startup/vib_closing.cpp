/*
 * Turns the user's answer about an unsaved result into whether the window may close.
 */
#include "vibration/startup/vib_closing.h"

#include "platform/core/message_box.h"

namespace vibration {

bool MayCloseVibWindow(bool resultShown, bool resultUnsaved, const std::function<void()>& save) {
  if (!resultShown || !resultUnsaved) return true;
  switch (platform::MsgBox(kCloseQuestion, platform::MsgButtons::YesNoCancel, platform::MsgIcon::Warning,
                           kCloseQuestionTitle)) {
    case platform::MsgAnswer::Yes: save(); return false;
    case platform::MsgAnswer::No: return true;
    // Cancel and whatever else is neither Yes nor No keep the window open.
    default: return false;
  }
}

}  // namespace vibration
