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

// Start-up's question for the file it was started on when another window
// has it open (path: the file's whole path): OK reads it read-only.
platform::MsgShown StartHeldElsewherePrompt(const std::string& path, const std::string& holder);
// The open command's question for a file the lock could not take: Yes
// reads it read-only, No chooses another file, Cancel ends the command; a
// file another window of the suite holds (heldElsewhere) is named as held
// there, by its holder as the lock names it (DataFileLock::HolderText, may
// be empty), any other as read-only.
platform::MsgShown OpenUnwritableQuestion(const std::string& fileName, bool heldElsewhere, const std::string& holder);
// The reason a save over path is refused (sameName: the file this window
// opened read-only): the file another window holds is told as held there,
// any other as read-only.
std::string SaveRefusalText(const std::string& path, bool sameName);

}  // namespace lock
