/*
 * Keeps the dialog's state as plain texts: the constructor fills the boxes and the program list
 * from the stored values, the public texts are then edited, and Ok turns them back into numbers
 * and rows. Ok starts from a copy of the values given at opening, so what the dialog does not edit
 * comes back unchanged.
 */
#include "common/picture_settings/lay_set_form.h"

#include <utility>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/cad/cad_records.h"

namespace picture_settings {

LaySetForm::LaySetForm(const LaySetValues& current, std::vector<std::string> itemCaptions)
    : LayerTexts(current.Layers.TxtLayer),
      ColourTexts(current.Layers.TxtCol),
      captions_(std::move(itemCaptions)),
      damaged_(current.ListDamaged),
      current_(current) {
  // One row per caption: missing texts become empty and surplus ones are dropped, so a row index
  // found in Ok also fits captions_.
  LayerTexts.resize(captions_.size());
  ColourTexts.resize(captions_.size());
  // A scale that is not above 0 shows as 1, the scale of the picture.
  const double scale = current.Layers.TxtScale > 0 ? current.Layers.TxtScale : 1;
  ScaleText = basic::Trim(basic::Str(scale));
  items_.push_back("使用しない");
  items_.insert(items_.end(), current.CadNames.begin(), current.CadNames.end());
  // Entry 0 means no program, so the names start at index 1: with two names, 2 is the last valid
  // choice and 3 gives -1.
  selection_ = current.CadIndex >= 0 && current.CadIndex < static_cast<int>(items_.size()) ? current.CadIndex : -1;
  if (damaged_) selection_ = 0;
}

namespace {

bool ColourTaken(const std::string& text) { return text.empty() || cad::DxfColorNumber(text).has_value(); }

platform::MsgShown ColourRefusal(const std::string& caption) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "CAD・DXF出力設定",
                           "「" + caption + "」の色番号は0～256の整数で入力してください．\n空欄にすると色を指定しません．");
}

}  // namespace

LaySetForm::OkResult LaySetForm::Ok(int cadSelection) const {
  for (std::size_t r = 0; r < ColourTexts.size(); ++r) {
    if (!ColourTaken(ColourTexts[r])) return {std::nullopt, static_cast<int>(r), ColourRefusal(captions_.at(r))};
  }
  LaySetValues v = current_;
  v.Layers.TxtScale = basic::ValOrZero(ScaleText);
  v.Layers.TxtLayer = LayerTexts;
  v.Layers.TxtCol = ColourTexts;
  // With a damaged list the argument is ignored and the stored CadIndex goes back as it was,
  // although the constructor selected entry 0.
  if (!damaged_) {
    const bool inList = cadSelection >= 0 && cadSelection < static_cast<int>(items_.size());
    v.CadIndex = static_cast<std::int16_t>(inList ? cadSelection : 0);
  }
  return {v, -1, {}};
}

}  // namespace picture_settings
