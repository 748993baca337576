/*
 * Builds the launcher's CAD program list from two files, and the messages and entries that go with
 * it. PrepareCadList reads the installation's list first and then takes one of three ways: the
 * user's list is damaged, is merged, or is not there. It writes nothing itself; Writable and
 * NeedsWrite tell the caller what may and must be written.
 */
#include "launcher/startup/launcher_cad_list.h"

#include <filesystem>
#include <system_error>

#include "platform/core/environment.h"

#include "common/basic/string_functions.h"

namespace launcher {

namespace fs = std::filesystem;

namespace {

platform::MsgShown DamagedListMessage(const std::string& path, const std::optional<textfile::FileError>& fault) {
  std::string why;
  if (fault && fault->Line() > 0) why = std::to_string(fault->Line()) + "行目: " + fault->Cause() + "\r\n";
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "CAD通信設定",
                           "CADプログラム一覧ファイル(" + path + ")を読み込めません。\r\n" + why +
                               "ファイルはそのまま残し、このメニューでは変更しません。");
}

}  // namespace

std::vector<env::CadProgram> MergeCadPrograms(std::vector<env::CadProgram> user,
                                              const std::vector<env::CadProgram>& builtIn) {
  for (const env::CadProgram& entry : builtIn) {
    if (static_cast<int>(user.size()) >= env::kMaxCadPrograms) break;
    const std::string exe = basic::UCase(entry.Exe);
    bool present = false;
    // The comparison runs over user as it grows, so a program file repeated within builtIn is
    // added once. Duplicates the user already had are left alone.
    for (const env::CadProgram& mine : user) present = present || basic::UCase(mine.Exe) == exe;
    if (!present) user.push_back(entry);
  }
  return user;
}

LauncherCadList PrepareCadList(const std::string& workList, const std::string& appList) {
  LauncherCadList list;
  env::CadListRead builtIn;
  if (platform::IsPlainFile(appList)) builtIn = env::ReadCadList(appList);
  // An installation list that cannot be read adds nothing.
  const std::vector<env::CadProgram> installed = builtIn.Damaged ? std::vector<env::CadProgram>{} : builtIn.Programs;

  if (platform::IsPlainFile(workList)) {
    const env::CadListRead user = env::ReadCadList(workList);
    if (user.Damaged) {
      // Index stays 0 and NeedsWrite false on this way out. SaveStateAndCadChoice tests Writable
      // and then leaves the damaged file alone.
      list.Writable = false;
      list.Programs = installed;
      list.Message = DamagedListMessage(workList, user.Fault);
      return list;
    }
    // The stored index stays right after the merge because entries are only appended, so the
    // user's entries keep their positions.
    list.Index = user.Index;
    list.Programs = MergeCadPrograms(user.Programs, installed);
    list.NeedsWrite = list.Programs != user.Programs;
    return list;
  }
  list.NeedsWrite = true;
  if (!builtIn.Damaged) list.Index = builtIn.Index;
  list.Programs = installed;
  return list;
}

platform::MsgShown CadProgramConfirmation(const std::string& workDir, const env::CadProgram& program) {
  const fs::path exe(program.Exe);
  const std::string where = exe.is_absolute() ? program.Exe : (fs::path(workDir) / exe).string();
  return platform::MakeMsg(platform::MsgIcon::Question, platform::MsgButtons::YesNo, "CAD通信設定",
                           program.Name + "のプログラム(" + where +
                               ")は作業フォルダにあります。\r\n作業フォルダは他の利用者と共有されていることがあります。\r\n"
                               "このプログラムを起動するCADプログラムにしますか？");
}

env::CadProgram CadProgramFromFile(const std::string& path) {
  std::error_code ec;
  fs::path full = fs::absolute(fs::path(path), ec);
  if (ec) full = path;
  // The path is normalised as text, without following links: "/cad/x/../a.exe" gives the name
  // "a.exe" and the program file "/cad/a.exe".
  return env::CadProgram{full.filename().string(), full.lexically_normal().string()};
}

}  // namespace launcher
