#pragma once
// The column-base spring calculator: the rotational spring constant Kb of
// an exposed column base from its seven inputs, the settings file that
// remembers the inputs, the text of the calculation conditions for a
// spreadsheet, and the stored illustration of the column base.

#include <array>
#include <optional>
#include <string>

namespace platform {
class Canvas;
}

namespace frame {

inline constexpr int kKbInputCount = 7;
using KbInputTexts = std::array<std::string, kKbInputCount>;

// Inputs in box order: E (N/mm2) of the anchor bolts, nt bolts on the
// tension side, bA (mm2) area of one bolt, dt (mm), dc (mm), divisor R,
// Lb (mm) bolt length.
inline constexpr std::array<const char*, kKbInputCount> kKbInputLabels{
    "E (N/mm2)", "nt", "bA (mm2)", "dt (mm)", "dc (mm)", "R", "Lb (mm)"};
inline constexpr std::array<const char*, kKbInputCount> kKbDefaultInputs{"206000", "3", "452", "180",
                                                                          "125", "2", "500"};
// Captions of the result label and its unit.
inline constexpr const char* kKbLabel = "Kb";
inline constexpr const char* kKbUnitLabel = "(N･mm/rad)";

KbInputTexts KbDefaultInputTexts();

// Kb in 10^6 N·mm/rad, (dc + dt)^2 · (nt · E · bA) / R / Lb / 10^6, from the
// leading numbers of the texts (0 where a text has none). No result when
// R · Lb is 0, when Kb is 0, or when a text's number or Kb lies beyond the
// range of a Double.
std::optional<double> CalcKb(const KbInputTexts& texts);

// What the result label shows: the whole part of Kb, rounded towards minus
// infinity. Only the display is rounded; the value handed back stays whole.
std::string KbLabelText(double kb);

// The settings file "TyuuKyaku.def" in the work folder: the seven input
// texts, one a line.
inline constexpr const char* kTyuuKyakuFileName = "TyuuKyaku.def";
std::string TyuuKyakuDefPath(const std::string& workDir);

// The inputs remembered in the work folder, each in the shortest text of
// its leading number ("abc" gives "0"). A missing file gives the defaults,
// and so does a damaged one (unreadable, fewer than seven lines, or a
// number beyond the range of a Double), so that it can never stop the
// calculator from opening.
KbInputTexts ReadTyuuKyakuDef(const std::string& workDir);
// Replaces the file with the seven texts (atomically; throws
// basic::RuntimeError when it cannot be written).
void WriteTyuuKyakuDef(const std::string& workDir, const KbInputTexts& texts);

// The calculation conditions as TAB- and CR LF-separated text for pasting
// into a new spreadsheet: caption, file name, output comment (the model
// title, left out while it is still the placeholder text), date and time,
// the inputs and Kb in N·mm/rad as a whole number (no line end after it).
std::string KbSheetText(const std::string& dataFileName, const std::string& modelTitle,
                        const std::string& dateTimeText, const KbInputTexts& inputs, double kb);

// The stored illustration of the column base on a twip-scaled canvas.
inline constexpr double kColumnBasePictureWidth = 3600;
inline constexpr double kColumnBasePictureHeight = 3000;
void DrawColumnBasePicture(platform::Canvas& canvas);

}  // namespace frame
