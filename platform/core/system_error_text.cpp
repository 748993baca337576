/*
 * Turns errno values, error codes and exceptions into text for the user; ErrorText unwraps an
 * exception to its code, and the errno switch supplies the wording.
 */
#include "platform/core/system_error_text.h"

#include <cerrno>
#include <filesystem>

namespace platform {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "ファイルまたはフォルダが見つかりません";
    case ENOTDIR: return "パスの途中にフォルダでないものがあります";
    case EACCES:
    case EPERM: return "アクセスが拒否されました";
    case EROFS: return "読み取り専用のドライブです";
    case ENOSPC: return "ディスクの空き領域が足りません";
    case EDQUOT: return "ディスクの使用量の上限を超えています";
    case EFBIG: return "ファイルが大きすぎます";
    case EEXIST: return "同じ名前のファイルまたはフォルダが既にあります";
    case EISDIR: return "ファイルではなくフォルダです";
    case ENOTEMPTY: return "フォルダが空ではありません";
    case ENAMETOOLONG: return "ファイル名またはパスが長すぎます";
    case ELOOP: return "シンボリックリンクがたどれません";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY: return "ファイルが使用中です";
    case EXDEV: return "別のドライブへは移動できません";
    case EIO: return "ディスクの読み書きでエラーが発生しました";
    case ENOMEM: return "メモリが足りません";
    case ENOEXEC: return "実行できる形式のファイルではありません";
    case EINVAL: return "引数が正しくありません";
    default: return "システムエラー（番号 " + std::to_string(error) + "）";
  }
}

std::string SystemErrorText(const std::error_code& code) {
  // On POSIX systems both categories number their errors as errno does, so one switch serves them.
  // Values of other categories could collide with errno numbers and mean something else.
  if (code.category() == std::system_category() || code.category() == std::generic_category()) {
    return SystemErrorText(code.value());
  }
  return code.message();
}

std::string ErrorText(const std::exception& e) {
  // filesystem_error derives from system_error, so it must be tested first or its paths would be
  // lost. Paths a and b give the reason followed by （a、b）; without paths no brackets appear.
  if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
    std::string paths = fs->path1().string();
    if (!fs->path2().empty()) paths += (paths.empty() ? "" : "、") + fs->path2().string();
    return SystemErrorText(fs->code()) + (paths.empty() ? "" : "（" + paths + "）");
  }
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return SystemErrorText(system->code());
  return e.what();
}

}  // namespace platform
