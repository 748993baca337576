#pragma once
// Start-up and shutdown of the window: the environment, the defaults and
// the last-run settings, the path files and templates, the grids and lists,
// the output template, and then the data file named on the command line, a
// clone handed over by another instance, or the start-up chooser; the
// clone command; the end of the program with its save question and the
// last-run settings.
//
// Up to the work-folder set-up a failure ends the program; every later step
// is guarded: a step that fails is passed over and the next one runs, so a
// damaged settings, path, template or colour file never stops start-up (each
// file's own checks decide what is used).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/window_rect.h"

namespace platform {
class FormKit;
}  // namespace platform
namespace startup {
struct CommandLineFile;
}  // namespace startup

namespace frame {

struct FrameDoc;
struct StartupInputs;
using startup::CommandLineFile;
struct TemplateLists;
struct GridSetupLists;
enum class PassStatus;

// What start-up and shutdown ask of the window.
class StartupShutdownHost {
 public:
  virtual PassStatus Dsp_Pic() = 0;
  virtual void Dsp_Grid_All() = 0;
  // The window shown, its outer height and rectangle in twips, and placed
  // at a rectangle.
  virtual void ShowWindow() = 0;
  virtual double OuterHeightTwips() const = 0;
  virtual platform::WindowRect WindowPlacement() const = 0;
  // Gives the window the kept place, fitted on its screen; returns the
  // place given.
  virtual platform::WindowRect PlaceWindow(const platform::WindowRect& rect) = 0;
  // A clone stands a little below and to the right of its original.
  virtual void ShiftWindowForClone() = 0;
  // The plane build hides what only makes sense in space.
  virtual void HidePlaneBuildCommands() = 0;
  virtual void InitShortCutTable() = 0;
  // The stored width share of the result pages.
  virtual void ShowWidthShare(int index) = 0;
  // The material-grade files of the material page.
  virtual void ShowZaisituList() = 0;
  // The column-width templates of the member-force page and the image
  // templates beside the picture.
  virtual void ShowColumnTemplates(const TemplateLists& templates) = 0;
  virtual void ShowImgTemplates(const std::vector<std::string>& items, int index) = 0;
  virtual void ComboImgTemplate_Click() = 0;
  // The lists of the input pages as the grid set-up gives them.
  virtual void ShowSetUpLists(const GridSetupLists& lists) = 0;
  // The controls that show stored settings and switches.
  virtual void ShowStoredSettings() = 0;
  virtual void ShowStoredSwitches() = 0;
  virtual void ShowExcelButtons() = 0;
  virtual void Change_Unit() = 0;
  virtual void Init_Input_Ctrl() = 0;
  // The first grade group of the material page chosen.
  virtual void SelectFirstGradeGroup() = 0;
  virtual void ShowDrawingRegion() = 0;
  virtual void LockWorkingPlane() = 0;
  virtual void ApplyOutTemplate() = 0;
  // Pages of TabMain and TabPre.
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowInputPage(int page) = 0;
  // A model that was read, and the results a viewer file adds.
  virtual void ShowReadModel() = 0;
  virtual void ShowViewerResults(const std::string& path) = 0;
  virtual void EnablePicture() = 0;
  // The commands, menus and pages as they stand for the model in place,
  // before the redraw may draw.
  virtual void ShowCommandState() = 0;
  // The row editors of every input grid write back and hide.
  virtual void CommitEditors() = 0;
  // Runs a command the window declares (frame/ui/commands/frame_command_table)
  // as its button or menu entry runs it: nothing while it is disabled.
  virtual void RunCommand(std::string_view id) = 0;
  // Runs work inside the catch of the window's commands.
  virtual void RunCaught(const std::function<void()>& work) = 0;

 protected:
  ~StartupShutdownHost() = default;
};

class StartupShutdown {
 public:
  StartupShutdown(platform::FormKit& kit, FrameDoc& doc, StartupShutdownHost& host);

  // Runs the whole start-up of the window. Returns false when the program
  // has to end (the work folder could not be set up, the user chose to end,
  // the output template is missing, or the start-up chooser was closed).
  // Nothing that a file can cause escapes it: an unforeseen failure is
  // shown and ends the program.
  bool Form_Load(const StartupInputs& inputs);
  // The close request: asks to save changed data, then gives up the open
  // data file's in-use mark. Returns true when the window may close.
  bool Form_QueryUnload();
  // The End entry: the last-run settings, then the close request.
  void MnuEnd_Click();
  // Hands a copy of the current model to a second instance of the program.
  void StartClone();
  // The window's rectangle and the result column widths go into the
  // settings, then the last-run settings file is written.
  void SaveLastRunSettings();

 private:
  bool LoadSteps(const StartupInputs& inputs);
  void ReadLastRunSettings();
  bool ReadPathFilesAndTemplates();
  void ShowTemplateLists();
  void SetUpGridsAndLists();
  void ShowStoredSettings();
  void ShowStoredSwitches();
  bool LoadOutputTemplate();
  void OpenCommandLineFile(const std::string& commandLine);
  void OpenCloneFile(const CommandLineFile& file);
  void OpenDataFile(const CommandLineFile& file);
  void ForgetFailedRead();
  bool RunStartUpChooser();
  void SetCaption(const std::string& caption);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  StartupShutdownHost& host_;
};

}  // namespace frame
