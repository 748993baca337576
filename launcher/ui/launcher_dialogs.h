#pragma once
// The launcher's small windows: the splash shown at start (the design's
// ZenkSplash), the version dialog with the update reminder's settings and
// the support links (Version), and the update dialog (update), which says
// how the suite is updated on this system, through its packages, and
// starts nothing.

#include <QDialog>
#include <QTimer>
#include <optional>
#include <string>

#include "launcher/state/launcher_state.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace launcher {

struct LauncherLinks;

class SplashWindow : public QDialog {  // the design's form ZenkSplash
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  QLabel* Pic3DD = nullptr;
  QTimer Timer1;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::FormKit kit_;
};

// Shows the splash modally until a click, a character key or three seconds.
void ShowSplash(QWidget* parent);

// The version line and the version text of the support mail.
std::string VersionLine();
std::string VersionText();
// The support mail's link: a new message whose subject begins with ZENK and
// the version.
std::string SupportMailLink(const std::string& address);

class UpdateDialog : public QDialog {  // the design's form update
  Q_OBJECT

 public:
  // settings: the reminder as it stands; OK writes it with today as the
  // last check into updateFile.
  UpdateDialog(const UpdateSettings& settings, std::string updateFile, const Date& today, QWidget* parent = nullptr);

  void BtnUpDate_Click();
  void BtnCancel_Click();

  // The settings written by OK; none after Cancel.
  std::optional<UpdateSettings> Result;

  QPushButton* BtnUpDate = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  UpdateSettings settings_;
  std::string updateFile_;
  Date today_;
  platform::FormKit kit_;
};

// The settings after the dialog: as written by OK, else as given.
UpdateSettings ShowUpdateDialog(const UpdateSettings& settings, const std::string& updateFile, const Date& today,
                                QWidget* parent);

class VersionDialog : public QDialog {  // the design's form Version
  Q_OBJECT

 public:
  VersionDialog(const UpdateSettings& settings, std::string updateFile, const Date& today, const LauncherLinks& links,
                QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnUpDate_Click();
  void LblMailto_Click();
  void LblURL_Click(int Index);

  // The settings as the dialog leaves them (OK writes them).
  UpdateSettings Settings;

  QTabWidget* SSTab1 = nullptr;
  QLabel* LblVersion = nullptr;
  QCheckBox* ChkAutoUpdate = nullptr;
  QComboBox* ComboDate = nullptr;
  QPushButton* BtnUpDate = nullptr;
  QPushButton* BtnOK = nullptr;
  QLabel* LblURL[2] = {nullptr, nullptr};
  QLabel* LblMailto = nullptr;

 private:
  void TakeControls();

  std::string updateFile_;
  Date today_;
  std::string mail_;
  std::string urls_[2];
  platform::FormKit kit_;
};

UpdateSettings ShowVersionDialog(const UpdateSettings& settings, const std::string& updateFile, const Date& today,
                                 const LauncherLinks& links, QWidget* parent);

}  // namespace launcher
