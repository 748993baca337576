#pragma once
// The main window of the response program, QxResp12: the command buttons
// along the top, the tab control TabMain with the conditions page and the
// result page, and the menu bar. The window is a composition of parts that
// each own their controls:
//
//   RespConditionsPage  page 0: the calculation conditions (RespConditions)
//   RespResultPage      page 1: the extremes, the time and node lists, the
//                       node grid and the element-force grid
//   RespOutputCommands  the CSV summary, the report, the result text, the
//                       HTML page and the bitmap
//   Commands()          every command of the window, declared once in
//                       resp_command_table: the menus' entries and the
//                       buttons run them by identifier
//
// Every part builds its controls on the one form through the window's
// FormKit, so that Control("...") finds every control whichever part made
// it. The window holds the structure, the model, the result tables and the
// report lines of the run they were read from, always together: a
// calculation or an opened result replaces them whole or not at all.

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/command_registry.h"
#include "platform/qt/form_kit.h"
#include "vibration/resp_results/resp_csv.h"
#include "vibration/resp_results/resp_force_grid.h"
#include "vibration/resp_results/resp_result_file.h"
#include "vibration/resp_results/resp_settings_file.h"
#include "vibration/startup/vib_startup.h"

class QTabWidget;

namespace vibration {

class RespConditionsPage;
class RespOutputCommands;
class RespPicturePane;
class RespResultPage;

// What the start-up takes from outside the window.
struct RespStartupInputs {
  VibEnvironment Env;
  // A file named on the command line: a saved result ("*.ZR12" and the
  // older types) or an exchange file; empty for the work folder's.
  std::string FileArgument;
  float ScreenWidthTwips = 19200, ScreenHeightTwips = 14400;
};

// The run the window shows.
struct RespShownRun {
  VibStructTables Structure;
  std::vector<std::string> ExchangeLines;
  RespReaderModel Model;
  RespResultTables Tables;
  std::vector<std::string> ReportLines;  // the report the tables were read from
  VibAnalysisModel Analysis;             // the model the tables belong to (the picture's shape)
};

class QxResp12 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr double kClientWidth = 15360;
  static constexpr double kClientHeight = 10320;
  static constexpr int kResultTab = 1;

  explicit QxResp12(QWidget* parent = nullptr);
  ~QxResp12() override;

  // The start-up: settings, the structure handed over (or a saved result);
  // false when the program is to end (the open dialog was cancelled).
  bool Form_Load(const RespStartupInputs& inputs);

  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  platform::FormKit& Kit() { return kit_; }

  RespConditionsPage& Conditions() { return *conditions_; }
  RespResultPage& Results() { return *results_; }
  RespOutputCommands& Outputs() { return *outputs_; }
  RespPicturePane& Picture() { return *picture_; }
  const commands::Registry& Commands() const { return commands_; }
  commands::Registry& Commands() { return commands_; }
  void RunCommand(std::string_view id);

  // ---- State ------------------------------------------------------------
  const RespShownRun& Shown() const { return shown_; }
  bool HasStructure() const { return hasStructure_; }
  bool ResultValid() const { return resultValid_; }
  bool ResultUnsaved() const { return resultUnsaved_; }
  const RespSettings& Settings() const { return settings_; }
  const std::string& DataFileName() const { return dataFileName_; }
  const std::string& ResultFileName() const { return resultFileName_; }
  // Every change of a condition: the result shown is stale.
  void MarkChanged();
  // The picture drawn again from what the window shows.
  void DspPicVib();
  // The animation of the response: whether it runs, and its stop (every
  // way out of it restores the play button and the picture).
  bool AnimationRunning() const;
  void StopAnimation();

  // ---- Commands -----------------------------------------------------------
  // Calculate with the conditions shown; false when it did not complete.
  bool BtnClc_Click();
  // Saves to path / opens path (the dialogs give the path; a test or a
  // script calls these directly). False with the message shown on failure.
  bool SaveResultTo(const std::string& path);
  bool OpenResult(const std::string& path);
  void BtnSave_Click();
  void BtnRead_Click();
  void BtnDampPaste_Click();
  // The CSV summary of the result shown (RespOutputCommands asks where and
  // what; a test calls this directly).
  bool WriteCsv(const std::string& path, bool withDisp, bool withStress);
  RespOutputValues OutputValues(bool withDisp, bool withStress) const;
  void MnuEnd_Click();
  // A structure handed over by the frame program (an exchange file).
  bool ReadExchange(const std::string& path);

  QTabWidget* TabMain = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  friend class RespOutputCommands;
  friend class RespPicturePane;
  // The tab control and the picture take what the window gives beyond its
  // designed size.
  void Layout();
  void ShowMessage(const std::string& title, const std::string& text, bool error);
  void ShowCaption();
  // The conditions and the window's settings into the settings file.
  void SaveSettingsFile();
  void ShowValidity();

  platform::FormKit kit_;
  commands::Registry commands_;
  std::unique_ptr<RespConditionsPage> conditions_;
  std::unique_ptr<RespResultPage> results_;
  std::unique_ptr<RespOutputCommands> outputs_;
  std::unique_ptr<RespPicturePane> picture_;
  VibEnvironment env_;
  VibWorkFiles files_;
  RespSettings settings_;
  RespShownRun shown_;
  bool hasStructure_ = false;
  bool resultValid_ = false;
  bool resultUnsaved_ = false;
  std::string dataFileName_ = "NO_NAME";
  std::string resultFileName_;
};

}  // namespace vibration
