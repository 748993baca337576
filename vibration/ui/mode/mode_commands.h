#pragma once
// The commands of the mode window that span its parts: Calculate and the
// critical damping (the node masses shown for a check first, the solver
// input written, the run off the window's thread behind its window with
// its stop), the coefficients from damping ratios, the damping record on
// the clipboard, and the result file saved and opened.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vibration/mode_document/mode_doc.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/ui/mode/condition_page.h"
#include "vibration/ui/mode/mode_messages.h"

class QWidget;

namespace vibration {
class VibCalcWindow;
}

namespace vibration::mode {

// What the commands ask of the window.
class ModeCommandsHost {
 public:
  // The window the dialogs and messages stand over.
  virtual QWidget* Window() = 0;
  virtual ModeConditions Conditions() = 0;
  // The conditions' boxes set from a saved result.
  virtual void SetConditions(const ModeConditions& c, ConditionPage::UnknownAccuracy unknown) = 0;
  // The critical coefficients' labels (empty: none, and no coefficients
  // from ratios until a critical run gives them), and what they show.
  virtual void ShowCriticalDamping(const std::string& mass, const std::string& stiff) = 0;
  virtual std::array<std::string, 2> CriticalDampingShown() = 0;
  // The damping coefficients' boxes, as if typed.
  virtual void SetDampingTexts(const std::string& mass, const std::string& stiff) = 0;
  virtual void StopAnimation() = 0;
  virtual void DspPicMode() = 0;
  virtual void FocusPicture() = 0;
  // The mode list, the result page's state and the result commands.
  virtual void ShowResults() = 0;
  // The result page "計算結果" shown.
  virtual void ShowResultTab() = 0;
  // The caption with the result file's name.
  virtual void ShowCaption() = 0;

 protected:
  ~ModeCommandsHost() = default;
};

class ModeCommands {
 public:
  ModeCommands(ModeCommandsHost& host, ModeDoc& doc);
  ~ModeCommands();
  ModeCommands(const ModeCommands&) = delete;
  ModeCommands& operator=(const ModeCommands&) = delete;

  void BtnClc_Click();
  void BtnCrDamp_Click();
  void BtnDampRate_Click();
  void BtnDampCopy_Click();
  void BtnSave_Click();
  // The open dialog and the reading; true when a result was read (false
  // for a cancel as for a failure).
  bool BtnRead_Click();

  // Opens a saved result and writes its structure and report into the work
  // folder as the files of this run; false (and the window as it was) when
  // it cannot be read or shown, after the message naming the file and the
  // line.
  bool ReadResultFile(const std::string& path);
  // Saves the result; false when it could not be written.
  bool SaveResultFile(const std::string& path);

  // A test runs the calculations in line instead of on a thread of their own.
  bool RunInline = false;

 private:
  // What a run of the engine starts from: the conditions, the node masses
  // the user checked (nodes 1..N at [1..], [0] unused; empty when none are
  // added) and the analysis model, whose solver input is written beside
  // the report. None, after its message, without a structure, when the
  // user cancelled the masses or when the model cannot be built.
  struct RunStart {
    ModeConditions Conditions;
    std::vector<double> Masses;
    ModelBuild Build;
  };
  std::optional<RunStart> StartRun();
  std::optional<std::vector<double>> MassesForRun(const ModeConditions& c);
  std::optional<ModelBuild> BuildForRun(const ModeConditions& c, const std::vector<double>& masses);
  // Runs work behind the run window showing label; false when the user
  // stopped it. The work owns what it reads and writes: a stopped run goes
  // on to its next step after the command has ended.
  bool RunEngine(const char* label, std::function<void(const EngineWatch&)> work);
  // A result read whole, taken into the window and shown.
  void AdoptOpenedResult(const std::string& path, OpenedModeResult& opened);

  ModeCommandsHost& host_;
  ModeDoc& doc_;
  // Kept for the window's life: it waits for the runs stopped in it.
  std::unique_ptr<VibCalcWindow> calcWindow_;
};

// The main window's caption; a saved or opened result adds " - [name]".
inline constexpr char kModeCaption[] = "ゼンク12－動解析 振動モード解析";
// The result kinds the open and save dialogs offer; every kind is read and
// written the same way.
inline constexpr char kResultOpenFilter[] = "ゼンク構造解析12－振動モード解析(*.ZM12)|*.ZM12|ゼンク構造解析11－振動モード解析(*.ZM11)|*.ZM11|ゼンク構造解析10－振動モード解析(*.ZM10)|*.ZM10|ゼンク構造解析９－立体振動モード(*.ZUM)|*.ZUM";
inline constexpr char kResultSaveFilter[] = "ゼンク構造解析12－振動モード解析(*.ZM12)|*.ZM12|ゼンク構造解析11－振動モード解析(*.ZM11)|*.ZM11|ゼンク構造解析10－振動モード解析(*.ZM10)|*.ZM10|ゼンク構造解析９－振動モード解析(*.ZUM)|*.ZUM";

}  // namespace vibration::mode
