#pragma once
// What a message box says of a caught exception. The programs' own messages
// are Japanese; the English text of a library or an internal check
// (std::out_of_range, an iostream error, a writer's own words) is never
// meant for a user and is not shown to one.

#include <exception>
#include <string>

namespace platform {

// A fault of the program itself, which such a text would only hide.
inline constexpr const char* kInternalErrorText = "プログラムの内部でエラーが発生しました";

// ErrorText (the system's reason in Japanese, the programs' own text as it
// stands), a lack of memory as such, and kInternalErrorText for a text of
// ASCII characters alone: a library's or an internal check's.
std::string MessageText(const std::exception& e);

}  // namespace platform
