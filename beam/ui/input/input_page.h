#pragma once
// What every input page of the beam window shares: the document, the
// window's form kit, the host that redraws and refills, and the steps that
// every command of a page takes: the snapshot before the change, and the
// marks, refill and redraw after it.

#include <QObject>
#include <string>
#include <string_view>

#include "beam/document/beam_doc.h"
#include "beam/input/beam_edits.h"
#include "beam/input/clip_texts.h"

class QWidget;

namespace grid_edit {
class GridRowEditor;
}  // namespace grid_edit

namespace platform {
class FormKit;
}  // namespace platform

namespace beam {


// The window as the input pages reach it.
class InputHost {
 public:
  // The beam picture drawn again.
  virtual void DspPicBolk() = 0;
  // Every input grid refilled from the model.
  virtual void DspGridNode() = 0;
  // The beam picture takes the focus.
  virtual void FocusPicture() = 0;
  // The unit labels and the strength frame's caption.
  virtual void ShowUnitCaptions() = 0;
  // The folder of the templates.
  virtual std::string TemplateFolder() = 0;
  // A declared command of the window run by its identifier.
  virtual void RunCommand(std::string_view id) = 0;
  // The step buttons of the moving conditions enabled or not.
  virtual void EnableStepButtons(bool enabled) = 0;
  // The dragging of base points on the picture switched on or off.
  virtual void SetBaseMove(bool on) = 0;

 protected:
  ~InputHost() = default;
};

class InputPage : public QObject {
 public:
  InputPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
      : page_(page), kit_(kit), doc_(doc), host_(host), target_(doc, doc) {}

  // The edit target of the page's row editors.
  BeamEditTarget& Target() { return target_; }

  // The undo replay of a row editor's field: the grid's row opened on
  // record key at the field's column, the text put into the field's
  // control, whose change handling stores it.
  static void ReplayInGrid(grid_edit::GridRowEditor& editor, int key, int column, QWidget* control,
                           const std::string& text);
  // A text put into a box or a list as the user would.
  static void PutText(QWidget* control, const std::string& text);

 protected:
  // The undo snapshot a command takes before it changes the model; false,
  // with the failure shown under title, when it cannot be written (the
  // command then changes nothing).
  bool Snapshot(const std::string& title, std::int16_t kind = kUndoSnapshot);
  // The snapshot of a command that commits the open row (record key, 0 for
  // none) of its grid first: the row's edits taken into the command's step
  // (AddRowCommandSnapshot); false, with the failure shown, as Snapshot.
  bool RowCommandSnapshot(const std::string& title, int key, const RowsOver& rowsOver);
  // After a command changed the model: the marks (pattern as
  // MarkModelChanged takes it), every grid refilled, the picture redrawn.
  void Changed(int pattern);
  // The table of the layout put on the clipboard.
  void CopyTable(ClipLayout layout);
  // The clipboard's text pasted into the table of the layout: refused with
  // its message and nothing changed, or put in place as one undo step and
  // the grids refilled; true when it was.
  bool PasteTable(ClipLayout layout);

  QWidget* page_;
  platform::FormKit& kit_;
  BeamDoc& doc_;
  InputHost& host_;
  BeamEditTarget target_;
};

}  // namespace beam
