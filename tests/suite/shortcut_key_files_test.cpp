// The shortcut key files of the two programs that have keys, byte for byte
// as the programs have always written them: the file of the default
// assignment, and a user's file of an older version read over the defaults
// at start-up and written back as the settings dialog's OK writes it. The
// files name the commands by position, so a command moved, renamed or
// given another default key shows here as a changed byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "beam/ui/commands/beam_command_table.h"
#include "common/commands/shortcut_key_form.h"
#include "common/commands/shortcut_keys.h"
#include "common/textfile/text_file.h"
#include "frame/ui/commands/frame_command_table.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ExpectPinned(const std::string& made, const std::string& name) {
  const fs::path path = fs::path(testsupport::SourceDir()) / "tests/data/shortcuts" / name;
  ASSERT_TRUE(fs::exists(path)) << path;
  EXPECT_EQ(made, Bytes(path)) << name;
}

// The file a table is written as, through the dialog's own writer.
std::string Written(const commands::ShortCutScheme& scheme, const commands::ShortCutTable& table,
                    const fs::path& folder) {
  const fs::path path = folder / "written.csv";
  textfile::WriteLines(path.string(), commands::ShortCutKeyForm(scheme, table).FileLines());
  return Bytes(path);
}

// A user's file of version 11: its own set name, the first command
// without a key and its key on the last command, the third on F5 (which a
// later line gives back to its own command), one line naming a key no slot
// has, one a reserved key, and a line past the commands.
std::vector<std::string> UserFile(const commands::ShortCutScheme& scheme, const std::string& tag,
                                  const std::string& title) {
  std::vector<std::string> lines = {"\"" + title + "\",\"" + tag + "\"", "\"セット名称\",\"私の設定\""};
  for (int c = 1; c <= scheme.CommandCount(); ++c) {
    std::string key = scheme.Command(c).DefaultKey;
    if (c == 1) key = "";
    if (c == 3) key = "F5";
    if (c == 4) key = "Ctrl+無い";
    if (c == 6) key = commands::ShortCutSlotName(51);
    if (c == scheme.CommandCount()) key = "Ctrl+N";
    lines.push_back("\"" + scheme.Command(c).Name + "\",\"" + key + "\"");
  }
  lines.push_back("\"余分な行\",\"F1\"");
  return lines;
}

struct ProgramKeys {
  const char* program;
  const commands::ShortCutScheme& scheme;
  const char* oldTag;
  const char* oldTitle;
};

TEST(ShortCutKeyFiles, DefaultAndWrittenBackUserFilesAreTheProgramsOwnByteForByte) {
  const ProgramKeys programs[] = {
      {"frame", frame::FrameShortCutScheme(), "ZENK3D11", "ゼンク構造解析11 ショートカットキー設定"},
      {"beam", beam::BeamShortCutScheme(), "BOLK11", "ゼンク構造解析11 ショートカットキー設定"},
  };
  for (const ProgramKeys& p : programs) {
    SCOPED_TRACE(p.program);
    testsupport::TempFolder work("shortcut_files");
    ExpectPinned(Written(p.scheme, p.scheme.Defaults(), work.Path()), std::string(p.program) + "_default_keys.csv");

    textfile::WriteLines((work.Path() / p.scheme.File().FileName).string(), UserFile(p.scheme, p.oldTag, p.oldTitle));
    std::string error;
    const commands::ShortCutTable read = commands::LoadShortCutTable(p.scheme, work.Path().string(), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(read.SetName, "私の設定") << "the old version's file is read";
    ExpectPinned(Written(p.scheme, read, work.Path()), std::string(p.program) + "_user_keys_written.csv");
  }
}

}  // namespace
