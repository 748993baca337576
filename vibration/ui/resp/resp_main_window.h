#pragma once
// The main window of the response program, QxResp12 (the design's form
// Zenk3D_Vib2): the command buttons along the top, the tab control TabMain
// with the conditions page and the result page, and the menu bar. The
// window owns the document (RespDoc: the model, the working state and the
// view) and is a composition of parts that each own their controls and
// reach the window only through their hosts, which the window implements:
//
//   RespConditionsPage  page 0: the calculation conditions (RespConditions)
//   RespResultPage      page 1: the extremes, the time and node lists, the
//                       node grid and the element-force grid
//   RespPicturePane     Pic1 with its view strip, the display switches, the
//                       image settings, the animation and its film
//   RespOutputCommands  the CSV summary, the report, the result text, the
//                       HTML page and the bitmap
//   Commands()          every command of the window, declared once in
//                       resp_command_table: the menus' entries and the
//                       buttons run them by identifier
//
// Every part builds its controls on the one form through the window's
// FormKit, so that Control("...") finds every control whichever part made
// it. The run shown and the report it was read from stay together: a
// calculation or an opened result replaces them whole or not at all.

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/window_frame.h"
#include "vibration/resp_document/resp_doc.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

class QTabWidget;

namespace vibration {

// What the start-up takes from outside the window.
struct RespStartupInputs {
  VibEnvironment Env;
  // The command line: a saved result (…ZR12); anything else is not read.
  std::string CommandLine;
  float ScreenWidthTwips = 19200, ScreenHeightTwips = 14400;
};

class QxResp12 : public QMainWindow,
                 public RespConditionsHost,
                 public RespResultHost,
                 public RespPictureHost,
                 public RespOutputHost {
  Q_OBJECT

 public:
  static constexpr double kClientWidth = 15360;
  static constexpr double kClientHeight = 10320;
  // The least client height: with the menu bar and a window manager's
  // title bar and borders the window stands whole on a screen 720 pixels
  // high; the result tabs' grids and the picture give the height.
  static constexpr double kLeastClientHeight = kClientHeight - 600;
  // The designed frame the settings file's outer sizes count around the
  // client area: borders, the title bar and the menu bar.
  static constexpr platform::WindowFrame kFrame{120, 810};
  static constexpr int kResultTab = 1;

  explicit QxResp12(QWidget* parent = nullptr);
  ~QxResp12() override;

  // The start-up: settings, the structure handed over (or a saved result);
  // false when the program is to end (the open dialog was cancelled).
  bool Form_Load(const RespStartupInputs& inputs);

  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  platform::FormKit& Kit() { return kit_; }

  RespDoc& Doc() { return *doc_; }
  const RespDoc& Doc() const { return *doc_; }
  RespConditionsPage& Conditions() { return *conditions_; }
  RespResultPage& Results() { return *results_; }
  RespOutputCommands& Outputs() { return *outputs_; }
  RespPicturePane& Picture() { return *picture_; }
  const commands::Registry& Commands() const { return commands_; }
  commands::Registry& Commands() { return commands_; }
  void RunCommand(std::string_view id);

  // ---- State ------------------------------------------------------------
  const RespShownRun& Shown() const { return doc_->Model; }
  bool HasStructure() const { return doc_->Model.HasStructure; }
  bool ResultValid() const { return doc_->Session.ResultValid; }
  bool ResultUnsaved() const { return doc_->Session.ResultUnsaved; }
  const RespSettings& Settings() const { return doc_->Session.Settings; }
  const std::string& DataFileName() const { return doc_->Model.DataFileName; }
  const std::string& ResultFileName() const { return doc_->Session.ResultFileName; }
  // Every change of a condition: the result shown is stale.
  void MarkChanged();
  // The picture drawn again from what the window shows.
  void DspPicVib();
  // The pointer over the window's own surface, y twips below its top: the
  // wheel no longer turns the picture, and near the top (over the tool
  // strip) a running animation ends.
  void Form_MouseMove(double yTwips);
  // The animation of the response: whether it runs, and its stop (every
  // way out of it restores the play button and the picture).
  bool AnimationRunning() const;
  void StopAnimation() override;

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
  void MnuEnd_Click();
  // The close question while a result that is not saved is shown; true
  // when the window may close.
  bool Form_QueryUnload();
  // A structure handed over by the frame program (an exchange file).
  bool ReadExchange(const std::string& path);

  // ---- The parts' hosts ---------------------------------------------------
  void ConditionsChanged() override { MarkChanged(); }
  void ShownChanged() override { DspPicVib(); }
  void FocusPicture() override;
  RespConditions ShownConditions() const override;
  bool ResultTabShown() const override;
  QWidget* Window() override { return this; }
  RespOutputValues OutputValues(bool withDisp, bool withStress) const override;
  bool WriteReportPicture(const std::string& path) override;
  QImage PictureShown() override;

  QTabWidget* TabMain = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // The tab control and the picture take what the window gives beyond its
  // designed size.
  void Layout();
  // The window's place and outer size from the settings file, fitted on
  // its screen; returns the place given.
  std::array<float, 4> PlaceWindow(const std::array<float, 4>& placement);
  void ShowMessage(const std::string& title, const std::string& text, bool error);
  void ShowCaption();
  // The conditions and the window's settings into the settings file.
  void SaveSettingsFile();
  void ShowValidity();
  // The node masses of the calculation, shown in the node mass dialog
  // when they are added; false when the dialog was cancelled.
  bool ConfirmNodeMasses(const RespConditions& c);

  std::unique_ptr<RespDoc> doc_;
  platform::FormKit kit_;
  commands::Registry commands_;
  std::unique_ptr<RespConditionsPage> conditions_;
  std::unique_ptr<RespResultPage> results_;
  std::unique_ptr<RespOutputCommands> outputs_;
  std::unique_ptr<RespPicturePane> picture_;
};

}  // namespace vibration
