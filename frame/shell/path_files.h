#pragma once
// The frame program's lists of the templates in the template folder. The
// path files in the program folder that tell every program where the shared
// data lives (ZaisituPath.dat, ZairyoPath.dat, TemplatePath.dat) are read by
// the suite's readers (common/program_files/path_files.h).

#include <string>

#include "common/program_files/path_files.h"
#include "frame/document/program_setup.h"

namespace frame {

using program_files::kMaxPathEntries;
using program_files::kStandardEntryName;
using program_files::PathFileAsk;
using program_files::ReadTemplatePath;
using program_files::ReadZairyoPath;
using program_files::ReadZaisituPath;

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
