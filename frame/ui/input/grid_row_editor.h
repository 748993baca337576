#pragma once
// The window's side of one grid's row editor: the boxes and lists laid over
// the grid's current row, their events, and the grid's events that open
// and close the editor. What is stored, when, and what it marks is
// InCellEditor's (frame/input/row_editor.h); this class moves texts between the
// controls and it, places, fills and shows the controls, and redraws.
//
// A page plugs a grid in with the grid's GridRows, one control per field
// with its left edge over the grid, and, where Enter on the last row
// appends, the add command:
//
//   NodeRows rows_{doc, doc.Settings};
//   GridRowEditor editor_{kit, doc, host, GridSetten, rows_,
//                         {{TxtPos[0], 580}, {TxtPos[1], 1590}, {TxtPos[2], 2590}, {ComboSup, 3500}}, this};
//   editor_.Append = [this] { BtnNodeCmd_Click(0); };
//   void NodePage::Set_Txt_Setten(int Mode) { editor_.Set(Mode); }
//
// The grid's RowColChange, MouseDown and Scroll are wired here (WireGrid
// false leaves them to the page). Filling the controls blocks their
// signals, so their change handlers run for the user's edits and for the
// undo replay's texts only (the signal policy of frame/ui/input/input_pages.h).

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/input/row_editor.h"

class QEvent;
class QWidget;

namespace platform {
class FlexGrid;
class FormKit;
}  // namespace platform

namespace frame {

class InputHost;
struct FrameDoc;

class GridRowEditor : public QObject {
 public:
  struct Control {
    QWidget* Widget = nullptr;  // a QLineEdit or a QComboBox
    double LeftTwips = 0;       // left edge, from the grid's left edge
    int LineOffset = 0;         // 1: over the grid line below the edited one
  };

  GridRowEditor(platform::FormKit& kit, FrameDoc& doc, InputHost& host, platform::FlexGrid* grid, GridRows& rows,
                std::vector<Control> controls, QObject* parent, bool wireGrid = true);
  ~GridRowEditor() override;

  // Set_Txt_*: Mode 0 commits the row being edited and closes the editor;
  // any other Mode commits and opens the editor on the grid's current row.
  void Set(int Mode);
  bool IsOpen() const { return editor_.IsOpen(); }
  InCellEditor& Editor() { return editor_; }
  const InCellEditor& Editor() const { return editor_; }

  // What the grid's events and Enter run to open or close the editor: the
  // page's Set_Txt_* (Set until the page says otherwise).
  std::function<void(int Mode)> RowEditorHook;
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
  // Grids whose records carry the masses (nodes, members, masses): a press
  // of either button makes the centre-of-gravity result stale, and a press
  // on a row the editor never opens on (the centre-of-gravity row) does
  // nothing at all.
  bool PressDropsCentreOfGravity = false;
  // Controls enabled exactly while the editor is open.
  std::vector<QWidget*> EnabledWhileOpen;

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
  FrameDoc& doc_;
  InputHost& host_;
  platform::FlexGrid* grid_;
  InCellEditor editor_;
  std::vector<Control> controls_;
  bool placing_ = false;  // Set is hiding, filling and showing the controls
};

}  // namespace frame
