#pragma once
// The header line of the response program's outputs: the name of the
// result file shown in the caption (else the structure's data file) between
// two delimiters, a third delimiter and today's date as year/month/day,
// each part as the report settings switch it. The name is taken as the
// window keeps it, never read back out of the caption.

#include <array>
#include <ctime>
#include <string>

namespace vibration {

struct FileDateLineSettings {
  int HeaderFile = 1, HeaderDate = 1;  // 1: the part is printed
  std::array<std::string, 3> Delimiters{"[", "]", "-"};
};

// resultFileName: the result file the caption names (empty when none);
// dataFileName: the frame's data file ("NO_NAME" when it had none).
std::string MakeFileNameDateLine(const FileDateLineSettings& settings, const std::string& resultFileName,
                                 const std::string& dataFileName, const std::tm& today);

}  // namespace vibration
