#pragma once
// Puts a built text on the clipboard. The text is built first and the
// clipboard replaced only then, so a failure while building leaves the
// clipboard as it was; the failure is shown under title and the program
// goes on. A retry builds the text afresh.

#include <functional>
#include <string>

namespace frame {

// True when the text is on the clipboard. With emptyNotice given, an empty
// text is not copied: the notice is shown under title and the clipboard
// keeps what it held.
bool CopyTextToClipboard(const std::function<std::string()>& build, const std::string& title,
                         const std::string& emptyNotice = {});

}  // namespace frame
