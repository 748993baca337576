/*
 * Writes one entered value into many model records at once. The key column of an input grid names
 * the records: RecordOf reads a row's key and ForRecords hands each valid record to the change.
 * The grid is only read, so its cells keep their old texts after a change to the model. For nodes
 * and members an empty text leaves the field as it is, which is also what CommonColumnText offers
 * when the rows differ.
 */
#include "frame/input/bulk_edit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/basic/number_text.h"
#include "common/grid_edit/row_editor.h"
#include "frame/input/grid_layouts.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// The record a data row shows: the nearest whole number of its key text,
// 0 when that names no record 1..count.
int RecordOf(const FlexGridModel& grid, int row, int keyCol, int count) {
  // Halves go to the even number in the default rounding mode: 2.5 names record 2 and 3.5 record
  // 4. The range is tested on the double, before the cast, because converting a double too large
  // for int is undefined. With a count of 10, a key of 11 gives 0 and the row is skipped.
  const double v = std::nearbyint(basic::Val(grid.TextMatrix(row, keyCol)));
  return v >= 1 && v <= count ? static_cast<int>(v) : 0;
}

// Calls f(record) for each data row first..last that names a record.
template <class F>
void ForRecords(const FlexGridModel& grid, int keyCol, int count, int first, int last, F&& f) {
  // first and last may lie outside the data rows: fixed rows are skipped and the loop ends at the
  // last row of the grid. A record named by two rows is passed to f twice, so f must bear
  // repetition.
  for (int row = std::max(first, grid.FixedRows()); row <= last && row < grid.Rows(); ++row) {
    if (const int r = RecordOf(grid, row, keyCol, count)) f(r);
  }
}

template <class F>
void ForAllRecords(const FlexGridModel& grid, int keyCol, int count, F&& f) {
  ForRecords(grid, keyCol, count, grid.FixedRows(), grid.Rows() - 1, f);
}

// Just one of the two member pointers is set, the other is null. ApplyLoadBulk tests them to tell
// node loads from member loads.
struct LoadGrid {
  int KeyCol, Count;
  basic::BoundedTable<std::array<double, 3>, kMaxNodes> PatternLoads::* NodeTable;
  basic::BoundedTable<std::array<double, 3>, kMaxElems> PatternLoads::* ElemTable;
};

LoadGrid LoadGridOf(const ModelTables& model, BulkLoad kind) {
  switch (kind) {
    case BulkLoad::Point:
      return {node_load_col::kKey, model.Nodes.Count, &PatternLoads::PointLoad, nullptr};
    case BulkLoad::Moment:
      return {node_load_col::kKey, model.Nodes.Count, &PatternLoads::MomentLoad, nullptr};
    case BulkLoad::Distributed: break;
  }
  return {dist_load_col::kKey, model.Elems.Count, nullptr, &PatternLoads::DistLoad};
}

}  // namespace

// Compares texts, not numbers, so "1" and "1.0" count as different and give an empty result. A
// grid without data rows gives the same.
std::string CommonColumnText(const FlexGridModel& grid, int col) {
  const int first = grid.FixedRows();
  if (first >= grid.Rows()) return {};
  std::string text = grid.TextMatrix(first, col);
  for (int row = first + 1; row < grid.Rows(); ++row) {
    if (grid.TextMatrix(row, col) != text) return {};
  }
  return text;
}

std::array<std::string, 3> NodeBulkTexts(const FlexGridModel& grid) {
  return {CommonColumnText(grid, node_col::kX), CommonColumnText(grid, node_col::kY),
          CommonColumnText(grid, node_col::kZ)};
}

// False means that nothing was asked for and the model is untouched. True means only that there
// was something to apply, even if no row named a record.
bool ApplyNodeBulk(ModelTables& model, const FlexGridModel& grid, const std::string& supportKind,
                   const std::array<std::string, 3>& xyz) {
  const bool kind = supportKind != kNoChange;
  if (!kind && std::all_of(xyz.begin(), xyz.end(), [](const std::string& t) { return t.empty(); })) return false;
  ForAllRecords(grid, node_col::kKey, model.Nodes.Count, [&](int n) {
    NodeRecord& r = model.Nodes.Rec[n];
    if (kind) r.SupportKind = supportKind;
    // The order must match xyz, since index i pairs a text with its coordinate.
    double* coords[] = {&r.X, &r.Y, &r.Z};
    // A number beyond a double's range changes nothing, as in the grid.
    for (std::size_t i = 0; i < 3; ++i) {
      if (!xyz[i].empty()) (void)grid_edit::StoreNumber(*coords[i], xyz[i]);
    }
  });
  return true;
}

