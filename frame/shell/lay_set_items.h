#pragma once
// The frame's side of the CAD and DXF output dialog: its drawing items, one
// layer row each.

#include <array>
#include <string>
#include <vector>

#include "frame/shell/settings_values.h"

namespace frame {

// The drawing items of the layer rows, in row order.
inline constexpr std::array<const char*, kLayerItems> kLayerItemCaptions{
    "節点", "支持図形", "構造要素", "集中荷重", "分布荷重", "変位図",
    "モーメント図", "せん断力図", "節点番号", "要素番号", "材料番号", "座標軸"};

std::vector<std::string> LayerItemCaptions();

}  // namespace frame
