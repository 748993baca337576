#pragma once
// The window's side of one grid's row editor: the boxes and lists laid over
// the grid's current row, their events, and the grid's events that open
// and close the editor. What is stored, when, and what it marks is
// InCellEditor's (common/grid_edit/row_editor.h); this class moves texts
// between the controls and it, places, fills and shows the controls, and
// asks the program to redraw.
//
// A page plugs a grid in with the grid's GridRows, the program's
// EditTarget, one control per field with its left edge over the grid, and,
// where Enter on the last row appends, the add command:
//
//   GridRowEditor editor_{kit, target, GridNode, rows_,
//                         {{TxtPos, 450}, {ComboSup, 1770}}, this};
//   editor_.Redraw = [this] { host_.DspPicBolk(); };
//   editor_.Append = [this] { BtnNodeCmd_Click(0); };
//
// The grid's RowColChange, MouseDown and Scroll are wired here (WireGrid
// false leaves them to the page). Filling the controls blocks their
// signals, so their change handlers run for the user's edits and for the
// undo replay's texts only.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/grid_edit/row_editor.h"

class QEvent;
class QWidget;

namespace platform {
class FlexGrid;
class FormKit;
}  // namespace platform

namespace grid_edit {

class GridRowEditor : public QObject {
 public:
  struct Control {
    QWidget* Widget = nullptr;  // a QLineEdit or a QComboBox
    double LeftTwips = 0;       // left edge, from the grid's left edge
    int LineOffset = 0;         // 1: over the grid line below the edited one
  };

  GridRowEditor(platform::FormKit& kit, EditTarget& target, platform::FlexGrid* grid, GridRows& rows,
                std::vector<Control> controls, QObject* parent, bool wireGrid = true);
  ~GridRowEditor() override;

  // Set_Txt_*: Mode 0 commits the row being edited and closes the editor;
  // any other Mode commits and opens the editor on the grid's current row.
  void Set(int Mode);
  bool IsOpen() const { return editor_.IsOpen(); }
  InCellEditor& Editor() { return editor_; }
  const InCellEditor& Editor() const { return editor_; }
  // The controls in the order of the editor's fields, and the grid they
  // are laid over.
  const std::vector<Control>& Controls() const { return controls_; }
  platform::FlexGrid& Grid() const { return *grid_; }

  // What the grid's events and Enter run to open or close the editor: the
  // page's Set_Txt_* (Set until the page says otherwise).
  std::function<void(int Mode)> RowEditorHook;
  // The program's redraw of its picture: after the editor opened or closed
  // and after each change that altered the model. None: no redraw.
  std::function<void()> Redraw;
  // Whether Enter on the last row goes back to the first row rather than
  // appending (a program's option); none: it appends.
  std::function<bool()> EnterWrapsToFirstRow;
  // What a press of either mouse button on a grid with data rows runs
  // before anything else, given whether the row under it is one the editor
  // opens on; false ends the press there.
  std::function<bool(bool editableRow)> Pressed;
  // The grid's add command, pressed by Enter on the last row of a grid
  // that appends rows.
  std::function<void()> Append;
  // Enter from a box on the last row moves the grid to the first field's
  // column before it appends, so that the new row opens there; false keeps
  // the column.
  bool AppendOnFirstColumn = true;
  // What a right press runs after it has closed the editor (the grid's
  // bulk edit), given the row that was being edited or else the first data
  // row; none: the press only closes.
  std::function<void(int prefillRow)> RightClick;
  // Controls enabled exactly while the editor is open.
  std::vector<QWidget*> EnabledWhileOpen;

  // A list's items and text loaded again from the record being edited,
  // without running its change handler: after another field of the row
  // changed what the list offers. The list shows no item when the record's
  // text is not among them, and the record keeps it.
  void ReloadList(int field);

  // The controls' events, by field (Index) as the user raises them.
  void Change(int Index);
  void GotFocus(int Index);
  // Enter (KeyCode 13) moves the row; true when the key was used.
  bool KeyDown(int Index, int KeyCode, int Shift);
  // The clipboard keys and the key filter; true when the key is dropped.
  bool KeyPress(int Index, int KeyAscii);

  // The grid's events: a move of the current cell opens the editor there
  // (not on a row it never edits), a left press opens it when it is not
  // open on that row, a right press closes it, a scroll closes it.
  void GridRowColChange();
  void GridMouseDown(int Button);
  void GridScroll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string ControlText(int field) const;
  std::vector<std::string> ControlTexts() const;
  void Place();
  void Fill();
  // Shows a text in a control without running its change handler.
  void ShowText(int field, const std::string& text);
  void ShowControls(bool shown);
  void Focus();
  void MoveTo(int row);
  void SetGridColumn(int col);
  // Runs a step of the editor; an undo log that cannot take the change is
  // reported, the step's state stays consistent.
  template <class Step>
  bool Guarded(Step step);

  platform::FormKit& kit_;
  platform::FlexGrid* grid_;
  InCellEditor editor_;
  std::vector<Control> controls_;
  bool placing_ = false;  // Set is hiding, filling and showing the controls
};

}  // namespace grid_edit
