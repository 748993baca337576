#pragma once
// Image templates: a stored set of display settings applied in one step
// from the picture's template list. A template file holds one value per
// line, found by its line number; every value is brought into the range
// its setting takes before it is used, so a damaged or hand-edited file
// never puts a setting out of range.

#include <string>
#include <vector>

#include "frame/document/frame_settings.h"

namespace frame {

// At most this many lines of a template file are read.
inline constexpr int kImgTemplateMaxLines = 150;

// The file name of template entry `entry` (0-based) of the list:
// Tpl3dImgSet01.csv for the first.
std::string ImgTemplateFileName(int entry);

// Applies the template whose lines (as read, at most 150 used) are given.
// A file of another program or without its end line changes nothing and
// returns false. Lines after the end line keep their settings, so an older
// template leaves the load colours and the wheel settings as they are.
bool ApplyImageTemplate(FrameSettings& settings, const std::vector<std::string>& lines);

}  // namespace frame
