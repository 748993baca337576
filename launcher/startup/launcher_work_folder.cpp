/*
 * Runs the checks and steps the launcher needs before it can use its folders, and reads the switch
 * for the web page. SetUpLauncherWorkFolder leaves the choice of folder to env::SettleWorkFolder
 * and turns its outcome into an Ok flag and a list of messages.
 */
#include "launcher/startup/launcher_work_folder.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace launcher {

namespace fs = std::filesystem;

std::optional<platform::MsgShown> InstallFolderRefusal(const std::string& appDir) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::path(appDir), ec);
  // The path was made canonical first, so that "/opt/.." or a link to "/" is recognised as the
  // root too. An empty path, or one that cannot be resolved, is not refused.
  const bool root = !appDir.empty() && !ec && folder == folder.root_path();
  if (!root) return std::nullopt;
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "インストール先チェック",
                           "ルートディレクトリにインストールされています．\r\n\r\n"
                           "サブディレクトリに再インストールしてください．");
}

platform::MsgShown WorkFolderFailedMessage(const std::string& folder) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "作業フォルダ設定",
                           "作業フォルダ(" + folder + ")の作成に失敗しました。\r\n手動で作業フォルダを作成してみてください。");
}

LauncherWorkFolder SetUpLauncherWorkFolder(const env::EnvInputs& inputs, env::ProgramPaths& paths,
                                           env::ProcessIdentity& identity) {
  LauncherWorkFolder result;
  env::WorkFolderOutcome settled = env::SettleWorkFolder(inputs, paths, identity);
  result.Messages = std::move(settled.Messages);
  switch (settled.State) {
    case env::WorkFolderOutcome::Status::NoFallbackBase:
      // Ok is still false here, and the messages from settling are passed on without adding the
      // launcher's own.
      return result;
    case env::WorkFolderOutcome::Status::Failed:
      result.Messages.push_back(WorkFolderFailedMessage(settled.FailedFolder));
      return result;
    case env::WorkFolderOutcome::Status::Ok:
      break;
  }
  textfile::RemoveStaleTempFiles(paths.WorkDir);
  result.Ok = true;
  return result;
}

bool WebPageSuppressed(const std::string& appDir) {
  const std::string path = appDir + "/NotNetInfo.dat";
  std::error_code ec;
  // symlink_status looks at the entry itself, so a dangling link counts as a file that is there,
  // not as a missing one.
  if (!fs::exists(fs::symlink_status(path, ec))) return false;
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    std::string last;
    // Each line read replaces the one before: "0" followed by "1" suppresses the page, and a file
    // of one line is judged by that line.
    for (int i = 0; i < 2 && !in.Eof(); ++i) last = in.Next();
    return basic::Val(last) != 0;
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace launcher
