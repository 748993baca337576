#include "frame/shell/lay_set_items.h"

namespace frame {

std::vector<std::string> LayerItemCaptions() { return {kLayerItemCaptions.begin(), kLayerItemCaptions.end()}; }

picture_settings::LaySetValues DialogValuesOf(const LaySetValues& values) {
  return {picture_settings::RowsOf(values.Layers), values.CadNames, values.CadIndex, values.ListDamaged};
}

LaySetValues FrameValuesOf(const picture_settings::LaySetValues& values, const LaySetValues& current) {
  LaySetValues v = current;
  v.Layers = picture_settings::SettingsOf(values.Layers, current.Layers);
  v.CadIndex = values.CadIndex;
  return v;
}

}  // namespace frame
