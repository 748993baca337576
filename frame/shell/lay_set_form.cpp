/*
 * Turns the stored CAD and DXF output settings into the texts and list entries a dialog shows, and
 * builds new settings from them on OK. OK starts from the copy kept at opening, so a setting that
 * is not edited here comes back unchanged.
 */
#include "frame/shell/lay_set_form.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace frame {

LaySetForm::LaySetForm(const LaySetValues& current)
    : LayerTexts(current.Layers.TxtLayer),
      ColourTexts(current.Layers.TxtCol),
      damaged_(current.ListDamaged),
      current_(current) {
  // A scale that is not above 0 shows as 1, the scale of the picture.
  const double scale = current.Layers.TxtScale > 0 ? current.Layers.TxtScale : 1;
  ScaleText = basic::Trim(basic::Str(scale));
  items_.push_back("使用しない");
  items_.insert(items_.end(), current.CadNames.begin(), current.CadNames.end());
  // Entry 0 is "使用しない", so a stored CadIndex of 1 means the first program name. With two names the
  // valid range is 0 to 2, and 3 gives -1.
  selection_ = current.CadIndex >= 0 && current.CadIndex < static_cast<int>(items_.size()) ? current.CadIndex : -1;
  if (damaged_) selection_ = 0;
}

LaySetValues LaySetForm::Ok(int cadSelection) const {
  LaySetValues v = current_;
  double scale = 0;
  try {
    scale = basic::Val(ScaleText);
  } catch (...) {
    scale = 0;
  }
  v.Layers.TxtScale = std::isfinite(scale) ? scale : 0;
  v.Layers.TxtLayer = LayerTexts;
  v.Layers.TxtCol = ColourTexts;
  // With a damaged list the stored choice is kept, since the entry 0 shown then was not the user's
  // choice.
  if (!damaged_) {
    const bool inList = cadSelection >= 0 && cadSelection < static_cast<int>(items_.size());
    v.CadIndex = static_cast<std::int16_t>(inList ? cadSelection : 0);
  }
  return v;
}

}  // namespace frame
