#pragma once
// Image templates: a stored set of display settings applied in one step
// from the picture's template list. A template file holds one value per
// line, found by its line number; every value is brought into the range
// its setting takes before it is used, so a damaged or hand-edited file
// never puts a setting out of range.

#include <string>
#include <string_view>
#include <vector>

#include "frame/document/frame_settings.h"

namespace frame {

// At most this many lines of a template file are read.
inline constexpr int kImgTemplateMaxLines = 150;

// The leading number of a text as the templates read it: rounded, halves to
// the even neighbour, 0 for none, then brought into lo..hi.
int WholeValue(std::string_view text, int lo, int hi);

// Lines of a template as written; older templates have 115 or 116.
inline constexpr int kImgTemplateLines = 130;
inline constexpr const char* kImgTemplateTitle = "ゼンク構造解析１２イメージ表示条件テンプレート";
inline constexpr const char* kImgTemplateTag = "ZENK3D12";

// The file of template slot `slot`, 0 (the initial settings that come with
// the program) to 10: Tpl3dImgSet00.csv to Tpl3dImgSet10.csv.
std::string ImgTemplateSlotFileName(int slot);

// The file name of template entry `entry` (0-based) of the list:
// Tpl3dImgSet01.csv for the first.
std::string ImgTemplateFileName(int entry);

// Applies the template whose lines (as read, at most 150 used) are given.
// A file of another program or without its end line changes nothing and
// returns false. Lines after the end line keep their settings, so an older
// template leaves the load colours and the wheel settings as they are.
bool ApplyImageTemplate(FrameSettings& settings, const std::vector<std::string>& lines);

// The lines of a template holding these settings and the comment, each
// value whole and within its setting's range, the end line last.
std::vector<std::string> ImageTemplateLines(const FrameSettings& settings, const std::string& comment);

}  // namespace frame
