#pragma once
// UNDO and REDO: the history's bookkeeping and snapshot swap are logic; the
// command puts a single edit's text back into its control, whose own change
// handling commits it into the model, or shows the model a snapshot brought
// back.

#include <string>

#include "frame/files/undo_replay.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace frame {

struct FrameDoc;

// What UNDO and REDO ask of the window.
class UndoCommandsHost {
 public:
  // The node page of the input pages is shown.
  virtual bool NodePageShown() = 0;
  virtual void EndNodePicking() = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  // Pages of TabMain and TabPre.
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowInputPage(int page) = 0;
  virtual void OpenRowEditor(RowEditor editor) = 0;
  // The row editors of every input grid write back and hide.
  virtual void CommitEditors() = 0;
  // The lists, grids and picture of a model brought back.
  virtual void ShowReadModel() = 0;

 protected:
  ~UndoCommandsHost() = default;
};

class UndoCommands {
 public:
  UndoCommands(platform::FormKit& kit, FrameDoc& doc, UndoCommandsHost& host);
  virtual ~UndoCommands() = default;

  // 0 UNDO, 1 REDO; node picking on the node page ends first.
  void BtnUndoRedo_Click(int Index);
  // Undoes ("U") or redoes ("R") the last change, as far as the history
  // holds it.
  virtual void ExecUndoRedo(const std::string& direction);
  // The buttons as the history allows: the window runs it whenever the
  // undo list tells of a step.
  void SetUndoRedoBtn();

 private:
  void ReplayEdit(const ReplayStep& step, int index, const std::string& text);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  UndoCommandsHost& host_;
};

}  // namespace frame
