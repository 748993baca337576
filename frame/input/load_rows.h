#pragma once
// The load grids of the current load pattern as their row editors see them,
// and the working copy of that pattern's loads.
//
// The load grids show and edit PLoadWork, the working copy of the current
// pattern's loads that the calculation and the picture read. Every value a
// load box stores goes into the working copy and into the current
// pattern's own loads at once, so that the two agree for every number
// edited; when another pattern becomes current, SwitchLoadPattern hands
// the working copy back to the pattern it came from and takes the new
// pattern's loads. A load edit makes only the current pattern's results
// stale, and Enter on the last row goes back to the first (no row is
// appended: the grids list every node or member).
//
//   GridLoadF   point loads per node:    TxtLoadF(0..2) over columns 1..3, node in column 0
//   GridLoadM   moments per node:        TxtLoadM(0..2) over columns 1..3, node in column 0
//   GridLoadD   distributed per member:  TxtLoadD(0..2) over columns 3..5, member in column 6
//   GridLoadTD  trapezoidal loads, two lines per load: the start and end
//               node lists ComboTDStNo/ComboTDEndNo over column 1,
//               TxtLoadTD(0..2) (start X, Y, Z) over columns 2..4 of the
//               start line and TxtLoadTD(3..5) (end X, Y, Z) over the same
//               columns of the end line; the load number in column 0 of
//               the start line.

#include <array>
#include <cstdint>

#include "frame/document/model_tables.h"
#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;

// The point-load or moment grid: one row per node.
class NodeLoadRows : public GridRows {
 public:
  enum class Kind { PointLoads, Moments };
  NodeLoadRows(FrameModel& model, Kind kind);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  StaleScope Scope() const override { return StaleScope::CurrentPattern; }

 private:
  using NodeLoads = basic::BoundedTable<std::array<double, 3>, kMaxNodes>;
  FrameModel& model_;
  Kind kind_;
  NodeLoads PatternLoads::*table_;
};

// The distributed-load grid: one row per member, found by the member number
// in the hidden key column (column 0 may show the member's material).
class DistLoadRows : public GridRows {
 public:
  explicit DistLoadRows(FrameModel& model);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  StaleScope Scope() const override { return StaleScope::CurrentPattern; }

  // Column 0 shows the members' material numbers (as the refill was told).
  bool ByMaterial = false;

 private:
  FrameModel& model_;
};

// The trapezoidal-load grid, two lines per load. Fields: the start and end
// node lists, then the start values X, Y, Z and the end values X, Y, Z.
class TrapezoidRows : public GridRows {
 public:
  static constexpr int kStartNodeField = 0, kEndNodeField = 1, kFirstValueField = 2;

  explicit TrapezoidRows(FrameModel& model);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  // A node list shows the stored node's number; a node 0 (not set) shows
  // nothing, so the list selects no item and nothing is stored for it until
  // the user picks a node.
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  StaleScope Scope() const override { return StaleScope::CurrentPattern; }
  // An end line edits from its load's start line.
  int EntryRow(const platform::FlexGridModel& grid, int row) const override;
  // Enter goes to the next load's start line (from the last load to the
  // first), Shift+Enter to the previous load (from the first to the last).
  std::optional<int> EnterRow(const platform::FlexGridModel& grid, int editRow, bool modified,
                              bool wrapsToFirstRow) const override;

 private:
  FrameModel& model_;
};

// Appends trapezoidal load TrapCount + 1 between the given nodes, with all
// six values 0, to the working copy and to the current pattern's loads.
// Returns the new load's number, or none at the table bound.
std::optional<int> AppendTrapezoid(ModelTables& model, const std::array<std::int16_t, 2>& nodes);

// Inserts a trapezoidal load before load e (1 to TrapCount) of the working
// copy and of the current pattern's loads: loads e and above move up one
// place, and the new load e is a copy of the load it was put before. The
// other patterns are not touched. Returns false at the table bound or for
// an e outside the table, and then changes nothing.
bool InsertTrapezoid(ModelTables& model, int e);

// Deletes trapezoidal load e (1 to TrapCount) of the working copy and of the
// current pattern's loads; later loads move down one place and the slot
// left at the end is cleared. Returns false for an e outside the table.
bool DeleteTrapezoid(ModelTables& model, int e);

// The current pattern's own loads, where a pattern is current.
PatternLoads* CurrentPatternLoads(ModelTables& model);

// Makes pattern `next` (1..50) current: the working copy goes back into the
// pattern that was current (point loads and moments of the nodes, member
// loads of the members, the trapezoidal loads up to their count, the count
// and the length basis of inclined members), then the working copy takes
// the same of the new pattern. Slots beyond the counts are not copied. The
// row editors must have written back before.
void SwitchLoadPattern(ModelTables& model, int next);

}  // namespace frame