// Must agree with ApplyElemBulk on what a range is: equal rows mean all the data shown.
std::string ElemBulkNote(int row, int rowSel) {
  return row != rowSel ? "注）選択範囲のデータを修正" : "注）表示されている全てのデータを修正";
}

std::string ElemBulkAngleText(const FlexGridModel& grid) { return CommonColumnText(grid, elem_col::kAngle); }

bool ApplyElemBulk(ModelTables& model, const FlexGridModel& grid, int row, int rowSel, const std::string& material,
                   const std::string& angle) {
  if (material.empty() && angle.empty()) return false;
  // A selection of one row does not count as a range. Rows 7 and 3 change rows 3 to 7, in
  // whichever order they were selected; 5 and 5 change every data row.
  const bool range = row != rowSel;
  const int first = range ? std::min(row, rowSel) : grid.FixedRows();
  const int last = range ? std::max(row, rowSel) : grid.Rows() - 1;
  // A material number is a whole number; one beyond the field's range
  // cannot be stored and is left out (the calculation's data check reports
  // numbers outside the material table), and so is one beyond a double's.
  const std::optional<double> read = grid_edit::NumberReading(material);
  const double mat = read ? std::nearbyint(*read) : 0;
  // Tested before the cast below, which is defined only for values that fit. "12.4" is stored as
  // 12; "40000" exceeds 32767 and leaves the material alone, while the angle is still applied.
  const bool setMaterial = !material.empty() && read && mat >= std::numeric_limits<std::int16_t>::min() &&
                           mat <= std::numeric_limits<std::int16_t>::max();
  ForRecords(grid, elem_col::kKey, model.Elems.Count, first, last, [&](int e) {
    ElemRecord& r = model.Elems.Rec[e];
    if (setMaterial) r.Material = static_cast<std::int16_t>(mat);
    if (!angle.empty()) (void)grid_edit::StoreNumber(r.Angle, angle);
  });
  return true;
}

// Takes the texts of one row, not those common to all rows. A row outside the data rows gives
// three empty texts.
std::array<std::string, 3> LoadBulkTexts(const FlexGridModel& grid, BulkLoad kind, int prefillRow) {
  const int first = kind == BulkLoad::Distributed ? dist_load_col::kFirstValue : node_load_col::kFirstValue;
  if (prefillRow < grid.FixedRows() || prefillRow >= grid.Rows()) return {};
  return {grid.TextMatrix(prefillRow, first), grid.TextMatrix(prefillRow, first + 1),
          grid.TextMatrix(prefillRow, first + 2)};
}

void ApplyLoadBulk(ModelTables& model, const FlexGridModel& grid, BulkLoad kind,
                   const std::array<std::string, 3>& values) {
  const LoadGrid g = LoadGridOf(model, kind);
  // A component beyond a double's range keeps what each record holds.
  const auto put = [&values](std::array<double, 3>& load) {
    for (std::size_t i = 0; i < 3; ++i) (void)grid_edit::StoreNumber(load[i], values[i]);
  };
  // The working loads and the record of the current pattern are both written, so the two hold the
  // same new values.
  PatternLoads* tables[] = {&model.PLoadWork.Loads, &model.Patterns.Rec[model.Patterns.Current].Loads};
  ForAllRecords(grid, g.KeyCol, g.Count, [&](int r) {
    for (PatternLoads* loads : tables) {
      // The pointer picks the table inside whichever PatternLoads is being written, so one loop
      // serves all three kinds of load.
      if (g.NodeTable) put((loads->*g.NodeTable)[r]);
      if (g.ElemTable) put((loads->*g.ElemTable)[r]);
    }
  });
}

// The mass text goes to StoreNumber for each node listed, whereas the flag is written only when it
// differs from kNoChange.
void ApplyMassFlagBulk(ModelTables& model, const FlexGridModel& grid, const std::string& mass,
                       const std::string& flag) {
  ForAllRecords(grid, mass_col::kKey, model.Nodes.Count, [&](int n) {
    // A mass beyond a double's range keeps the node's.
    (void)grid_edit::StoreNumber(model.Nodes.Rec[n].Mass, mass);
    if (flag != kNoChange) model.Nodes.Rec[n].Flag = flag;
  });
}

}  // namespace frame
