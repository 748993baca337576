#pragma once
// The response program's last-run settings file QxResp12.MNU in the work
// folder: one value a line, found by its line number, 128 lines and then
// the report comment, one line of the file per line of the comment (at most
// 300 are read back). Window and preview positions, the result and output
// folders, the report settings and table widths, the node grid's column
// widths, the calculation conditions, the animation, zoom and picture
// settings, the report title, header switches and delimiters. Texts take
// their whole line, so a folder or title with a comma comes back whole; a
// missing or unreadable line keeps its setting's default.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/startup/settings_lines.h"
#include "vibration/exchange/vib_settings_file.h"
#include "vibration/resp_results/resp_conditions.h"

namespace vibration {

inline constexpr char kRespSettingsFileName[] = "QxResp12.MNU";
inline constexpr int kRespMaxCommentLines = 300;

struct RespSettings : VibSettingsCommon {
  std::array<std::int16_t, 3> MaxWidths{60, 40, 40};
  std::array<std::int16_t, 5> ResWidths{60, 30, 30, 30, 30};
  std::array<std::int16_t, 5> StressWidths{20, 20, 20, 60, 60};
  std::int16_t NoDispOutput = 0, NoStressOutput = 0;
  std::array<std::int32_t, 5> NodeGridWidths{920, 1100, 1100, 1100, 1100};
  // The conditions (lines 56 to 77).
  std::int16_t AccuracyIndex = 1;
  std::string AccuracyName = "低";
  std::int16_t Divisions = 2, SignificantDigits = 4, LoadKind = 1;
  std::array<std::string, 3> StaticG{"0", "0", "-1"}, DynamicG{"0", "0", "0"};
  std::string DampMass = "0", DampStiff = "0", CalcTimeFixed = "1", StepCount = "100";
  std::int32_t ExtForceKind = 0;  // 0..6 a fixed wave, 50 the force template, 60 the acceleration template
  std::string ForceRatio = "10%", CalcTimeLoad = "10", LoadPatternName, CalcTimeAccel = "10", NsAngle = "0",
              AccePatternName;
  std::string AnimDelay = "100", AnimStep = "1";
  std::int16_t ZoomMode = 0, ClickRotation = 30, OffsetAngle = 0;
  // The picture's switches (lines 83 to 98).
  std::int16_t NodeNumbers = 1, ElemNumbers = 0, MatNumbers = 0, PointLoads = 1, DistLoads = 1, MomentLoads = 1;
  std::int16_t GlobalAxes = 1, MemberAxes = 0, ShowDisp = 1, ElemColour = 0, BoldMax = 1, AxialColour = 1;
  std::int16_t FontSizeIndex = 0, StrongAxisBold = 0, SupportFlipOff = 0, NodeNumbersAside = 1;
  std::string MaxSize = "5", ZoomAngleText = "30", ZoomOffsetText = "0", AxesSize = "5", MemberAxesSize = "5",
              LoadSize = "5", SupportSize = "5";
  std::int16_t SectionShapes = 1;
  std::string SectionSize = "5";
  std::array<std::string, 3> SectionColour{"120", "120", "120"};
  std::int16_t NodeDots = 1;
  std::string NodeDotSize = "5";
  std::int16_t Masses = 1;
  std::string MassSize = "5";
  std::array<std::string, 3> MassColour{"255", "0", "255"};
  std::int16_t Flags = 1;
  std::string FlagSize = "5";
  std::array<std::string, 3> FlagColour{"255", "0", "0"};

  bool operator==(const RespSettings&) const = default;
};

// The defaults of a first run: the window at the top left, as wide as the
// screen less 100 twips and as high as it less 600; every folder the work
// folder's "Sample".
RespSettings DefaultRespSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips);

startup::SettingsSaveResult SaveRespSettings(const std::string& path, const RespSettings& settings);
// Reads the file over the values in settings; false when there is none.
bool ReadRespSettings(const std::string& path, RespSettings& settings);

// The file's lines, and the reading of given lines (for tests and fuzzing).
std::vector<std::string> RespSettingsLines(const RespSettings& settings);
// Every line of the file with what it holds and its range.
std::vector<startup::SettingsField> RespSettingsFields(const RespSettings& settings);
void ReadRespSettingsLines(textfile::LineSource& in, RespSettings& settings);

// The conditions the settings hold, over those given (the lists' choices by
// name), and the settings of the conditions shown.
void ConditionsFromSettings(const RespSettings& s, RespConditions& c);
void SettingsFromConditions(const RespConditions& c, RespSettings& s);

}  // namespace vibration
