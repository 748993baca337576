#pragma once
// The grids of the supports that carry values of their own, as their row
// editors see them: the spring grid GridSpring and the column-base grid
// GridRotSpring (three constants per node, boxes TxtSpK(0..2) and
// TxtRotSpK(0..2)), and the forced-displacement grid GridKyousei (six
// prescribed values per node, boxes TxtKyousei(0..5)). A row names its entry
// in the key column; the values are held per node, so they stay with the
// node when the entries are rebuilt from the support kinds. These grids
// never add rows: Enter on the last row goes back to the first.

#include <string>

#include "frame/document/model_tables.h"
#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;

// The spring and the column-base spring grids: constants are unsigned
// decimals (no minus key), and a cut leaves "0".
class SpringRows : public GridRows {
 public:
  enum class Table { Springs, ColumnBases };

  SpringRows(FrameModel& model, Table table);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  // The hidden key column takes no box: the first box takes the focus.
  int FocusField(int col) const override;

 private:
  SpringTable& Springs() const;

  FrameModel& model_;
  Table table_;
};

// The forced-displacement grid. An empty box prescribes nothing, which is
// not a prescribed 0: the value is held as text, empty or the short number
// text of the box's numeric reading (".5"), and a cut empties the box.
class KyouseiRows : public GridRows {
 public:
  explicit KyouseiRows(FrameModel& model);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  // The stored value in full (15 digits), so that a row opened and left
  // stores nothing new.
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;
  // The hidden key column takes no box: the first box takes the focus.
  int FocusField(int col) const override;

 private:
  FrameModel& model_;
};

// The text a forced displacement is held as for what its box shows: empty
// for an empty box, else the short number text of the box's numeric
// reading; none for a number beyond the range of a double.
std::optional<std::string> KyouseiStoredText(std::string_view boxText);

}  // namespace frame
