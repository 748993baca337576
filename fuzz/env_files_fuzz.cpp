// Any bytes as one of the files and texts the frame program takes from its
// surroundings: the work-path file and the CAD program list of the work
// folder set-up, the text of a data file's lock file, the command line,
// the column-base calculator's settings file and the files of a section
// library folder. The first byte chooses which. Every one of them is read
// without a refusal of its own (a damaged file falls back to defaults or
// is passed over), so any exception, a hang or a sanitizer report is a
// fault; so is a lock that a reader leaves in a state the lock does not
// allow.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/basic/string_functions.h"
#include "common/env/app_env.h"
#include "common/sections/section_library_lists.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/analysis/column_base_spring.h"
#include "common/lock/data_file_lock.h"
#include "frame/shell/command_line.h"
#include "fuzz/fuzz_files.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::Sandbox;
using fuzzfiles::WriteBytes;

// The work-path file names a folder the set-up writes into; the second
// line is taken inside the sandbox so that no input makes it write
// elsewhere ("/" and ".." stay as texts the reader reads).
std::string InsideSandbox(std::string_view bytes) {
  std::vector<std::string> lines = textfile::SplitLines(textfile::FromCp932(bytes));
  if (lines.size() >= 2) lines[1] = Sandbox() + "/w/" + basic::Replace(lines[1], "..", "__");
  return textfile::ToCp932(textfile::JoinLines(lines));
}

void WorkFolderSetUp(std::string_view bytes, unsigned plan) {
  const std::string app = FreshFolder("app");
  const std::string home = FreshFolder("home");
  FreshFolder("w");
  if ((plan & 1u) != 0) {
    WriteBytes(app + "/WORKPATH.DAT", InsideSandbox(bytes));
  } else {
    WriteBytes(app + "/PLOTWAY.INI", bytes);
  }
  env::EnvInputs in;
  in.AppDir = app;
  in.ProcessId = 0x4D2;
  in.OsMajorVersion = (plan & 2u) != 0 ? 5 : 10;
  in.FallbackBase = home + "/";
  env::ProgramPaths paths;
  env::ProcessIdentity identity;
  env::InitAppEnv("ZENK3DTMP_", in, paths, identity);
  if (!paths.WorkDir.empty() && paths.WorkDir.rfind(Sandbox(), 0) != 0) __builtin_trap();  // left the sandbox
}

void LockText(std::string_view bytes) {
  const std::string dir = FreshFolder("lock");
  const std::string data = dir + "/model.ZS12";
  WriteBytes(data, "model");
  const std::string lockPath = lock::DataFileLock::LockFilePath(data);
  WriteBytes(lockPath, bytes);
  lock::DataFileLock::InUseByOther(data);
  lock::DataFileLock lock;
  const lock::LockResult taken = lock.Acquire(data);
  if ((taken == lock::LockResult::Locked) != lock.Held()) __builtin_trap();
  lock.HolderText();
  lock.Release();
  std::error_code ec;
  if (taken == lock::LockResult::Locked && std::filesystem::exists(lockPath, ec)) __builtin_trap();  // not released
}

void CommandLine(std::string_view bytes, unsigned plan) {
  const std::string text = textfile::FromCp932(bytes);
  // As argv: the text cut at its zero bytes.
  std::vector<std::string> args{"Zenk3D12"};
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\0', from)) != std::string::npos; from = at + 1) args.push_back(text.substr(from, at - from));
  args.push_back(text.substr(from));
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const std::string line = frame::CommandLineText(static_cast<int>(argv.size()), argv.data());
  const frame::CommandLineFile file = frame::ParseCommandLine(line);
  frame::IsAcceptedDataFileName(text);
  frame::ReaderFor(text);
  if (frame::IsCloneStartFileName(text)) frame::CloneNameAfterRead(text, (plan & 1u) != 0);
  // The readers are stand-ins: nothing is read or deleted.
  const frame::DataFileReaderFn good = [](const std::string&, const std::string&) {};
  const frame::DataFileReaderFn bad = [](const std::string& dir, const std::string& name) {
    throw textfile::FileError(dir + "/" + name, 3, "壊れています");
  };
  frame::ReadCommandLineDataFile(file, (plan & 2u) != 0 ? good : bad, (plan & 4u) != 0 ? good : bad);
}

void ColumnBaseFile(std::string_view bytes) {
  const std::string work = FreshFolder("work");
  WriteBytes(frame::TyuuKyakuDefPath(work), bytes);
  const frame::KbInputTexts texts = frame::ReadTyuuKyakuDef(work);
  if (const std::optional<double> kb = frame::CalcKb(texts)) {
    frame::KbLabelText(*kb);
    frame::KbSheetText("a.ZS12", "題", "2025/01/31 14:05:09", texts, *kb);
  }
}

void SectionLibrary(std::string_view bytes, unsigned plan) {
  const std::string folder = FreshFolder("sec");
  if ((plan & 1u) != 0) {
    // Two files of one folder, to be ordered against each other.
    WriteBytes(folder + "/a.csv", bytes.substr(0, bytes.size() / 2));
    WriteBytes(folder + "/b.CSV", bytes.substr(bytes.size() / 2));
  } else {
    WriteBytes(folder + "/a.csv", bytes);
  }
  std::vector<std::string> skipped;
  sections::ReadZaiCsvList({folder, Sandbox() + "/missing"}, skipped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (plan % 5) {
    case 0: WorkFolderSetUp(bytes, plan >> 3); break;
    case 1: LockText(bytes); break;
    case 2: CommandLine(bytes, plan >> 3); break;
    case 3: ColumnBaseFile(bytes); break;
    default: SectionLibrary(bytes, plan >> 3); break;
  }
  return 0;
}
