#pragma once
// The image settings of the vibration pictures as the dialog
// "イメージ表示条件設定" edits them, for both programs: the mode program's
// version leaves out the loads, the displaced shape's switches, the mass
// switch and the attention flags, and adds the mode shape's colour. Sizes,
// angles and colours keep the texts as typed; the pictures read their
// leading numbers.

#include <array>
#include <string>
#include <vector>

namespace vibration::picture {

enum class VibProgramKind { Response, Mode };

struct VibImageSettings {
  bool NodeNumbers = true, ElemNumbers = false, MatNumbers = false;
  int TriadCorner = 1;  // 0 hidden, 1 bottom right, 2 bottom left, 3 top left, 4 top right
  bool MemberAxes = false, StrongAxisThick = false;
  int MemberColouring = 0;  // 0 "解除", 1 "薄く", 2 "色分け"
  int FontSetting = 0;      // −6 ("24pt") .. 5 ("6pt")
  bool KeepSupportsBelow = false, AutoNodeNumbers = true;
  int SectionDisplay = 1;  // 0 "非表示", 1 "自動縮尺", 2 "縮尺なし"
  bool NodeDots = true;
  std::string DeformSize = "5", ClickAngle = "30", OffsetAngle = "0", AxisSize = "5", SupportSize = "5",
              SectionSize = "5", NodeDotSize = "5", TriadSize = "5", MassSize = "5";
  std::array<std::string, 3> SectionColour{"120", "120", "120"}, MassColour{"255", "0", "255"};
  // The mode program's shape colour.
  std::array<std::string, 3> ShapeColour{"250", "0", "0"};
  // The response program's loads, displaced shape, masses and flags.
  bool PointLoads = true, DistLoads = true, MomentLoads = true;
  bool Displacement = true, MaxElemThick = true, AxialColours = true;
  bool Masses = true, Flags = true;
  std::string LoadSize = "5", FlagSize = "5";
  std::array<std::string, 3> FlagColour{"255", "0", "0"};
  // What the wheel does turned toward the user: magnify (else reduce); and
  // with the rotate mode, turn clockwise (else counter-clockwise).
  bool WheelZoomIn = false, WheelRotateClockwise = false;
  bool operator==(const VibImageSettings&) const = default;
};

// A colour box's text as it stays: a value above 255 becomes "255".
std::string HeldColourText(const std::string& text);

// The section size as the dialog opens it: "5" for a text whose value is 0.
std::string SectionSizeShown(const std::string& text);

}  // namespace vibration::picture
