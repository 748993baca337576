#pragma once
// The three path files in the program folder that tell the frame program
// where its shared data lives, and the titles of the templates in the
// template folder:
//
//   ZaisituPath.dat   the material-grade files   (list ComboZaisituPath)
//   ZairyoPath.dat    the section-shape folders  (list ComboZairyoPath of the section dialog)
//   TemplatePath.dat  the template folder
//
// The first two hold four header lines and then pairs of lines, name and full
// path; a pair whose name begins with "//" is a comment and a pair with an
// empty name or path is skipped. At most 100 entries are taken, and the
// standard entry "標準(ローカルマシン)" in the work folder is always appended.
// TemplatePath.dat holds two header lines, the read-only switch (line 3), a
// line not interpreted, the folder's name (line 5) and the folder (line 6).
//
// The program never writes these files. An entry whose path is missing makes
// the program ask whether to go on; the answer No ends the program. The
// readers ask through a callback and report the end in their result; any
// other failure (an unreadable file) is passed over.

#include <functional>
#include <string>

#include "frame/document/program_setup.h"
#include "platform/core/message_box.h"

namespace frame {

inline constexpr const char* kStandardEntryName = "標準(ローカルマシン)";
inline constexpr int kMaxPathEntries = 100;  // taken from one path file

// Shows a message of the path-file reading and returns the answer: for the
// Yes/No questions true means Yes (go on); the answer to the notice with its
// single OK button is not used.
using PathFileAsk = std::function<bool(const platform::MsgShown&)>;

// ZaisituPath.dat in appDir. zaisituFile is the material-grade file in use
// (from the last-run settings): the entry with that path is selected.
ZaisituPathList ReadZaisituPath(const std::string& appDir, const std::string& workDir,
                                const std::string& zaisituFile, const PathFileAsk& ask);

// ZairyoPath.dat in appDir; the caller loads the section library from
// ZairyoDirs afterwards.
ZairyoPathList ReadZairyoPath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask);

// TemplatePath.dat in appDir; without it, or with an empty folder line, the
// template folder is workDir + "/Template".
TemplateFolder ReadTemplatePath(const std::string& appDir, const std::string& workDir, const PathFileAsk& ask);

// Titles of "Tpl3dResColSet01.csv" .. "Tpl3dResColSet10.csv" (tag
// "ZENK3D12") and "Tpl3dImgSet01.csv" .. "Tpl3dImgSet10.csv" (tags
// "ZENK3D12", "ZENK3D11", "ZENK3D10") in templateDir, and the image-template
// list. storedImgTemplateNo is the image-setting user number of the last-run
// settings; the list selects position number - 1 (none for 0 or a number
// outside 1 to 10), and selecting it applies that image template.
TemplateLists ReadTemplateLists(const std::string& templateDir, int storedImgTemplateNo);

// The list item of image template n: the number right-aligned in two
// places, then a blank and the template's name when it has one.
std::string ImgTemplateItem(int n, const std::string& title);

}  // namespace frame
