#pragma once
// The mode program's last-run settings file QxMode12.MNU in the work
// folder: one value a line, found by its line number, 82 lines and then the
// report comment, one line of the file per line of the comment (at most 300
// are read back). Window and preview positions, the result and output
// folders, the report settings, the accuracy and divisions, the significant
// digits, the damping ratios' and the frame delay's texts, the zoom and
// picture settings, the report title, header switches and delimiters. The
// mode count, the node-mass switch and the damping coefficients are not
// kept. A missing or unreadable line keeps its setting's default.

#include <array>
#include <cstdint>
#include <string>

#include "common/startup/settings_lines.h"
#include "vibration/exchange/vib_settings_file.h"

namespace vibration::mode {

inline constexpr char kModeSettingsFileName[] = "QxMode12.MNU";
inline constexpr int kMaxCommentLines = 300;

struct ModeSettings : VibSettingsCommon {
  std::array<std::int16_t, 3> ResultWidths{60, 40, 40};
  std::int16_t AccuracyIndex = 1;
  std::string AccuracyName = "低";
  std::int16_t Divisions = 2;
  std::int16_t SignificantDigits = 4;
  std::string DampMassRate = "0", DampStiffRate = "0", FrameDelay = "10";
  std::int16_t ZoomMode = 0, ClickRotation = 30, OffsetAngle = 0;
  // Picture: node numbers, element numbers, material numbers, global axes
  // (0 hidden, 1..4 corner), member axes, member colours, text size entry,
  // strong axis bold, support flip off, node numbers moved aside.
  std::int16_t NodeNumbers = 1, ElemNumbers = 0, MatNumbers = 0, GlobalAxes = 1, MemberAxes = 0, MemberColours = 0;
  std::int16_t TextSize = 0, StrongAxisBold = 0, SupportFlipOff = 0, NodeNumbersAside = 1;
  std::string ModeSize = "5", AxesSize = "5", MemberAxesSize = "5", SupportSize = "5";
  std::array<std::string, 3> ModeColour{"250", "0", "0"};
  std::int16_t SectionShapes = 1;
  std::string SectionSize = "5";
  std::array<std::string, 3> SectionColour{"120", "120", "120"};
  std::int16_t NodeDots = 1;
  std::string NodeDotSize = "5", MassSize = "5";
  std::array<std::string, 3> MassColour{"255", "0", "255"};
};

// The defaults of a first run: the window at the top left, as wide as the
// screen less 100 twips and as high as it less 600; every folder the work
// folder's "Sample".
ModeSettings DefaultModeSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips);

startup::SettingsSaveResult SaveModeSettings(const std::string& path, const ModeSettings& settings);
// Reads the file over the values in settings; false when there is none.
bool ReadModeSettings(const std::string& path, ModeSettings& settings);

// The file's lines, and the reading of given lines (for tests and fuzzing).
std::vector<std::string> ModeSettingsLines(const ModeSettings& settings);
// Every line of the file with what it holds and its range.
std::vector<startup::SettingsField> ModeSettingsFields(const ModeSettings& settings);
void ReadModeSettingsLines(textfile::LineSource& in, ModeSettings& settings);

}  // namespace vibration::mode
