// Any bytes as one of the launcher's files: its state ZENK.MNU, the update
// reminder UPDATE.INI, the CAD program list of the work folder beside the
// installation's, the web page switch NotNetInfo.dat, or a date of the
// files. The first byte chooses which. None of them is ever refused (what
// a file lacks or holds wrongly is the default), so any exception, a hang
// or a sanitizer report is a fault; so is a value outside its range (a
// window position off the screen among them), or a file that does not read
// back as it was written, from the first write on.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/basic/basic_error.h"
#include "common/env/cad_list.h"
#include "common/textfile/file_error.h"
#include "fuzz/fuzz_files.h"
#include "launcher/startup/launcher_cad_list.h"
#include "launcher/startup/launcher_work_folder.h"
#include "launcher/state/launcher_state.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

const launcher::Date kFuzzToday{std::chrono::year{2024}, std::chrono::month{11}, std::chrono::day{20}};

// A screen of 1920 x 1080 pixels.
constexpr double kFuzzScreenWidth = 28800, kFuzzScreenHeight = 16200;

void StateFile(std::string_view bytes) {
  const std::string path = FreshFolder("state") + "/" + launcher::kStateFile;
  WriteBytes(path, bytes);
  const launcher::LauncherState read = launcher::ReadLauncherState(path, kFuzzScreenWidth, kFuzzScreenHeight);
  if (read.ChkEnd < 0 || read.ChkEnd > 1 || read.ChkInfo < 0 || read.ChkInfo > 1) __builtin_trap();
  if (!(read.Left >= 0 && read.Left <= kFuzzScreenWidth && read.Top >= 0 && read.Top <= kFuzzScreenHeight)) {
    __builtin_trap();
  }
  if (!launcher::WriteLauncherState(path, read).Ok) __builtin_trap();
  if (!(launcher::ReadLauncherState(path, kFuzzScreenWidth, kFuzzScreenHeight) == read)) __builtin_trap();
}

void UpdateFile(std::string_view bytes) {
  const std::string path = FreshFolder("update") + "/" + launcher::kUpdateFile;
  WriteBytes(path, bytes);
  const launcher::UpdateSettings read = launcher::ReadUpdateSettings(path, kFuzzToday).Settings;
  if (read.AutoUpdate < 0 || read.AutoUpdate > 1 || read.IntervalIndex < 0 || read.IntervalIndex > 5) __builtin_trap();
  if (!read.LastCheck.ok()) __builtin_trap();
  launcher::UpdateReminderDue(read, kFuzzToday);
  if (!launcher::WriteUpdateSettings(path, read).Ok) __builtin_trap();
  if (!(launcher::ReadUpdateSettings(path, kFuzzToday).Settings == read)) __builtin_trap();
}

// The first half as the user's list, the second as the installation's. A
// list that was taken and written back is complete: read again it needs no
// write and gives the same entries.
void CadLists(std::string_view bytes) {
  const std::string work = FreshFolder("work") + "/" + env::kCadListFile;
  const std::string app = FreshFolder("app") + "/" + env::kCadListFile;
  WriteBytes(work, bytes.substr(0, bytes.size() / 2));
  WriteBytes(app, bytes.substr(bytes.size() / 2));
  const launcher::LauncherCadList list = launcher::PrepareCadList(work, app);
  if (list.Programs.size() > static_cast<std::size_t>(env::kMaxCadPrograms)) __builtin_trap();
  if (!list.Writable) return;
  // The writer's documented refusals: a text the list or the code page
  // cannot hold, told by the caller's message; anything else is a fault.
  try {
    env::WriteCadList(work, list.Index, list.Programs);
  } catch (const std::invalid_argument&) {
    return;
  } catch (const basic::RuntimeError&) {
    return;
  } catch (const textfile::FileError&) {
    return;
  }
  const launcher::LauncherCadList again = launcher::PrepareCadList(work, app);
  if (again.NeedsWrite || !(again.Programs == list.Programs) || again.Index != list.Index) __builtin_trap();
}

void WebSwitch(std::string_view bytes) {
  const std::string app = FreshFolder("net");
  WriteBytes(app + "/NotNetInfo.dat", bytes);
  launcher::WebPageSuppressed(app);
}

void DateText(std::string_view bytes) {
  if (const std::optional<launcher::Date> date = launcher::ParseShortDate(bytes)) {
    if (!date->ok() || launcher::ParseShortDate(launcher::ShortDateText(*date)) != date) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: StateFile(bytes); break;
    case 1: UpdateFile(bytes); break;
    case 2: CadLists(bytes); break;
    case 3: WebSwitch(bytes); break;
    default: DateText(bytes); break;
  }
  return 0;
}
