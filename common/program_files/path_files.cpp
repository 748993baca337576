#include "common/program_files/path_files.h"

#include <filesystem>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"

namespace program_files {
namespace {

namespace fs = std::filesystem;

enum class PathKind { FileOrFolder, Folder };

bool PathExists(const std::string& path, PathKind kind) {
  std::error_code ec;
  const bool found = kind == PathKind::Folder ? fs::is_directory(path, ec) : fs::exists(path, ec);
  return found && !ec;
}

bool Ask(const PathFileAsk& ask, const platform::MsgShown& box) { return ask ? ask(box) : true; }

// A path of the file as the program uses it: a relative path lies in the
// program folder, so that an installation that is copied or moved goes on
// reading (and the section registration writing) its own folders; a full
// path a user wrote stays as it stands.
std::string InProgramFolder(const std::string& appDir, const std::string& path) {
  if (path.empty() || fs::path(path).is_absolute()) return path;
  return appDir + "/" + path;
}

platform::MsgShown Question(std::string title, std::string text) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::YesNo, std::move(title), std::move(text));
}

struct PathPairs {
  std::vector<std::string> names;
  std::vector<std::string> paths;
  bool endProgram = false;
};

using QuestionText = std::function<platform::MsgShown(const std::string& name, const std::string& path)>;

// Reads the name and path pairs after the four header lines of a path file,
// and then, unless the user chose to end the program, the standard entry with
// the work folder's own path.
PathPairs ReadPathPairs(const std::string& appDir, const std::string& fileName, PathKind kind,
                        const QuestionText& question, const PathFileAsk& ask, const std::string& standardPath) {
  PathPairs pairs;
  textfile::LineSource in = textfile::LineSource::OpenOptional(appDir + "/" + fileName);
  for (int header = 0; header < 4 && !in.Eof(); ++header) in.Next();
  while (!in.Eof() && pairs.names.size() < static_cast<std::size_t>(kMaxPathEntries)) {
    const std::string name = in.Next();
    // A last pair without its path line counts as one with an empty path.
    const std::string path = InProgramFolder(appDir, in.Eof() ? std::string() : in.Next());
    if (basic::Left(name, 2) == "//" || name.empty() || path.empty()) continue;
    if (PathExists(path, kind)) {
      pairs.names.push_back(name);
      pairs.paths.push_back(path);
    } else if (!Ask(ask, question(name, path))) {
      pairs.endProgram = true;
      return pairs;
    }
  }
  pairs.names.emplace_back(kStandardEntryName);
  pairs.paths.push_back(standardPath);
  return pairs;
}

// Line 3 of TemplatePath.dat: 1 makes the templates read-only; any other
// value, one that does not fit a 16-bit number among them, is the default
// 0 and leaves them writable.
std::int16_t ReadOnlySwitch(const std::string& line) {
  try {
    return basic::CInt(basic::Val(line)) == 1 ? 1 : 0;
  } catch (const basic::RuntimeError&) {
    return 0;
  }
}

// The first list position whose path equals zaisituFile, else 0.
int ZaisituIndexFor(const std::vector<std::string>& zaisituFiles, const std::string& zaisituFile) {
  for (std::size_t i = 0; i < zaisituFiles.size(); ++i) {
    if (zaisituFiles[i] == zaisituFile) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

ZaisituPathList ReadZaisituPath(const std::string& appDir, const std::string& workDir,
                                const std::string& zaisituFile, const PathFileAsk& ask) {
  ZaisituPathList list;
  const auto question = [](const std::string& name, const std::string& path) {
    return Question("材質ファイルフルパス設定ファイル読込",
                    "名称:" + name + "  フルパス:" + path + "が見つかりません．続けますか？");
  };
  PathPairs pairs =
      ReadPathPairs(appDir, "ZaisituPath.dat", PathKind::FileOrFolder, question, ask, workDir + "/ZNT_MAT12.CSV");
  list.ZaisituNames = std::move(pairs.names);
  list.ZaisituFiles = std::move(pairs.paths);
  if (pairs.endProgram) {
    list.EndProgram = true;
    return list;
  }
  list.SelectedIndex = ZaisituIndexFor(list.ZaisituFiles, zaisituFile);
  list.ComboEnabled = list.ZaisituNames.size() > 1;
  return list;
}

ZairyoPathList ReadZairyoPath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask) {
  ZairyoPathList list;
  const auto question = [](const std::string& name, const std::string& folder) {
    return Question("断面形状データフォルダ設定ファイル読込",
                    "名称:" + name + "  フォルダ:" + folder + " が見つかりません．続けますか？");
  };
  PathPairs pairs = ReadPathPairs(appDir, "ZairyoPath.dat", PathKind::Folder, question, ask, workDir + "/Zairyo12");
  list.ZairyoNames = std::move(pairs.names);
  list.ZairyoDirs = std::move(pairs.paths);
  if (pairs.endProgram) {
    list.EndProgram = true;
    return list;
  }
  list.ZairyoCount = static_cast<std::int16_t>(list.ZairyoNames.size());
  return list;
}

TemplateFolder ReadTemplatePath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask) {
  TemplateFolder folder;
  const std::string standardDir = workDir + "/Template";
  // Lines 1, 2 and 4 are not interpreted.
  textfile::LineSource in = textfile::LineSource::OpenOptional(appDir + "/TemplatePath.dat");
  std::string name, dir;
  for (int line = 1; line <= 6 && !in.Eof(); ++line) {
    const std::string& text = in.Next();
    if (line == 3) folder.TplReadOnly = ReadOnlySwitch(text);
    if (line == 5) name = text;
    if (line == 6) dir = InProgramFolder(appDir, text);
  }
  if (!dir.empty()) {
    if (PathExists(dir, PathKind::Folder)) {
      folder.TemplateDir = dir;
      folder.TemplateDirName = name;
    } else {
      const std::string title = "テンプレートフォルダパス設定ファイル読込";
      if (!Ask(ask, Question(title, "コメント:" + name + "  フォルダパス:" + dir + "が見つかりません．続けますか？"))) {
        folder.EndProgram = true;
        return folder;
      }
      folder.TemplateDirName = kStandardEntryName;
      folder.TemplateDir = standardDir;
      Ask(ask, platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, title,
                                 "テンプレートフォルダは" + folder.TemplateDir + "が使われます．"));
    }
  }
  if (folder.TemplateDir.empty()) {
    folder.TemplateDirName = kStandardEntryName;
    folder.TemplateDir = standardDir;
  }
  return folder;
}

std::string CommaField(const std::string& line, int n) { return text::SplitToArray(line, ",")[n]; }

}  // namespace program_files
