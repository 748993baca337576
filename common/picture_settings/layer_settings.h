#pragma once
// The layers of a program's CAD drawing file and DXF file: one layer name
// and colour number per drawing item, and the scale of the symbols. Each
// program has its own items; N is their number.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace picture_settings {

template <std::size_t N>
struct LayerSettings {
  double TxtScale = 0;  // symbol scale
  std::array<std::string, N> TxtLayer;
  std::array<std::string, N> TxtCol;
  bool operator==(const LayerSettings&) const = default;
};

// The layer rows as the layer dialog edits them, whatever their number.
struct LayerRows {
  double TxtScale = 0;
  std::vector<std::string> TxtLayer;
  std::vector<std::string> TxtCol;
  bool operator==(const LayerRows&) const = default;
};

template <std::size_t N>
LayerRows RowsOf(const LayerSettings<N>& layers) {
  return {layers.TxtScale, {layers.TxtLayer.begin(), layers.TxtLayer.end()},
          {layers.TxtCol.begin(), layers.TxtCol.end()}};
}

// The settings of the rows; rows beyond N are left out, items without a
// row keep their values.
template <std::size_t N>
LayerSettings<N> SettingsOf(const LayerRows& rows, LayerSettings<N> layers) {
  layers.TxtScale = rows.TxtScale;
  for (std::size_t i = 0; i < N && i < rows.TxtLayer.size(); ++i) layers.TxtLayer[i] = rows.TxtLayer[i];
  for (std::size_t i = 0; i < N && i < rows.TxtCol.size(); ++i) layers.TxtCol[i] = rows.TxtCol[i];
  return layers;
}

}  // namespace picture_settings
