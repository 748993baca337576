#include "vibration/drawing/vib_image_settings.h"

#include "common/basic/number_text.h"
#include "common/sections/section_dialog.h"

namespace vibration::picture {

const std::vector<std::string>& FontSizeItems() {
  static const std::vector<std::string> items{"24pt", "22pt", "20pt", "18pt", "16pt", "14pt",
                                              "12pt", "10pt", "9pt",  "8pt",  "7pt",  "6pt"};
  return items;
}

std::string HeldColourText(const std::string& text) { return sections::ColourBoxText(text); }

std::string SectionSizeShown(const std::string& text) { return basic::Val(text) == 0 ? "5" : text; }

}  // namespace vibration::picture
