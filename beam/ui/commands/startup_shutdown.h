#pragma once
// Start-up and shutdown of the beam window (Form_Load, Form_QueryUnload,
// MnuEnd_Click): the environment, the defaults and the last-run settings,
// the program and template folders' files, the recent files, a new beam,
// and then the data file named on the command line, a clone handed over by
// another instance, or the start-up chooser; at the end the save question,
// the last-run settings and the copy of the data the next start can
// continue from. The steps that are logic are beam/shell's (beam_startup);
// this part runs them in their order and shows what they return.

#include <functional>
#include <string>
#include <string_view>

#include "common/env/app_env.h"
#include "platform/core/window_rect.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace beam {

struct BeamDoc;
struct BeamProgramFolder;

// What start-up takes from the machine: the command line, the environment
// of the work-folder set-up and the screen size. The program gathers them;
// tests give their own.
struct BeamStartupInputs {
  std::string CommandLine;  // the path named on the command line, or empty
  env::EnvInputs Env;
  double ScreenWidthTwips = 0;
  double ScreenHeightTwips = 0;
};

// What start-up and shutdown ask of the window.
class StartupShutdownHost {
 public:
  virtual void InitBolkData() = 0;
  virtual void DspGridNode() = 0;
  virtual void DspPicBolk() = 0;
  virtual void CommitEditors() = 0;
  virtual void ShowUnitCaptions() = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  virtual void ShowExcelButtons() = 0;
  // The key assignment: the built-in one, then the user's file over it.
  virtual void InitShortCutTable() = 0;
  // The controls that show the stored settings: the result columns and
  // their font size.
  virtual void ShowStoredSettings() = 0;
  // What start-up read of the program and template folders: the template
  // folder, the column templates' titles.
  virtual void ShowProgramFolder(const BeamProgramFolder& folder) = 0;
  // The window: shown, its outer height, placed at a rectangle, moved a
  // little for a clone.
  virtual void ShowWindow() = 0;
  virtual double OuterHeightTwips() const = 0;
  // Gives the window the kept place, fitted on its screen; returns the
  // place given.
  virtual platform::WindowRect PlaceWindow(const platform::WindowRect& rect) = 0;
  virtual void ShiftWindowForClone() = 0;
  virtual void FocusPicture() = 0;
  virtual void SaveMnuFile() = 0;
  virtual void RunCommand(std::string_view id) = 0;
  // Runs work inside the catch of the window's commands.
  virtual void RunCaught(const std::function<void()>& work) = 0;

 protected:
  ~StartupShutdownHost() = default;
};

class StartupShutdown {
 public:
  StartupShutdown(platform::FormKit& kit, BeamDoc& doc, StartupShutdownHost& host);

  // Runs the whole start-up. Returns false when the program has to end
  // (the work folder could not be set up, a path file's question was
  // answered so, or the start-up chooser was closed).
  bool Form_Load(const BeamStartupInputs& inputs);
  // The close request: asks to save changed data (Yes saves and keeps the
  // window), then gives up the data file's lock. True when the window may
  // close.
  bool Form_QueryUnload();
  // "終了(&X)": the edits written back, the last-run settings and the exit
  // copy written, then the close request.
  void MnuEnd_Click();

  // The window's designed outer height, recorded before it is first sized.
  double DesignHeight = 0;

 private:
  bool RunStartUpChooser();
  void SetCaption(const std::string& caption);

  platform::FormKit& kit_;
  BeamDoc& doc_;
  StartupShutdownHost& host_;
};

}  // namespace beam
