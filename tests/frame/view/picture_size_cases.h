#pragma once
// The frame's size references with their template lines and the ends of
// the ranges its picture draws, worked out from the picture's arithmetic:
// the acceleration arrow, 0.003 × triad × arrow picture widths long, stays
// within 2^30 pixels of a picture 32768 wide at 3000 × 3000 (27 000
// widths); a dot's pen, three times the size plus 2, is a 16-bit width up
// to the size 10921 (3 × 10921 + 2 = 32765); a section figure of size 0
// draws nothing, so its smallest is 1.

#include <string>
#include <vector>

#include "frame/document/frame_settings.h"

namespace frame::test {

struct SizeCase {
  const char* Name;  // the box in the image settings dialog
  int Line;          // its line in an image template
  std::string ImgSetSettings::*Field;
  const char* Top;     // what a size beyond the range reads as
  const char* Bottom;  // what 0 or less reads as
};

inline const SizeCase kSizeCases[] = {
    {"TxtNodePntDsp", 6, &ImgSetSettings::TxtNodePntDsp, "10921", "0"},
    {"TxtSupMax", 12, &ImgSetSettings::TxtSupMax, "32767", "0"},
    {"TxtLoadMax", 16, &ImgSetSettings::TxtLoadMax, "32767", "0"},
    {"TxtMassMax", 23, &ImgSetSettings::TxtMassMax, "10921", "0"},
    {"TxtFlagMax", 28, &ImgSetSettings::TxtFlagMax, "32767", "0"},
    {"TxtAxisGMax", 30, &ImgSetSettings::TxtAxisGMax, "3000", "0"},
    {"TxtAcceMax", 32, &ImgSetSettings::TxtAcceMax, "3000", "0"},
    {"TxtAxisBMax", 35, &ImgSetSettings::TxtAxisBMax, "32767", "0"},
    {"TxtVesDspMax", 37, &ImgSetSettings::TxtVesDspMax, "32767", "1"},
    {"txtDMax", 70, &ImgSetSettings::txtDMax, "32767", "0"},
    {"txtMMax", 97, &ImgSetSettings::txtMMax, "32767", "0"},
    {"TxtSFMax", 108, &ImgSetSettings::TxtSFMax, "32767", "0"},
};

// A template of the space build whose size lines hold `size` and every
// other line 1 (every switch on, the first choice of each list).
inline std::vector<std::string> SizeTemplateLines(const std::string& size) {
  std::vector<std::string> lines = {"ゼンク構造解析１２イメージ表示条件テンプレート,ZENK3D12", "タイトル,大きさ"};
  for (int line = 3; line < 130; ++line) lines.push_back("値,1");
  lines.push_back("ImgSet_End");
  for (const SizeCase& c : kSizeCases) lines[static_cast<std::size_t>(c.Line - 1)] = std::string("値,") + size;
  return lines;
}

}  // namespace frame::test
