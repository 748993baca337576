#include "vibration/drawing/vib_image_settings.h"

#include "common/basic/number_text.h"
#include "common/sections/section_dialog.h"

namespace vibration::picture {

std::string HeldColourText(const std::string& text) { return sections::ColourBoxText(text); }

std::string SectionSizeShown(const std::string& text) { return basic::Val(text) == 0 ? "5" : text; }

}  // namespace vibration::picture
