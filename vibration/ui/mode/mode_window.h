#pragma once
// The main window of the mode program, QxMode12: the tool strip along the
// top, TabMain with the conditions page and the result page on the left,
// the mode picture with its view strip on the right, and the menu bar. A
// composition of parts that own their controls and handlers and reach the
// window through their own hosts:
//
//   ConditionPage       page 0 "解析条件設定"
//   ResultPage          page 1 "計算結果"
//   ModePicturePane     Pic1, the view strip, the animation and its film
//   ModeCommands        Calculate, critical damping, damping record,
//                       result file
//   ModeOutputCommands  CSV, HTML, the result text, the bitmap, the report
//   Commands()          every command declared once (mode_command_table.cpp):
//                       the menus and buttons run them by identifier, and
//                       take their states from the commands' rules
//
// Every part builds its controls through the window's FormKit, so that
// Control("...") finds each by the design's name.

#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"
#include "common/env/app_env.h"
#include "platform/qt/form_kit.h"
#include "vibration/mode_document/mode_doc.h"
#include "vibration/ui/mode/condition_page.h"
#include "vibration/ui/mode/mode_commands.h"
#include "vibration/ui/mode/mode_output_commands.h"
#include "vibration/ui/mode/mode_picture_pane.h"
#include "vibration/ui/mode/result_page.h"

class QTabWidget;
class QMenu;

namespace vibration::mode {

struct ModeStartupInputs {
  std::string CommandLine;  // a saved result (…ZM12); anything else is not read
  env::EnvInputs Env;
  float ScreenWidthTwips = 15360, ScreenHeightTwips = 11520;
};

class QxMode12 : public QMainWindow,
                 public ConditionPageHost,
                 public ResultPageHost,
                 public ModeCommandsHost,
                 public ModeOutputHost {
  Q_OBJECT

 public:
  static constexpr double kClientWidth = 15345;
  static constexpr double kClientHeight = 9700;

  explicit QxMode12(ModeDoc& doc, QWidget* parent = nullptr);
  ~QxMode12() override;

  ConditionPage& Conditions_() { return *conditions_; }
  ResultPage& Results() { return *results_; }
  ModePicturePane& Picture() { return *picture_; }
  ModeCommands& Cmds() { return *commands_; }
  ModeOutputCommands& Outputs() { return *outputs_; }
  const commands::Registry& Commands() const { return registry_; }
  ModeDoc& Doc() { return doc_; }

  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }

  // Start-up: the environment, the settings file, the section library,
  // then a saved result named on the command line, or the structure the
  // frame program left in the work folder, or, when it asks for one, the
  // open dialog for a saved result. False when the program cannot go on
  // (the messages were shown) or ends: no work folder, or the open dialog
  // of the frame program's request cancelled.
  bool Form_Load(const ModeStartupInputs& inputs);
  // Reads a structure exchange file into the window; what it held.
  enum class ExchangeRead { None, Structure, OpenCommand };
  ExchangeRead ReadExchangeFile(const std::string& path);
  // The close question while a result that is not saved is shown; true
  // when the window may close.
  bool Form_QueryUnload();
  // Writes the settings file (the menu's end command).
  void SaveSettings();

  // ---- the parts' hosts ---------------------------------------------------
  QWidget* Window() override { return this; }
  void DspPicMode() override;
  void ShowResults() override;
  ModeConditions Conditions() override { return conditions_->Conditions(); }
  void SetConditions(const ModeConditions& c, ConditionPage::UnknownAccuracy unknown) override {
    conditions_->SetConditions(c, unknown);
  }
  void ShowCriticalDamping(const std::string& mass, const std::string& stiff) override {
    conditions_->ShowCriticalDamping(mass, stiff);
  }
  std::array<std::string, 2> CriticalDampingShown() override {
    return {conditions_->LblCrDampMass->text().toStdString(), conditions_->LblCrDampStiff->text().toStdString()};
  }
  void SetDampingTexts(const std::string& mass, const std::string& stiff) override {
    conditions_->SetDampingTexts(mass, stiff);
  }
  void StopAnimation() override { picture_->StopAnimation(); }
  void FocusPicture() override;
  void ShowResultTab() override;
  void ShowCaption() override;
  void ConditionChanged() override;
  void DigitsChanged(int digits) override;
  QImage PictureImage() override;
  std::optional<report::ReportPicture> ReportPicture() override;

  bool RunCommand(std::string_view id) { return registry_.Execute(id); }

  QTabWidget* TabMain = nullptr;

  // "イメージ表示条件設定": the picture's settings in the dialog, taken back
  // when confirmed, and the picture drawn again.
  void MnuImgConfig_Click();
  // The view menu's check marks from what the picture shows.
  void ShowViewChecks();
  // A view switch of the menu changed: the picture and the marks follow.
  void ViewChanged();
  // The pointer over the window's own surface, y twips below its top: the
  // wheel no longer turns the picture, and near the top (over the tool
  // strip) a running swing ends.
  void Form_MouseMove(double yTwips);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The wheel turns the picture's view while the pointer is over it.
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The section-shape folders of ZairyoPath.dat (those that exist) and the
  // shapes of their library files, for the section outlines.
  void ReadSectionLibrary();
  void BuildMenus();
  void Layout();

  ModeDoc& doc_;
  platform::FormKit kit_;
  commands::Registry registry_;
  std::unique_ptr<ConditionPage> conditions_;
  std::unique_ptr<ResultPage> results_;
  std::unique_ptr<ModePicturePane> picture_;
  std::unique_ptr<ModeCommands> commands_;
  std::unique_ptr<ModeOutputCommands> outputs_;
};

}  // namespace vibration::mode
