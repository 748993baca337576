#pragma once
// The main window of the mode program, QxMode12: the tool strip along the
// top, TabMain with the conditions page and the result page on the left,
// the mode picture with its view strip on the right, and the menu bar. A
// composition of parts that own their controls and handlers:
//
//   ConditionPage    page 0 "解析条件設定"
//   ResultPage       page 1 "計算結果"
//   ModePicturePane  Pic1, the view strip, the animation and its film
//   ModeCommands     Calculate, critical damping, damping record, result
//                    file, outputs
//   Commands()       every command declared once (mode_command_table.cpp):
//                    the menus and buttons run them by identifier
//
// Every part builds its controls through the window's FormKit, so that
// Control("...") finds each by the design's name.

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"
#include "common/env/app_env.h"
#include "platform/qt/form_kit.h"
#include "vibration/ui/mode/condition_page.h"
#include "vibration/ui/mode/mode_commands.h"
#include "vibration/ui/mode/mode_picture_pane.h"
#include "vibration/ui/mode/result_page.h"

class QTabWidget;
class QPushButton;

namespace vibration::mode {

struct ModeStartupInputs {
  std::string CommandLine;  // a saved result (…ZM12) or another file read as the exchange file
  env::EnvInputs Env;
  float ScreenWidthTwips = 15360, ScreenHeightTwips = 11520;
};

class QxMode12 : public QMainWindow, public ModeHost {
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
  const commands::Registry& Commands() const { return registry_; }

  QWidget* Control(std::string_view name) const { return kit_.Control(name); }
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }

  // Start-up: the environment, the settings file, then a saved result of
  // the command line or the structure handed over; false when the program
  // cannot go on (the messages were shown).
  bool Form_Load(const ModeStartupInputs& inputs);
  // Reads a structure exchange file into the window; false when it holds no
  // structure (the message was shown for a damaged one).
  bool ReadExchangeFile(const std::string& path);
  // The close question while results are unsaved; true when the window may close.
  bool Form_QueryUnload();
  // Writes the settings file (the menu's end command).
  void SaveSettings();

  // ---- ModeHost ----------------------------------------------------------
  ModeDoc& Doc() override { return doc_; }
  QWidget* Window() override { return this; }
  void DspPicMode() override;
  void ShowResults() override;
  ModeConditions Conditions() override { return conditions_->Conditions(); }
  void SetConditions(const ModeConditions& c) override { conditions_->SetConditions(c); }
  void ShowCriticalDamping(const std::string& mass, const std::string& stiff) override {
    conditions_->ShowCriticalDamping(mass, stiff);
  }
  void SetDampingTexts(const std::string& mass, const std::string& stiff) override {
    conditions_->SetDampingTexts(mass, stiff);
  }
  void StopAnimation() override { picture_->StopAnimation(); }
  bool RunCommand(std::string_view id) override { return registry_.Execute(id); }

  QTabWidget* TabMain = nullptr;

  // "イメージ表示条件設定": the picture's settings in the dialog, taken back
  // when confirmed, and the picture drawn again.
  void MnuImgConfig_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The wheel turns the picture's view while the pointer is over it.
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The section-shape folders of ZairyoPath.dat (those that exist) and the
  // shapes of their library files, for the section outlines.
  void ReadSectionLibrary();
  void BuildCommands();
  void BuildMenus();
  void Layout();

  ModeDoc& doc_;
  platform::FormKit kit_;
  commands::Registry registry_;
  std::unique_ptr<ConditionPage> conditions_;
  std::unique_ptr<ResultPage> results_;
  std::unique_ptr<ModePicturePane> picture_;
  std::unique_ptr<ModeCommands> commands_;
};

}  // namespace vibration::mode
