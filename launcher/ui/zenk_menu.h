#pragma once
// The launcher's main window "VORMINDゼンク12" (the design's form ZenkMenu):
// the program buttons, the CAD program choice, the two check boxes and the
// information pane with the local page. Form_Load settles the work folder,
// the CAD list and the state before the window first shows; each command
// saves the state, then starts its program.

#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"
#include "common/env/app_env.h"
#include "common/env/program_paths.h"
#include "launcher/startup/launcher_cad_list.h"
#include "launcher/state/launcher_state.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace launcher {

// The installation's addresses: the web information page (offered only
// over HTTPS, opened in the user's own browser), the support pages and
// mail. Empty: not offered.
struct LauncherLinks {
  std::string InfoPage;
  std::string CompanyPage;
  std::string ProductPage;
  std::string SupportMail;
};
LauncherLinks InstalledLinks();

// What start-up asks of the machine, gathered so that tests give their own.
struct ZenkMenuInputs {
  LauncherLinks Links = InstalledLinks();
  env::EnvInputs Env;
  int ScreenWidthTwips = 0;
  int ScreenHeightTwips = 0;
  Date Today{};
  bool ShowSplash = true;
  // The pauses after a picture button's command, in milliseconds: the
  // button comes back after the first, the close-after-start follows the
  // second.
  int PauseMs = 500;
};

class ZenkMenu : public QWidget {  // the design's form ZenkMenu
  Q_OBJECT

 public:
  explicit ZenkMenu(QWidget* parent = nullptr);

  // False when the launcher is to end (after the messages were shown).
  bool Form_Load(const ZenkMenuInputs& inputs);

  void PicCmd_Click(int Index);
  // The picture buttons' highlight follows the mouse on every fifth move
  // over them; a press highlights the pressed one, a move over the window's
  // background takes every highlight away.
  void PicCmd_MouseDown(int Index);
  void PicCmd_MouseMove(int Index);
  void Form_MouseMove();
  bool Highlighted(int Index) const;
  void ComboCAD_Click();
  void BtnCadBrowse_Click();
  void ChkInfo_Click();
  void BtnWebInfo_Click();
  // A link of the local page: only an HTTPS page leaves the launcher, for
  // the user's own browser.
  void WebBrowser1_LinkClick(const std::string& address);
  void BtnTutori_Click();
  void BtnVersion_Click();
  // Writes the state when the window closes.
  void Form_Unload();

  // The state as the window shows it now.
  LauncherState CurrentState() const;

  const env::ProgramPaths& Paths() const { return paths_; }
  const LauncherCadList& CadList() const { return cad_; }
  const UpdateSettings& Update() const { return update_; }
  bool WebSuppressed() const { return webSuppressed_; }
  platform::FormKit& Kit() { return kit_; }
  // A control by its name; nullptr for a name the window has no control of.
  QWidget* FindControl(std::string_view name) const { return kit_.FindControl(name); }
  // Every command of the window, declared once (launcher_command_table.cpp):
  // the buttons run them by identifier.
  const commands::Registry& Commands() const { return commands_; }

  std::array<QPushButton*, 10> PicCmd{};
  QLabel* Img3DD2 = nullptr;
  QComboBox* ComboCAD = nullptr;
  QPushButton* BtnCadBrowse = nullptr;
  QCheckBox* ChkEnd = nullptr;
  QCheckBox* ChkInfo = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;
  QPushButton* BtnWebInfo = nullptr;

  // Set when a command asked the launcher to end (close after start).
  bool Ended() const { return ended_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillComboCAD();
  void SetHighlight(int Index, bool on);
  void LayOutInfoPane();
  // False when the state or the CAD choice could not be saved (the message
  // was shown).
  bool SaveState();
  void CloseAfterStart();
  void ShowUpdateDialog();

  platform::FormKit kit_;
  commands::Registry commands_;
  env::ProgramPaths paths_;
  env::ProcessIdentity identity_;
  LauncherCadList cad_;
  UpdateSettings update_;
  LauncherLinks links_;
  Date today_{};
  int pauseMs_ = 500;
  int comboChoice_ = 0;  // the entry chosen before the current change
  std::int16_t moveCount_ = 0;  // mouse moves over the picture buttons since the last highlight
  bool webSuppressed_ = false;
  bool ended_ = false;
  bool loaded_ = false;
  std::string designedCaption_;
};

}  // namespace launcher
