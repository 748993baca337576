#include "frame/shell/grid_setup.h"

namespace frame {
namespace {

using platform::FlexAlignment;
using platform::FlexGridModel;

constexpr int kLabelWidth = 450;  // width of the number column of the grids
constexpr int kHidden = 0;

void SetColumn(FlexGridModel& grid, int col, FlexAlignment align, int width) {
  grid.SetColAlignment(col, align);
  grid.SetColWidth(col, width);
}

void SetColumns(FlexGridModel& grid, int first, int last, FlexAlignment align, int width) {
  for (int c = first; c <= last; ++c) SetColumn(grid, c, align, width);
}

void CentreHeaders(FlexGridModel& grid) {
  for (int c = 0; c < grid.Cols(); ++c) grid.SetFixedAlignment(c, FlexAlignment::CenterCenter);
}

// A row grid of the input pages: the number column, the data columns as the
// caller sets them, centred headers, then the hidden key column if any.
template <class DataColumns>
void SetupInputGrid(FlexGridModel& grid, DataColumns dataColumns, int hiddenCol = -1) {
  SetColumn(grid, 0, FlexAlignment::CenterTop, kLabelWidth);
  dataColumns(grid);
  CentreHeaders(grid);
  if (hiddenCol >= 0) grid.SetColWidth(hiddenCol, kHidden);
}

// A stored width as a column width; a negative one keeps the default.
int StoredWidth(std::int32_t twips) { return twips < 0 ? -1 : static_cast<int>(twips); }

// A number right-aligned in three characters ("  1", " 10", "100"), as the
// material and load-pattern lists show it.
std::string ListNumber3(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

// The captions of rows 4 to 10 take two lines in column 0, their unit on
// the second. The forms' faces are a pixel taller a line than those the
// grid was laid out for, and 有効断面２次極ﾓｰﾒﾝﾄIxB'(mm4) a pixel wider on
// its second line: the column and the rows are a little larger than the
// design's 1350 and 400 twips, so that every caption shows whole.
constexpr int kMaterialCaptionWidth = 1380;
constexpr int kMaterialTwoLineRow = 420;

void SetupMaterialGrid(FlexGridModel& grid, std::vector<std::string>& zaiScroll) {
  SetColumn(grid, 0, FlexAlignment::LeftCenter, kMaterialCaptionWidth);
  for (int m = 1; m <= 200; ++m) {
    SetColumn(grid, m, FlexAlignment::LeftCenter, 2500);
    zaiScroll.push_back(ListNumber3(m));
  }
  for (int r = 4; r <= 10; ++r) grid.SetRowHeight(r, kMaterialTwoLineRow);
  grid.SetWordWrap(true);
}

void SetupResultGrids(FrameGrids& g, const GridNodeWidthArray& nodeWidths, const GridForceWidthArray& forceWidths) {
  g.GridNode.SetTextMatrix(0, 0, "節点");
  SetColumn(g.GridNode, 0, FlexAlignment::CenterTop, kLabelWidth);
  for (int c = 1; c <= 14; ++c) {
    SetColumn(g.GridNode, c, FlexAlignment::LeftBottom, StoredWidth(nodeWidths[static_cast<std::size_t>(c)]));
  }
  g.GridNode.SetColWidth(15, kHidden);

  const char* const forceCaptions[] = {"要素", "節点", "材料"};
  for (int c = 0; c <= 2; ++c) {
    g.GridForce.SetTextMatrix(0, c, forceCaptions[c]);
    g.GridForce3.SetTextMatrix(0, c, forceCaptions[c]);
    SetColumn(g.GridForce, c, FlexAlignment::CenterTop, kLabelWidth);
  }
  for (int c = 3; c <= 38; ++c) {
    SetColumn(g.GridForce, c, FlexAlignment::LeftBottom, StoredWidth(forceWidths[static_cast<std::size_t>(c)]));
  }
  g.GridForce.SetColWidth(39, kHidden);

  SetColumns(g.GridSetuLoad, 0, 1, FlexAlignment::CenterTop, kLabelWidth);
  SetColumn(g.GridSetuLoad, 2, FlexAlignment::LeftCenter, 900);
  SetColumns(g.GridSetuLoad, 3, 10, FlexAlignment::LeftCenter, 1260);

  for (int c = 0; c <= 39; ++c) {
    g.GridForce3.SetColAlignment(c, g.GridForce.ColAlignment(c));
    g.GridForce3.SetColWidth(c, g.GridForce.ColWidth(c));
  }

  for (FlexGridModel* grid : {&g.GridNode, &g.GridForce, &g.GridSetuLoad, &g.GridForce3}) WrapResultHeader(*grid);

  const int shuukeiWidths[] = {850, 2000, 950, 2000, 1200, 1200, 950, 850, 950};
  for (int c = 0; c <= 8; ++c) {
    SetColumn(g.GridShuukei, c, c == 0 ? FlexAlignment::CenterTop : FlexAlignment::LeftBottom, shuukeiWidths[c]);
  }
}

}  // namespace

GridSetupLists SetupGrids(FrameGrids& g, const GridNodeWidthArray& nodeWidths, const GridForceWidthArray& forceWidths,
                          MatRowCaptionTable& matRowCaptions) {
  GridSetupLists lists;
  const FlexAlignment left = FlexAlignment::LeftCenter;

  SetupInputGrid(g.GridSetten, [&](FlexGridModel& grid) {
    SetColumns(grid, 1, 4, left, 1000);
    grid.SetColWidth(4, 1200);
  }, 5);
  SetupInputGrid(g.GridSpring, [&](FlexGridModel& grid) { SetColumns(grid, 1, 3, left, 1310); }, 4);
  SetupInputGrid(g.GridRotSpring, [&](FlexGridModel& grid) { SetColumns(grid, 1, 3, left, 1310); }, 4);
  SetupInputGrid(g.GridKyousei, [&](FlexGridModel& grid) {
    SetColumns(grid, 1, 3, left, 700);
    SetColumns(grid, 4, 6, left, 610);
  }, 7);
  // Joints: both node columns are centred both ways.
  SetColumns(g.GridSetugou, 0, 1, FlexAlignment::CenterCenter, kLabelWidth);
  SetColumns(g.GridSetugou, 2, 3, left, 1100);
  SetColumn(g.GridSetugou, 4, left, 1600);
  CentreHeaders(g.GridSetugou);
  g.GridSetugou.SetColWidth(5, kHidden);
  SetupInputGrid(g.GridZenk, [&](FlexGridModel& grid) {
    SetColumns(grid, 1, 3, left, 700);
    SetColumn(grid, 4, left, 720);
  });

  SetupMaterialGrid(g.GridZairyo, lists.ComboZaiScroll);
  const char* const captions[12] = {
      "材料No",
      "断面形状",
      "サイズ",
      "断面積",
      "断面２次ﾓｰﾒﾝﾄIyB",
      "断面２次ﾓｰﾒﾝﾄIzB",
      "有効断面２次極ﾓｰﾒﾝﾄIxB'",
      "最小断面２次  半径ie",
      "断面係数ZyB",
      "断面係数ZzB",
      "有効極断面係数ZxB'",
      "トラス部材",
  };
  for (std::size_t r = 0; r < matRowCaptions.size(); ++r) matRowCaptions[r][0] = captions[r];

  SetupInputGrid(g.GridLoadF, [&](FlexGridModel& grid) { SetColumns(grid, 1, 3, left, 1310); });
  SetupInputGrid(g.GridLoadD, [&](FlexGridModel& grid) {
    SetColumns(grid, 1, 5, left, 1000);
    grid.SetColWidth(1, 500);
    grid.SetColWidth(2, 500);
  }, 6);
  SetupInputGrid(g.GridLoadM, [&](FlexGridModel& grid) { SetColumns(grid, 1, 3, left, 1310); });
  for (int p = 1; p <= 50; ++p) lists.ComboPLoadScroll.push_back(ListNumber3(p));
  SetupInputGrid(g.GridLoadTD, [&](FlexGridModel& grid) {
    SetColumn(grid, 1, left, 1200);
    SetColumns(grid, 2, 4, left, 900);
  });
  SetupInputGrid(g.GridMassFlag, [&](FlexGridModel& grid) {
    SetColumns(grid, 1, 4, left, 850);
    SetColumn(grid, 5, left, 700);
  });
  lists.ComboFlag.emplace_back();
  for (char c = 'A'; c <= 'Z'; ++c) lists.ComboFlag.emplace_back(1, c);
  lists.ComboFlagIndex = 0;

  SetupResultGrids(g, nodeWidths, forceWidths);
  return lists;
}

}  // namespace frame
