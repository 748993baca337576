#pragma once
// The open and save dialogs of a program's data file, "既存データを開く" and
// "現データを保存する", as every program asks them: opened in the folder of
// the data, proposing the data's name without its extension, the program's
// filter with its first entry chosen; the save dialog adds the extension to
// a name typed without one and replaces an existing file only after the
// question. What the program does with the path chosen is its own.

#include <optional>
#include <string>

namespace ui {

// The full path chosen; none when the dialog was cancelled or gave no path.
std::optional<std::string> AskDataFileToOpen(const std::string& folder, const std::string& name,
                                             const std::string& filter);
std::optional<std::string> AskDataFileToSave(const std::string& folder, const std::string& name,
                                             const std::string& filter, const std::string& extension);

}  // namespace ui
