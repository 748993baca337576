#pragma once
// The image settings both vibration programs keep in their settings files
// under the same names, exchanged with the image settings dialog's values:
// each program's own fields (the member colours, the font, the shape's
// size and colour, the loads) it exchanges itself. The click rotation and
// the offset angle go back as whole numbers of the boxes' texts.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/format/number_format.h"
#include "vibration/drawing/vib_image_settings.h"

namespace vibration::picture {

// A box's text as a 16-bit whole number: its leading number rounded, held
// within the type's range (a number beyond a double's is beyond it).
inline std::int16_t WholeOfText(const std::string& text) {
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(format::ValOrLargest(text)), -32768.0, 32767.0));
}

template <class Settings>
void SharedImageSettingsOf(const Settings& s, VibImageSettings& v) {
  v.NodeNumbers = s.NodeNumbers == 1;
  v.ElemNumbers = s.ElemNumbers == 1;
  v.MatNumbers = s.MatNumbers == 1;
  v.TriadCorner = s.GlobalAxes;
  v.MemberAxes = s.MemberAxes == 1;
  v.StrongAxisThick = s.StrongAxisBold == 1;
  v.KeepSupportsBelow = s.SupportFlipOff == 1;
  v.AutoNodeNumbers = s.NodeNumbersAside == 1;
  v.SectionDisplay = s.SectionShapes;
  v.NodeDots = s.NodeDots == 1;
  v.AxisSize = s.MemberAxesSize;
  v.SupportSize = s.SupportSize;
  v.SectionSize = s.SectionSize;
  v.NodeDotSize = s.NodeDotSize;
  v.TriadSize = s.AxesSize;
  v.MassSize = s.MassSize;
  v.SectionColour = s.SectionColour;
  v.MassColour = s.MassColour;
}

template <class Settings>
void ApplySharedImageSettings(const VibImageSettings& v, Settings& s) {
  const auto flag = [](bool on) { return static_cast<std::int16_t>(on ? 1 : 0); };
  s.NodeNumbers = flag(v.NodeNumbers);
  s.ElemNumbers = flag(v.ElemNumbers);
  s.MatNumbers = flag(v.MatNumbers);
  s.GlobalAxes = static_cast<std::int16_t>(v.TriadCorner);
  s.MemberAxes = flag(v.MemberAxes);
  s.StrongAxisBold = flag(v.StrongAxisThick);
  s.SupportFlipOff = flag(v.KeepSupportsBelow);
  s.NodeNumbersAside = flag(v.AutoNodeNumbers);
  s.SectionShapes = static_cast<std::int16_t>(v.SectionDisplay);
  s.NodeDots = flag(v.NodeDots);
  s.MemberAxesSize = v.AxisSize;
  s.SupportSize = v.SupportSize;
  s.SectionSize = v.SectionSize;
  s.NodeDotSize = v.NodeDotSize;
  s.AxesSize = v.TriadSize;
  s.MassSize = v.MassSize;
  s.SectionColour = v.SectionColour;
  s.MassColour = v.MassColour;
  s.ClickRotation = WholeOfText(v.ClickAngle);
  s.OffsetAngle = WholeOfText(v.OffsetAngle);
}

}  // namespace vibration::picture
