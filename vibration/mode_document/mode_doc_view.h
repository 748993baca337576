#pragma once
// What follows the mode window: the mode shown and its phase, the view of
// the picture (angles, pan and zoom), what the picture shows and the
// section outlines it read for the structure (read again for every new
// structure).

#include "vibration/drawing/vib_section_outlines.h"
#include "vibration/mode_drawing/mode_picture.h"

namespace vibration::mode {

struct ModeDocView {
  int SelectedMode = 0;
  int Sign = 1;
  ModeView Camera;
  ModePictureOptions Picture;
  picture::VibOutlines Outlines;
};

}  // namespace vibration::mode
