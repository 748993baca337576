#pragma once
// Puts a built text on the clipboard. The text is built first and the
// clipboard replaced only then, so a failure while building leaves the
// clipboard as it was; the failure is shown under title and the program
// goes on. A retry builds the text afresh.

#include <functional>
#include <string>

namespace frame {

// True when the text is on the clipboard.
bool CopyTextToClipboard(const std::function<std::string()>& build, const std::string& title);

}  // namespace frame
