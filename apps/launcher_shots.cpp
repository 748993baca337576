// Pictures of the launcher's window, splash and dialogs for a look by eye.
//
//   launcher_shots PREFIX fresh
//     The window as a fresh installation shows it at its first start, with
//     the CAD list the installation brings (PREFIX-window.png), and nothing
//     else: the tutorial's first picture.
//
//   launcher_shots PREFIX
//     Starts ZenkMenu12 from the program folder as a user would, but with a
//     work folder below a temporary folder of its own (so that nothing of
//     the user's own changes), whose CAD list holds two programs. Saves the
//     splash (PREFIX-splash.png), the update dialog that the first start
//     offers (-update.png), the window with and without its information
//     pane (-window.png, -window-noinfo.png), the CAD list's drop-down
//     (-cadlist.png) and the version dialog's two pages (-Version-SSTab10.png,
//     -Version-SSTab11.png). Last, each program button is clicked as a user
//     clicks it: a program of the program folder starts, and after a few
//     seconds the whole screen is saved (-started-Zenk3D12.png, ...); a
//     program that is not there is named in the launcher's message, which
//     is printed. The programs started take their work folder below the
//     same temporary folder. Then the launcher's state and CAD list are
//     made read-only and the space-frame button is clicked: the message
//     that names the files it could not save comes up (-readonly-1.png)
//     and nothing starts.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/window_shots.h"
#include "common/env/app_env.h"
#include "common/textfile/text_file.h"
#include "launcher/commands/program_start.h"
#include "launcher/ui/launcher_dialogs.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

int main(int argc, char** argv) {
  const bool fresh = argc == 3 && std::string(argv[2]) == "fresh";
  if (argc != 2 && !fresh) {
    std::fprintf(stderr, "usage: launcher_shots PREFIX [fresh]\n");
    return 2;
  }
  const std::string prefix = argv[1];
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  QTemporaryDir home;
  if (!home.isValid()) return 1;
  launcher::ZenkMenuInputs inputs;
  inputs.Env = env::CurrentEnvInputs();
  inputs.Env.FallbackBase = home.path().toStdString() + "/";
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();
  inputs.Today = launcher::Today();
  inputs.ShowSplash = false;
  const std::string work = home.path().toStdString() + "/VORMIND_Series/Zenk12";
  if (fresh) {
    // The first start: the update dialog it offers is cancelled.
    launcher::ZenkMenu window;
    {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue([](QDialog& d) { d.reject(); });
      if (!window.Form_Load(inputs)) return 1;
    }
    window.show();
    shots::PrintMessages(*boxes);
    return shots::Save(window, prefix + "-window.png") ? 0 : 1;
  }
  std::filesystem::create_directories(work);
  textfile::WriteTextFile(work + "/PLOTWAY.INI",
                          "1\r\n\"図面工房\",\"/usr/bin/zumenkobo\"\r\n\"設計図CAD\",\"/usr/bin/sekkeizu\"\r\n");

  bool ok = true;
  {
    launcher::SplashWindow splash;
    splash.Timer1.stop();
    splash.show();
    ok &= shots::Save(splash, prefix + "-splash.png");
    splash.close();
  }

  launcher::ZenkMenu window;
  {
    // The first start offers the update dialog: saved, then cancelled.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      d.setAttribute(Qt::WA_DontShowOnScreen, false);
      d.show();
      ok &= shots::Save(d, prefix + "-update.png");
      d.reject();
    });
    if (!window.Form_Load(inputs)) return 1;
  }
  window.show();
  shots::PrintMessages(*boxes);
  ok &= shots::Save(window, prefix + "-window.png");
  window.ChkInfo->setChecked(false);
  ok &= shots::Save(window, prefix + "-window-noinfo.png");
  window.ChkInfo->setChecked(true);
  window.ComboCAD->showPopup();
  ok &= shots::Save(*window.ComboCAD->view()->window(), prefix + "-cadlist.png");
  window.ComboCAD->hidePopup();

  {
    launcher::UpdateSettings settings = window.Update();
    settings.AutoUpdate = 1;
    settings.IntervalIndex = 3;
    launcher::VersionDialog dialog(settings, work + "/UPDATE.INI", inputs.Today, inputs.Links, &window);
    dialog.show();
    for (int page = 0; page < 2; ++page) ok &= shots::SavePage(dialog, *dialog.SSTab1, page, prefix + "-Version");
    dialog.close();
  }
  shots::PrintMessages(*boxes);

  // The started programs find the same per-user folder.
  ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
  window.ChkEnd->setChecked(false);
  for (const launcher::ProgramButton& b : launcher::ProgramButtons()) {
    const std::size_t shown = boxes->Shown().size();
    window.PicCmd[static_cast<std::size_t>(b.PicIndex)]->click();
    if (boxes->Shown().size() > shown) {
      shots::PrintMessages(*boxes);
      continue;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 8000) QApplication::processEvents(QEventLoop::AllEvents, 100);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const std::string path = prefix + "-started-" + b.Program + ".png";
    if (screen.save(QString::fromStdString(path))) {
      std::printf("%s\n", path.c_str());
    } else {
      ok = false;
    }
  }
  // A work folder whose files cannot be written: the command's message
  // names them with their folder, and nothing starts (-readonly-1.png).
  {
    const std::filesystem::perms readOnly = std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    for (const char* file : {"/ZENK.MNU", "/PLOTWAY.INI"}) std::filesystem::permissions(work + file, readOnly);
    boxes.reset();
    shots::ModalShots modal("");
    modal.Run(prefix + "-readonly", [&] { window.PicCmd[2]->click(); });
    for (const char* file : {"/ZENK.MNU", "/PLOTWAY.INI"}) {
      std::filesystem::permissions(work + file, readOnly | std::filesystem::perms::owner_write);
    }
  }
  window.close();
  return ok ? 0 : 1;
}
