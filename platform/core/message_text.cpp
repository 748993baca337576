/*
 * Picks the text shown for an exception, judging by its bytes whether it was written for users.
 */
#include "platform/core/message_text.h"

#include <cerrno>
#include <new>
#include <string_view>

#include "platform/core/system_error_text.h"

namespace platform {
namespace {

bool IsUsersText(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

std::string MessageText(const std::exception& e) {
  // Tested first, since the library's ASCII text for it would otherwise become kInternalErrorText.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return SystemErrorText(ENOMEM);
  const std::string text = ErrorText(e);
  return IsUsersText(text) ? text : kInternalErrorText;
}

}  // namespace platform
