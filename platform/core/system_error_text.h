#pragma once
// The reasons the system gives for a failed file or process operation, in
// the words a user of the programs reads (Japanese), for the messages that
// add the system's reason to their own text.

#include <exception>
#include <string>
#include <system_error>

namespace platform {

// The reason for an errno value: a Japanese phrase for the usual causes,
// the number otherwise.
std::string SystemErrorText(int error);
// The same for an error code of the system or generic category; the code's
// own message for other categories.
std::string SystemErrorText(const std::error_code& code);

// What to show of a caught exception: a system or file-system error as its
// reason in Japanese (with the paths the file-system error names), any
// other exception as its own message.
std::string ErrorText(const std::exception& e);

}  // namespace platform
