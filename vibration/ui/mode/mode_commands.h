#pragma once
// The commands of the mode window that span its parts: Calculate and the
// critical damping (each run off the window's thread behind the progress
// window with its stop), the coefficients from damping ratios, the damping
// record on the clipboard, the result file saved and opened, and the
// outputs: CSV, HTML, the result text on the clipboard and the report data
// file for the report.

#include <functional>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "vibration/mode_engine/mode_outputs.h"
#include "vibration/ui/mode/mode_host.h"

namespace vibration::mode {

class ModePicturePane;

class ModeCommands {
 public:
  explicit ModeCommands(ModeHost& host) : host_(host) {}
  ~ModeCommands();
  ModeCommands(const ModeCommands&) = delete;
  ModeCommands& operator=(const ModeCommands&) = delete;

  void BtnClc_Click();
  void BtnCrDamp_Click();
  void BtnDampRate_Click();
  void BtnDampCopy_Click();
  void BtnSave_Click();
  void BtnRead_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnClipCopy_Click();

  // Opens a saved result; false (and nothing changed) when it cannot be read.
  bool ReadResultFile(const std::string& path);
  // Saves the result; false when it could not be written.
  bool SaveResultFile(const std::string& path);
  // The values the outputs show, from the document.
  ModeOutputValues OutputValues() const;
  // Writes the report data file beside the report; its path, empty when
  // there is nothing to write.
  std::string WriteReportData();
  // Writes the report's picture of the mode shown beside the report; its
  // path, empty when it could not be written.
  std::string WriteReportPicture();

  // The picture whose scene the report picture repeats.
  const ModePicturePane* ShownPicture = nullptr;
  // A test runs the calculations in line instead of on a thread of their own.
  bool RunInline = false;

 private:
  // Runs work off the window's thread behind the progress window; nothing
  // when the user stopped it (its result is then dropped when it comes).
  template <class T>
  std::optional<T> RunOffThread(const char* title, std::function<T()> work);
  std::optional<ModelBuild> BuildForRun();

  ModeHost& host_;
  std::vector<std::thread> abandoned_;  // stopped runs, waited for at the end
};

inline constexpr char kModeTitle[] = "QxMode12";
inline constexpr char kResultFilter[] = "振動モード解析データ (*.ZM12)|*.ZM12|すべて (*.*)|*.*";

}  // namespace vibration::mode
