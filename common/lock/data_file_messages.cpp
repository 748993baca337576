/*
 * Builds the captions, texts, icons and buttons of the open and save messages and returns each as
 * MakeMsg makes it, so that showing it and acting on the answer stay with the caller. The texts
 * depend on why a file cannot be written: another window holds it, or it is read-only. For the
 * open questions the caller passes that reason in; SaveRefusalText finds it out itself by looking
 * at the lock file.
 */
#include "common/lock/data_file_messages.h"

#include "common/lock/data_file_lock.h"

namespace lock {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;

platform::MsgShown ReadFailedMessage(const std::string& detail) {
  return MakeMsg(MsgIcon::Error, MsgButtons::Ok, "既存データ読込", "データ読込に失敗しました．\r\n" + detail);
}

platform::MsgShown SaveFailedMessage(const std::string& detail) {
  return MakeMsg(MsgIcon::Error, MsgButtons::Ok, "現データ保存", "データ保存に失敗しました．\r\n" + detail);
}

platform::MsgShown SaveRefusedMessage(const std::string& text) {
  return MakeMsg(MsgIcon::Error, MsgButtons::Ok, "現データ保存", text);
}

namespace {

platform::MsgShown OpenReadOnlyQuestion(const std::string& fileName) {
  return MakeMsg(
      MsgIcon::Warning, MsgButtons::YesNoCancel, "既存データを開く: " + fileName + "の属性チェック",
      "このファイルは読み取り専用属性になっています。上書きは出来ませんが読み込んでもよろしいですか？\r\n\r\n"
      "読み取り専用属性を解除したい場合は自分か他の人が既に開いていないことを確認してから[いいえ］をクリックして   "
      "\r\n\r\n"
      "ファイル選択ダイアログに戻り、このファイルをマウス右ボタンでクリックしてプロパティを開いて解除してください．");
}

// An empty holder means the lock file named nobody, so the brackets are dropped too. With "プロセスID
// 1234" the result is "他のウィンドウ（プロセスID 1234）".
std::string HoldingWindowText(const std::string& holder) {
  return holder.empty() ? std::string("他のウィンドウ") : "他のウィンドウ（" + holder + "）";
}

// The file is not read-only: the other window has it, and lets go of it
// when it closes it.
platform::MsgShown OpenHeldElsewhereQuestion(const std::string& fileName, const std::string& holder) {
  return MakeMsg(MsgIcon::Warning, MsgButtons::YesNoCancel, "既存データを開く: " + fileName,
                 "このファイルは" + HoldingWindowText(holder) +
                     "で開かれています。上書きは出来ませんが読み込んでもよろしいですか？\r\n\r\n"
                     "上書きできるように開きたい場合は、そのウィンドウでこのファイルを閉じてから[いいえ］をクリックして"
                     "\r\n\r\nファイル選択ダイアログに戻り、このファイルをもう一度選んでください．");
}

}  // namespace

std::string SaveRefusalText(const std::string& path, bool sameName) {
  // InUseByOther is also false when the lock file cannot be opened or this process is the holder;
  // both cases get the read-only wording.
  if (!DataFileLock::InUseByOther(path)) return sameName ? kSameNameReadOnlyText : kOverwriteReadOnlyText;
  return sameName ? "このファイルは他のウィンドウで開かれているので同名での保存はできません．"
                  : "このファイルは他のウィンドウで開かれているので上書き保存はできません．";
}

platform::MsgShown StartHeldElsewherePrompt(const std::string& path, const std::string& holder) {
  return MakeMsg(MsgIcon::Warning, MsgButtons::OkCancel, "既存データを開く",
                 path + "は" + HoldingWindowText(holder) + "で開かれています。上書きは出来ませんが読み込んでもよろしいですか？");
}

platform::MsgShown OpenUnwritableQuestion(const std::string& fileName, bool heldElsewhere, const std::string& holder) {
  // holder counts only with heldElsewhere; the read-only question ignores it.
  return heldElsewhere ? OpenHeldElsewhereQuestion(fileName, holder) : OpenReadOnlyQuestion(fileName);
}

}  // namespace lock
