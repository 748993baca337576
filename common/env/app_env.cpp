#include "common/env/app_env.h"

#include "common/env/cad_list.h"
#include "common/env/cad_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/environment.h"

namespace env {
namespace fs = std::filesystem;

namespace {

using basic::kCrLf;
const char kWorkPathFile[] = "WORKPATH.DAT";
const char kWriteTestFile[] = "TEMP.DAT";

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool EndsWithSeparator(const std::string& s) {
  return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

platform::MsgShown Warning(const std::string& title, const std::string& text) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, title, text);
}

platform::MsgShown NotWritableMessage(const std::string& workDir) {
  return Warning("作業フォルダ設定",
                 "WorkPath.datで設定されている作業フォルダ(" + workDir + ")は書き込みできません。" +
                     kCrLf + "ユーザーフォルダ下の標準の作業フォルダを使用します。");
}

platform::MsgShown NoTempFolderMessage() {
  return Warning("制限ユーザー用作業フォルダ設定", "Windowsの一時ファイルのパスが見つかりません");
}

platform::MsgShown SetupFailedMessage(const std::string& workDir) {
  return Warning("作業フォルダ設定", "作業フォルダ(" + workDir + ")の設定に失敗しました。" + kCrLf +
                                         "コマンド起動メニューを先に起動してください。");
}

// A fault the reader found at a line is named with its line and cause.
platform::MsgShown DamagedCadListMessage(const std::string& path, const std::optional<textfile::FileError>& fault) {
  std::string why;
  if (fault && fault->Line() > 0) why = std::to_string(fault->Line()) + "行目: " + fault->Cause() + kCrLf;
  return Warning("作業フォルダ設定", "CADプログラム一覧ファイル(" + path + ")に不正があります。" + kCrLf + why +
                                         "CADプログラムの設定なしで続けます。");
}

// Reads lines 1 and 2 of WORKPATH.DAT: line 1 into LineBuf, line 2 is the
// work folder.
std::string ReadWorkPathFile(const std::string& appDir, std::string& lineBuf) {
  const std::string path = appDir + "/" + kWorkPathFile;
  if (!IsFile(path)) return std::string();
  textfile::LineSource in = textfile::LineSource::Open(path);
  std::string workDir;
  if (!in.Eof()) lineBuf = in.Next();
  if (!in.Eof()) workDir = in.Next();
  if (EndsWithSeparator(workDir)) workDir.pop_back();
  return workDir;
}

// The write test: TEMP.DAT is made anew in the work folder and removed
// again, so that the test leaves nothing behind. A work folder may be
// shared, so the file is created exclusively and never through a link: the
// TEMP.DAT of an earlier start, or a link planted in its place, is removed
// first (a link is removed, not what it points at), and whatever stands
// there after that makes the test fail.
bool WriteTestPasses(const std::string& workDir) {
  const std::string path = workDir + "/" + kWriteTestFile;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool closed = ::close(fd) == 0;
  ::unlink(path.c_str());
  return closed;
}

bool EnsureFolder(const std::string& path) {
  if (IsFolder(path)) return true;
  std::error_code ec;
  return fs::create_directory(path, ec) && !ec;
}

// The base folder with a trailing separator and without a final TEMP or TMP
// component (compared in upper case).
std::string StripTempSuffix(const std::string& base) {
  std::string dir = base;
  if (!EndsWithSeparator(dir)) dir += '/';
  const std::string upper = basic::UCase(dir.substr(0, dir.size() - 1));
  auto endsWith = [&](const std::string& name) {
    return upper.size() >= name.size() + 1 && upper.compare(upper.size() - name.size(), name.size(), name) == 0 &&
           (upper[upper.size() - name.size() - 1] == '/' || upper[upper.size() - name.size() - 1] == '\\');
  };
  if (endsWith("TEMP")) {
    dir.erase(dir.size() - 5);
  } else if (endsWith("TMP")) {
    dir.erase(dir.size() - 4);
  }
  return dir;
}

// Builds the fallback folder level by level, creating each one. On failure
// workDir holds the text built so far (for the message) and false returns.
bool BuildFallbackWorkDir(const std::string& base, std::int16_t osVersionFlag, std::string& workDir) {
  const std::vector<std::string> levels = FallbackWorkDirLevels(base, osVersionFlag);
  for (const std::string& level : levels) {
    if (!EnsureFolder(level)) {
      workDir = level;
      return false;
    }
  }
  workDir = env::GetLongPath(levels.back());
  if (workDir.empty()) workDir = levels.back();
  return IsFolder(workDir);
}

}  // namespace

std::string HexProcessId(std::uint32_t pid) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", pid);
  return buf;
}

std::vector<std::string> FallbackWorkDirLevels(const std::string& base, std::int16_t osVersionFlag) {
  std::string dir = StripTempSuffix(base);
  std::vector<std::string> levels;
  if (osVersionFlag == 0) levels.push_back(dir += "Application Data/");
  levels.push_back(dir += "VORMIND_Series/");
  levels.push_back(dir += "Zenk12");
  return levels;
}

