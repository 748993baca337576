#pragma once
// The file commands: New, Open and Save with the recent-files dialog, the
// display of a model that was read, the restore of a calculation-history
// copy, and the import of DXF data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/files/model_file_types.h"

namespace platform {
class FormKit;
}  // namespace platform
namespace recent {
struct RecentChoice;
enum class RecentPurpose : std::int16_t;
}  // namespace recent

namespace frame {

struct FrameDoc;
using recent::RecentChoice;
using recent::RecentPurpose;
enum class PassStatus;

// What the file commands ask of the window.
class FileCommandsHost {
 public:
  virtual PassStatus Dsp_Pic() = 0;
  virtual void Dsp_Grid_All() = 0;
  virtual void DspResultGrid() = 0;
  // Node and member picking end.
  virtual void EndPicking() = 0;
  // A plane frame works in its one plane.
  virtual void LockWorkingPlane() = 0;
  // The material, pattern and grade lists of a model that was read.
  virtual void ShowModelLists() = 0;
  // Empties the model and the input controls.
  virtual void Init_Input_Ctrl() = 0;
  // Whether the next Init_Input_Ctrl leaves the materials as they are.
  virtual void SetKeepMaterialsOnNew(bool keep) = 0;
  // Pages of TabMain and TabPre, and whether the result page can be shown.
  virtual void EnableResultsPage(bool enabled) = 0;
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowInputPage(int page) = 0;
  // The lists of the result pages of a model read with its results, the
  // first entries chosen quietly; the current pattern's list entry; the
  // first member's detail and the first material's page.
  virtual void ShowResultLists(int elemCount, int nodeCount, const std::vector<std::string>& materials) = 0;
  virtual void ShowCurrentPattern() = 0;
  virtual void ShowFirstDetails() = 0;
  // The result pages show nothing of the results of the model before: the
  // grids their header rows, no maxima, the choosers the members and nodes
  // of the model read with none chosen, no take-off.
  virtual void ClearResultPages() = 0;
  // The menus' entries shown as the commands' rules say now.
  virtual void ShowMenuStates() = 0;
  // The row editors of every input grid write back and hide.
  virtual void CommitEditors() = 0;
  // A calculation is running; the commands wait for it.
  virtual bool CalculationRunning() = 0;
  // Runs a command the window declares (frame/ui/commands/frame_command_table)
  // as its button or menu entry runs it: nothing while it is disabled.
  virtual void RunCommand(std::string_view id) = 0;

 protected:
  ~FileCommandsHost() = default;
};

class FileCommands {
 public:
  FileCommands(platform::FormKit& kit, FrameDoc& doc, FileCommandsHost& host);
  virtual ~FileCommands() = default;

  // Empties the model for a new one, with or without its materials, after
  // asking. The plane build asks for the working plane (or a file to open)
  // first: closing that chooser cancels New and keeps the model.
  virtual void BtnNew_Click();
  // Opens a model file the user chooses.
  void BtnRead_Click();
  // Writes the model to a file the user chooses. Current-format files
  // become the file the program works on; older formats are exports that
  // leave the current name, its lock and the changed flag as they were.
  void BtnSave_Click();
  // The calculation-history dialog and the restore of the copy chosen.
  void MnuDataRestore_Click();

  // The steps every successful read shares once the model is in place:
  // nothing of the results shown before stays, and the commands are those
  // of an unsolved model until a viewer file shows its own results.
  void ShowReadModel();
  // What a viewer file adds after its model.
  void ShowViewerResults(const std::string& path);

  enum class OpenOutcome { Read, Failed, Cancelled, Restart };
  OpenOutcome OpenModelFile(const std::string& folder, const std::string& name, ModelReader reader);

  // Name of the history copy restored last; the history dialog preselects it.
  std::string restoredHistoryFile;

 private:
  std::optional<RecentChoice> ShowRecentFilesDialog(RecentPurpose purpose);
  void DropDisconnectedMembers();
  void SetCaption(const std::string& caption);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  FileCommandsHost& host_;
};

}  // namespace frame
