/*
 * Turns the texts typed for the section's colours and size into those the settings show, so that
 * neither an excessive colour nor a size of 0 remains.
 */
#include "vibration/drawing/vib_image_settings.h"

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/sections/section_dialog.h"

namespace vibration::picture {

std::string HeldColourText(const std::string& text) { return sections::ColourBoxText(text); }

std::string SectionSizeShown(const std::string& text) {
  try {
    return basic::Val(text) == 0 ? "5" : text;
  } catch (const basic::RuntimeError&) {
    return text;  // beyond a double's range: no size of 0
  }
}

}  // namespace vibration::picture
