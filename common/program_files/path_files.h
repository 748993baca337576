#pragma once
// The three path files in the program folder, which every program of the
// suite reads at start-up to learn where the shared data lives:
//
//   ZaisituPath.dat   the material-grade files   (list ComboZaisituPath)
//   ZairyoPath.dat    the section-shape folders  (list ComboZairyoPath of the section dialog)
//   TemplatePath.dat  the template folder
//
// The first two hold four header lines and then pairs of lines, name and
// path; a pair whose name begins with "//" is a comment and a pair with an
// empty name or path is skipped. A path that is not a full path lies in the
// program folder (the installation's own entries are written so, and an
// installation copied or moved elsewhere uses its own folders); the lists
// hold every path as a full path. At most 100 entries are taken, so that the
// standard entry "標準(ローカルマシン)" in the work folder always has its place
// after them. TemplatePath.dat holds two header lines, the read-only switch
// (line 3), a line not interpreted, the folder's name (line 5) and the folder
// (line 6), a full path or one in the program folder.
//
// The programs never write these files. An entry whose path is missing makes
// the program ask whether to go on; the answer No ends the program. The
// readers ask through a callback and report the end in their result; any
// other failure (an unreadable file) is passed over.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

namespace program_files {

inline constexpr const char* kStandardEntryName = "標準(ローカルマシン)";
inline constexpr int kMaxPathEntries = 100;  // taken from one path file

// The entries of the path files: the material-grade files, the
// section-shape folders and the template folder.
struct ZaisituPathList {
  // Names and full paths of the material-grade files in the order of
  // ComboZaisituPath (list position i is entry i); the standard entry last.
  std::vector<std::string> ZaisituNames;
  std::vector<std::string> ZaisituFiles;
  int SelectedIndex = 0;      // position to select; selecting it loads that grade file
  bool ComboEnabled = false;  // false while the list holds only the standard entry
  bool EndProgram = false;    // the user answered No: nothing after the question was read
};

struct ZairyoPathList {
  std::vector<std::string> ZairyoNames;  // list ComboZairyoPath, the standard entry last
  std::vector<std::string> ZairyoDirs;
  std::int16_t ZairyoCount = 0;  // entries including the standard entry
  bool EndProgram = false;
};

struct TemplateFolder {
  std::string TemplateDir;
  std::string TemplateDirName;
  std::int16_t TplReadOnly = 0;  // 1 makes the templates read-only, else 0
  bool EndProgram = false;
};

// Shows a message of the path-file reading and returns the answer: for the
// Yes/No questions true means Yes (go on); the answer to the notice with its
// single OK button is not used.
using PathFileAsk = std::function<bool(const platform::MsgShown&)>;

// ZaisituPath.dat in appDir. zaisituFile is the material-grade file in use
// (from the last-run settings): the entry with that path is selected.
ZaisituPathList ReadZaisituPath(const std::string& appDir, const std::string& workDir,
                                const std::string& zaisituFile, const PathFileAsk& ask);

// ZairyoPath.dat in appDir; the caller loads the section library from
// ZairyoDirs afterwards. An entry must name a folder.
ZairyoPathList ReadZairyoPath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask);

// TemplatePath.dat in appDir; without it, or with an empty folder line, the
// template folder is workDir + "/Template".
TemplateFolder ReadTemplatePath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask);

// Field n (1 to 12) of a line cut at "," as the program folder's files and
// the templates are cut (text::SplitToArray: quotes are not looked at).
std::string CommaField(const std::string& line, int n);

}  // namespace program_files
