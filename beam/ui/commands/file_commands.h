#pragma once
// The file commands of the beam window: New, Open and Save (BtnNew_Click,
// BtnRead_Click, BtnSave_Click) with the recent-files dialog and the file
// dialogs, the in-use lock beside the data file and the caption.
//
// A file that is read is read whole into a model of its own before it
// takes the place of the current one: a read that fails changes nothing
// (model, file name, lock and data-changed mark stay) and says why. A save
// that cannot be made says why and leaves the data marked as changed. The
// in-use mark is the suite's lock beside the data file; the data file's own
// attributes are never touched.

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

// What the file commands ask of the window.
class FileCommandsHost {
 public:
  // A new beam in the input pages, their grids refilled, the picture
  // redrawn.
  virtual void InitBolkData() = 0;
  virtual void DspGridNode() = 0;
  virtual void DspPicBolk() = 0;
  // The row being edited in every input grid written back.
  virtual void CommitEditors() = 0;
  // Pages of TabMain and whether the result page can be shown.
  virtual void ShowMainPage(int page) = 0;
  virtual void EnableResultsPage(bool enabled) = 0;
  virtual void FocusCalculate() = 0;
  // The unit captions of the window follow the model's codes.
  virtual void ShowUnitCaptions() = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  // What the settings say of reading the older layouts.
  virtual BeamReadOptions ReadOptions() = 0;

 protected:
  ~FileCommandsHost() = default;
};

class FileCommands {
 public:
  FileCommands(platform::FormKit& kit, BeamDoc& doc, FileCommandsHost& host);

  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();

  // Opens a data file: its lock taken (or the read-only question asked),
  // read whole, put in place and captioned; the completion message is the
  // caller's. Restart: the user chose to pick another file.
  enum class OpenOutcome { Read, Failed, Cancelled, Restart };
  OpenOutcome OpenDataFile(const std::string& folder, const std::string& name);

  void SetCaption(const std::string& caption);

 private:
  platform::FormKit& kit_;
  BeamDoc& doc_;
  FileCommandsHost& host_;
};

// The file dialogs' filters: the open dialog's eight entries, the save
// dialog's seven (the oldest layout is read only).
std::string BeamOpenFilter();
std::string BeamSaveFilter();

}  // namespace beam
