#pragma once
// The texts the user types that the data files and the lists keep as one
// field: names, comments, suffixes.

#include <string_view>

namespace text {

// True when the text holds a comma (half or full width), a carriage
// return, a line feed or a tab: the comma-separated files, the name lists
// and the tab-separated outputs cut at them.
bool HasFieldSeparator(std::string_view text);

// True when the data files give the text back as it stands: no line break
// and no character that code page 932 cannot hold.
bool DataFilesKeepText(std::string_view text);

// A name, comment or suffix a data file keeps as one field: no field
// separator, and kept as it stands.
inline bool KeptAsOneField(std::string_view text) { return !HasFieldSeparator(text) && DataFilesKeepText(text); }

// The keys a name box refuses as they are typed: the comma of either width.
inline bool IsRefusedNameKey(std::string_view character) { return character == "," || character == "，"; }

}  // namespace text
