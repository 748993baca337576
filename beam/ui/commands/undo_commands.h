#pragma once
// UNDO and REDO of the beam window (BtnUndoRedo_Click), the calculation
// history (MnuDataRestore_Click) and the clone start (mnuClone_Click). The
// history of changes, its snapshot files and the history copies are the
// suite's (common/undo, common/history) with the beam's files
// (beam/files/beam_undo_files); this part replays an entry into the window.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class FormKit;
}  // namespace platform

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace beam {

struct BeamDoc;
struct BeamReadOptions;

// What undo, history and clone ask of the window.
class UndoCommandsHost {
 public:
  virtual void CommitEditors() = 0;
  virtual void DspGridNode() = 0;
  virtual void DspPicBolk() = 0;
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowUnitCaptions() = 0;
  // An edit of the input put back (kind, index and text as recorded);
  // false for a kind the input does not record.
  virtual bool ReplayInputEdit(int kind, int index, const std::string& text) = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  virtual BeamReadOptions ReadOptions() = 0;
  virtual void SaveMnuFile() = 0;
  virtual void RunCommand(std::string_view id) = 0;

 protected:
  ~UndoCommandsHost() = default;
};

class UndoCommands {
 public:
  UndoCommands(platform::FormKit& kit, BeamDoc& doc, UndoCommandsHost& host);

  // Index 0 UNDO, 1 REDO.
  void BtnUndoRedo_Click(int Index);
  // The calculation-history dialog and the restore of the copy chosen.
  void MnuDataRestore_Click();
  // Hands a copy of the current model to a second instance of the program.
  void mnuClone_Click();

  // The history copy restored last; the history dialog preselects it.
  std::string RestoredHistoryFile;

 private:
  void SetCaption(const std::string& caption);

  platform::FormKit& kit_;
  BeamDoc& doc_;
  UndoCommandsHost& host_;
};

}  // namespace beam
