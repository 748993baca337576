#pragma once
// The beam's input grids as their row editors see them (the editor's rules
// are common/grid_edit/row_editor.h): which control lies over which column,
// the undo kind of each, how a field's text goes into the model and what a
// real change makes stale. The grids have no fixed rows; row r shows record
// r + 1 (the trapezoidal loads' grid names its entry in column 0).
//
// A field's text goes into the model only when it differs from the text
// loaded, so that opening a row and leaving it changes nothing, and a
// value is never replaced by the rounded text a box shows.

#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"
#include "common/grid_edit/row_editor.h"
#include "platform/core/flex_grid_model.h"

namespace beam {

// The support kinds the lists offer, in their order.
const std::vector<std::string>& SupportKindItems();
// The base-point numbers of the moving conditions' list: "  1" to " 10".
const std::vector<std::string>& BaseNoItems();
std::string BaseNoItem(int base);
// The material numbers of the element grid's list: "1" to "200".
const std::vector<std::string>& MaterialNoItems();

// What every grid's rows share: the model they edit, the settings they
// show it by (a value typed into a switched-off image turns it on), the
// view whose section figures follow a span's material, and column 0, which
// holds the row's number and no control.
class BeamGridRows : public grid_edit::GridRows {
 public:
  BeamGridRows(BeamModel& model, BeamSession& session, BeamView& view)
      : model_(model), session_(session), view_(view) {}
  int KeyColumn() const override { return 0; }

 protected:
  BeamModel& model_;
  BeamSession& session_;
  BeamView& view_;
};

// GridNode: TxtPos (X) over column 1, ComboSup over 2, TxtBaneK (spring
// constant, shown for a spring support only) over 3, TxtMass over 4 and
// ComboFlag over 5. A change of a node's X moves the ends of the
// trapezoidal loads of every pattern that start or end at it, so that they
// stay at the node. Enter on the last row appends a node.
class NodeRows : public BeamGridRows {
 public:
  enum Field { kX, kSupport, kSpring, kMass, kFlag };
  using BeamGridRows::BeamGridRows;
  const std::vector<grid_edit::EditorField>& Fields() const override;
  int RecordCount() const override;
  int RowKey(const platform::FlexGridModel& grid, int row) const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  bool FieldShownFor(int key, int field) const override;
  grid_edit::LastRowEnter LastRow() const override { return grid_edit::LastRowEnter::Append; }
};

// GridMvNode: ComboMvBaseNo over column 1, TxtMvNodePos (distance) over 2,
// ComboMvSup over 4, TxtMvBaneK over 5 (spring supports only), TxtMvLoadF
// over 6, TxtMvLoadM over 7, TxtMvMass over 8. Enter on the last row
// appends a condition.
class MoveNodeRows : public BeamGridRows {
 public:
  enum Field { kBase, kDistance, kSupport, kSpring, kLoad, kMoment, kMass };
  using BeamGridRows::BeamGridRows;
  const std::vector<grid_edit::EditorField>& Fields() const override;
  int RecordCount() const override;
  int RowKey(const platform::FlexGridModel& grid, int row) const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  bool FieldShownFor(int key, int field) const override;
  grid_edit::LastRowEnter LastRow() const override { return grid_edit::LastRowEnter::Append; }
};

// GridLoad: TxtLoadF over column 1, TxtLoadM over 2. An edit goes into the
// working copy and the current pattern alike and makes the current
// pattern's results stale. Enter on the last row goes back to the first.
class PointLoadRows : public BeamGridRows {
 public:
  enum Field { kLoad, kMoment };
  using BeamGridRows::BeamGridRows;
  const std::vector<grid_edit::EditorField>& Fields() const override;
  int RecordCount() const override;
  int RowKey(const platform::FlexGridModel& grid, int row) const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  grid_edit::StaleScope Scope() const override { return grid_edit::StaleScope::CurrentPattern; }
};

// GridLoadTD: ComboTDStNo (nodes 1 to n - 1) over column 1, ComboTDEndNo
// (the nodes after the start node) over 2, TxtLoadTDSt over 3 and
// TxtLoadTDEnd over 4; the entry number in column 0. A node choice sets
// the load's end at the node's X; an edit goes into the working copy and
// the current pattern alike. An entry opened without a start node the list
// offers takes node 1, one without an end node the first the end list
// offers, so that no load ends before it starts.
class TrapLoadRows : public BeamGridRows {
 public:
  enum Field { kStartNode, kEndNode, kStartValue, kEndValue };
  using BeamGridRows::BeamGridRows;
  const std::vector<grid_edit::EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  std::optional<std::vector<std::string>> ListItems(int key, int field) const override;
  std::vector<std::pair<int, std::string>> OpeningEdits(int key) const override;
  grid_edit::StaleScope Scope() const override { return grid_edit::StaleScope::CurrentPattern; }
};

// GridElem: ComboZaiNo over column 2, the material of the span from the
// row's start node.
class ElemRows : public BeamGridRows {
 public:
  using BeamGridRows::BeamGridRows;
  const std::vector<grid_edit::EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
};

}  // namespace beam
