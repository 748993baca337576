#pragma once
// The messages every program's open and save commands show about the data
// file: a read or a save that failed, a save refused, and the question when
// the file chosen is held by another instance or cannot be written.

#include <string>

#include "platform/core/message_box.h"

namespace lock {

// "既存データ読込": "データ読込に失敗しました．" and what went wrong.
platform::MsgShown ReadFailedMessage(const std::string& detail);
// "現データ保存": "データ保存に失敗しました．" and what went wrong.
platform::MsgShown SaveFailedMessage(const std::string& detail);
// "現データ保存" with the reason the save is refused.
platform::MsgShown SaveRefusedMessage(const std::string& text);
// The reasons: the file this instance opened read-only, and a file that
// another instance holds or that cannot be written.
inline constexpr char kSameNameReadOnlyText[] = "このファイルは読み取り専用属性になっているので同名での保存はできません．";
inline constexpr char kOverwriteReadOnlyText[] = "このファイルは読み取り専用属性になっているので上書き保存はできません．";

// The open command's question for a file that cannot be written: Yes
// reads it read-only, No chooses another file, Cancel ends the command.
platform::MsgShown OpenReadOnlyQuestion(const std::string& fileName);
// The same question for a file another window of the suite has open, named
// as its lock names it (DataFileLock::HolderText, may be empty).
platform::MsgShown OpenHeldElsewhereQuestion(const std::string& fileName, const std::string& holder);
// Start-up's question for the file it was started on when another window
// has it open (path: the file's whole path): OK reads it read-only.
platform::MsgShown StartHeldElsewherePrompt(const std::string& path, const std::string& holder);
// The question for a file the lock could not take (LockedByOther or
// ReadOnlyFile), as the open command asks it.
platform::MsgShown OpenUnwritableQuestion(const std::string& fileName, bool heldElsewhere, const std::string& holder);
// The reason a save over path is refused (sameName: the file this window
// opened read-only): the file another window holds is told as held there,
// any other as read-only.
std::string SaveRefusalText(const std::string& path, bool sameName);
// "他のウィンドウ（holder）", or "他のウィンドウ" when the holder is not named.
std::string HoldingWindowText(const std::string& holder);

}  // namespace lock
