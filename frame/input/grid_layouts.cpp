/*
 * Keeps the fixed captions, row units and choice lists of the input grids. GridHeaderCaptions
 * finds a grid's captions by its name and fills in the one caption that depends on the model,
 * while RowGrids hands out the grids themselves. ShowMaterialRowCaptions labels the material grid
 * row by row, with MaterialRowUnitKind choosing the unit text to append. The tables are
 * function-local statics, built on first use and returned by const reference, so callers share
 * them.
 */
#include "frame/input/grid_layouts.h"

#include <stdexcept>
#include <string_view>

namespace frame {
namespace {

struct HeaderRow {
  std::string_view grid;
  std::vector<std::string> captions;
};

// A caption's place in its list is its grid column, so the order must match the column constants
// in the header. An empty caption is a hidden key column or, in GridMassFlag, the place where the
// mass caption goes.
const std::vector<HeaderRow>& HeaderRows() {
  static const std::vector<HeaderRow> rows = {
      {"GridSetten", {"No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "支持の種類", ""}},
      {"GridSpring", {"No", "Ｘ軸バネ定数", "Ｙ軸バネ定数", "Ｚ軸バネ定数", ""}},
      {"GridRotSpring", {"No", "Ｘ軸回り", "Ｙ軸回り", "Ｚ軸回り", ""}},
      {"GridKyousei", {"No", "DfX", "DfY", "DfZ", "AfX", "AfY", "AfZ", ""}},
      {"GridSetugou", {"No1", "No2", "位置拘束", "回転拘束", "基準座標:要素No", ""}},
      {"GridZenk", {"No", "始点", "終点", "材料No", "回転角"}},
      {"GridLoadF", {"No", "Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向"}},
      {"GridLoadD", {"No", "始点", "終点", "Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向", ""}},
      {"GridLoadM", {"No", "Ｘ軸ねじり", "Ｙ軸ねじり", "Ｚ軸ねじり"}},
      {"GridLoadTD", {"No", "節点番号", "Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向"}},
      {"GridMassFlag", {"No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "", "フラグ"}},
  };
  return rows;
}

}  // namespace

std::string MassCaption(const ModelTables& model) { return std::string("質量") + MassUnitLabel(model); }

std::vector<std::string> GridHeaderCaptions(const platform::FlexGridModel& grid, const ModelTables& model) {
  for (const HeaderRow& row : HeaderRows()) {
    if (row.grid != grid.Name()) continue;
    // A copy, because the shared table must keep its empty mass caption for the next call, which
    // may come with another unit.
    std::vector<std::string> captions = row.captions;
    if (row.grid == "GridMassFlag") captions[mass_col::kMass] = MassCaption(model);
    return captions;
  }
  throw std::invalid_argument(grid.Name() + " is no row grid of the input pages");
}

std::array<platform::FlexGridModel*, 11> RowGrids(FrameGrids& g) {
  return {&g.GridSetten, &g.GridSpring, &g.GridRotSpring, &g.GridKyousei, &g.GridSetugou, &g.GridZenk,
          &g.GridLoadF,  &g.GridLoadD,  &g.GridLoadM,     &g.GridLoadTD,  &g.GridMassFlag};
}

int MaterialRowUnitKind(int row) {
  switch (row) {
    case mat_row::kArea: return 0;
    case mat_row::kIyB:
    case mat_row::kIzB:
    case mat_row::kIxB: return 1;
    case mat_row::kZyB:
    case mat_row::kZzB:
    case mat_row::kZxB: return 2;
    case mat_row::kIe: return 3;
    default: return -1;
  }
}

void ShowMaterialRowCaptions(MatRowCaptionTable& captions, const std::array<std::string, 4>& unitTexts,
                             platform::FlexGridModel& materialGrid) {
  for (int r = 0; r < static_cast<int>(captions.size()); ++r) {
    auto& row = captions[static_cast<std::size_t>(r)];
    const int kind = MaterialRowUnitKind(r);
    // Built from the base caption each time, so a changed unit replaces the old one instead of
    // being added behind it. Row 3 (area) takes unitTexts[0]; row 11 (truss) has kind -1 and keeps
    // its base caption.
    row[1] = kind < 0 ? row[0] : row[0] + unitTexts[static_cast<std::size_t>(kind)];
    materialGrid.SetTextMatrix(r, 0, row[1]);
  }
}

const std::array<const char*, 30>& SupportKinds() {
  static const std::array<const char*, 30> kinds = {
      "自由",     "全固定",   "ピン支持", "バネ支持", "強制変位", "Ｚ解除",   "Ｙ解除",   "Ｘ解除",
      "Ｘ固定",   "Ｙ固定",   "Ｚ固定",   "Ｘ回転",   "Ｙ回転",   "Ｚ回転",   "ＸＹ回転", "ＸＺ回転",
      "ＹＺ回転", "柱脚",     "Ｚ＋自由", "Ｚ－自由", "Ｙ＋自由", "Ｙ－自由", "Ｘ＋自由", "Ｘ－自由",
      "Ｚ－固定", "Ｚ＋固定", "Ｙ－固定", "Ｙ＋固定", "Ｘ－固定", "Ｘ＋固定",
  };
  return kinds;
}

const std::array<const char*, 8>& PositionConstraints() {
  static const std::array<const char*, 8> items = {"全拘束", "Ｘ可動", "Ｙ可動", "Ｚ可動",
                                                   "XY可動", "XZ可動", "YZ可動", "全可動"};
  return items;
}

const std::array<const char*, 8>& RotationConstraints() {
  static const std::array<const char*, 8> items = {"全拘束", "Ｘ回転", "Ｙ回転", "Ｚ回転",
                                                   "XY回転", "XZ回転", "YZ回転", "全回転"};
  return items;
}

}  // namespace frame