EnvInputs CurrentEnvInputs() {
  EnvInputs in;
  in.AppDir = platform::ProgramFolder();
  in.ProcessId = platform::ProcessId();
  in.OsMajorVersion = platform::OsMajorVersion();
  in.FallbackBase = platform::UserDataFolder();
  if (!in.FallbackBase.empty()) {
    std::error_code ec;
    fs::create_directories(in.FallbackBase, ec);
  }
  return in;
}

WorkFolderOutcome SettleWorkFolder(const EnvInputs& inputs, ProgramPaths& paths, ProcessIdentity& identity) {
  WorkFolderOutcome outcome;
  auto fail = [&](const std::string& workDirNow) {
    outcome.State = WorkFolderOutcome::Status::Failed;
    outcome.FailedFolder = workDirNow;
    return outcome;
  };

  paths.AppDir = inputs.AppDir;
  if (EndsWithSeparator(paths.AppDir)) paths.AppDir.pop_back();
  identity.OsVersionFlag = inputs.OsMajorVersion >= 6 ? -1 : 0;

  paths.WorkDir.clear();
  try {
    paths.WorkDir = ReadWorkPathFile(paths.AppDir, paths.LineBuf);
  } catch (const textfile::FileError&) {
    return fail(paths.WorkDir);
  }

  if (IsFolder(paths.WorkDir) && !WriteTestPasses(paths.WorkDir)) {
    outcome.Messages.push_back(NotWritableMessage(paths.WorkDir));
    paths.WorkDir.clear();
  }

  paths.UserDir.clear();
  if (!IsFolder(paths.WorkDir)) {
    if (!IsFolder(inputs.FallbackBase)) {
      outcome.Messages.push_back(NoTempFolderMessage());
      outcome.State = WorkFolderOutcome::Status::NoFallbackBase;
      return outcome;
    }
    if (!BuildFallbackWorkDir(inputs.FallbackBase, identity.OsVersionFlag, paths.WorkDir)) {
      return fail(paths.WorkDir);
    }
    paths.UserDir = paths.WorkDir;
  } else if (IsFolder(inputs.FallbackBase)) {
    // The configured work folder serves everything but the user's own
    // choices, which stay in the user's folder; without one they stay in
    // the work folder, as before there was a per-user folder.
    std::string userDir;
    if (BuildFallbackWorkDir(inputs.FallbackBase, identity.OsVersionFlag, userDir)) paths.UserDir = userDir;
  }
  return outcome;
}

EnvSetupResult InitAppEnv(const std::string& tempPrefix, const EnvInputs& inputs,
                          ProgramPaths& paths, ProcessIdentity& identity) {
  EnvSetupResult result;
  auto fail = [&](const std::string& workDirNow) {
    result.Messages.push_back(SetupFailedMessage(workDirNow));
    result.Ok = false;
    return result;
  };

  identity.TempPrefix = tempPrefix;
  identity.ProcessId = inputs.ProcessId;
  identity.ProcessPrefix = tempPrefix + HexProcessId(inputs.ProcessId);

  WorkFolderOutcome settled = SettleWorkFolder(inputs, paths, identity);
  result.Messages = std::move(settled.Messages);
  if (settled.State == WorkFolderOutcome::Status::NoFallbackBase) {
    result.Ok = false;
    return result;
  }
  if (settled.State == WorkFolderOutcome::Status::Failed) return fail(settled.FailedFolder);

  // What saves of an earlier run left when they were killed half way.
  textfile::RemoveStaleTempFiles(paths.WorkDir);

  const std::string workList = CadListPath(paths);
  const std::string appList = paths.AppDir + "/" + kCadListFile;
  const std::string source = IsFile(workList) ? workList : IsFile(appList) ? appList : std::string();
  CadListRead list;
  if (!source.empty()) list = ReadCadList(source);

  ChooseCadProgram(paths, list.Index, list.Programs);
  result.CadPrograms = list.Programs;

  if (list.Damaged) {
    // A damaged list is left as it is, so that nothing of it is lost; the run
    // goes on without a CAD program.
    result.Messages.push_back(DamagedCadListMessage(source, list.Fault));
  } else {
    try {
      WriteCadList(workList, list.Index, list.Programs);
    } catch (const basic::RuntimeError&) {
      return fail(paths.WorkDir);  // a text the file's code page cannot hold
    } catch (const textfile::FileError&) {
      return fail(paths.WorkDir);  // the folder refuses the file, or the disk is full
    } catch (const std::exception&) {
      // Whatever else the list holds that cannot be written back: the list
      // stays as it is and the run goes on without rewriting it.
      result.Messages.push_back(DamagedCadListMessage(source, std::nullopt));
    }
  }
  result.Ok = true;
  return result;
}

}  // namespace env

namespace env {

std::string GetLongPath(const std::string& path) { return platform::LongPath(path); }

}  // namespace env
