#pragma once
// The question both vibration programs ask as their window closes. It is
// asked only while a result that is not saved is shown: a condition changed
// since the calculation drops the result, and a result file could then
// hold nothing that belongs together, so there is nothing to ask about.
// Yes runs the save command and keeps the window open (the save says
// itself what it did: saved, or why it could not); No closes; Cancel keeps
// the window open.

#include <functional>

namespace vibration {

inline constexpr char kCloseQuestion[] = "現計算結果は未保存です。\r\n計算結果を保存しますか？";
inline constexpr char kCloseQuestionTitle[] = "終了確認";

// True when the window may close now. save runs the program's save
// command.
bool MayCloseVibWindow(bool resultShown, bool resultUnsaved, const std::function<void()>& save);

}  // namespace vibration
