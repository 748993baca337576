/*
 * Carries the picture's settings both ways: PictureOptionsOf turns the settings file's values into
 * the picture's options, KeepPictureOptions writes the options back. The two are mirror images
 * over the same fields, so a field added to one and not to the other would be lost between runs.
 * On/off values are 16-bit numbers in the settings and bools in the options; sizes and colours
 * pass through as texts, unread.
 */
#include "vibration/mode_document/mode_doc.h"

namespace vibration::mode {

namespace {

std::int16_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

ModePictureOptions PictureOptionsOf(const ModeSettings& s) {
  ModePictureOptions o;
  // A flag is on at exactly 1: a stored 2 or −1 reads as off, and is written back as 0 once the
  // options are kept.
  o.NodeNumbers = s.NodeNumbers == 1;
  o.ElemNumbers = s.ElemNumbers == 1;
  o.MatNumbers = s.MatNumbers == 1;
  o.NodeDots = s.NodeDots == 1;
  o.GlobalAxes = s.GlobalAxes;
  o.MemberColours = s.MemberColours;
  o.FontCode = s.TextSize;  // the code itself: the list entry counted from its seventh
  o.KeepSupportsBelow = s.SupportFlipOff == 1;
  o.ModeSize = s.ModeSize;
  o.AxesSize = s.AxesSize;
  o.SupportSize = s.SupportSize;
  o.NodeDotSize = s.NodeDotSize;
  o.MassSize = s.MassSize;
  o.ModeColour = s.ModeColour;
  o.MassColour = s.MassColour;
  o.AutoNodeNumbers = s.NodeNumbersAside == 1;
  o.MemberAxes = s.MemberAxes == 1;
  o.StrongAxisThick = s.StrongAxisBold == 1;
  o.MemberAxesSize = s.MemberAxesSize;
  o.SectionShapes = s.SectionShapes;
  o.SectionSize = s.SectionSize;
  o.SectionColour = s.SectionColour;
  return o;
}

// Changes just the fields the picture has; whatever else the settings hold stays as it is.
void KeepPictureOptions(const ModePictureOptions& o, ModeSettings& s) {
  s.NodeNumbers = Flag(o.NodeNumbers);
  s.ElemNumbers = Flag(o.ElemNumbers);
  s.MatNumbers = Flag(o.MatNumbers);
  s.NodeDots = Flag(o.NodeDots);
  s.GlobalAxes = static_cast<std::int16_t>(o.GlobalAxes);
  s.MemberColours = static_cast<std::int16_t>(o.MemberColours);
  s.TextSize = static_cast<std::int16_t>(o.FontCode);
  s.SupportFlipOff = Flag(o.KeepSupportsBelow);
  s.ModeSize = o.ModeSize;
  s.AxesSize = o.AxesSize;
  s.SupportSize = o.SupportSize;
  s.NodeDotSize = o.NodeDotSize;
  s.MassSize = o.MassSize;
  s.ModeColour = o.ModeColour;
  s.MassColour = o.MassColour;
  s.NodeNumbersAside = Flag(o.AutoNodeNumbers);
  s.MemberAxes = Flag(o.MemberAxes);
  s.StrongAxisBold = Flag(o.StrongAxisThick);
  s.MemberAxesSize = o.MemberAxesSize;
  s.SectionShapes = static_cast<std::int16_t>(o.SectionShapes);
  s.SectionSize = o.SectionSize;
  s.SectionColour = o.SectionColour;
}

}  // namespace vibration::mode
