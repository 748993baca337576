// Pictures of the response program's window for a look by eye.
//
//   resp_shots EXCHANGEFILE PREFIX
//     Starts QxResp12 on the exchange file as the frame program hands it
//     over and saves the window with the conditions page and each page of
//     its external-force tabs (PREFIX-TabMain0-TabPattern0.png to -2), then
//     calculates a short sine wave and saves the result page
//     (PREFIX-calculated.png), with the detail rows and the column maxima
//     coloured (PREFIX-calculated-detail.png).
//
// Messages the program shows are answered with their default button and
// printed.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/window_shots.h"
#include "common/env/app_env.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: resp_shots EXCHANGEFILE PREFIX\n");
    return 2;
  }
  QApplication app(argc, argv);
  platform::InstallQtBackends();
  platform::ScriptedMessageBoxes boxes;
  const std::string prefix = argv[2];
  vibration::RespStartupInputs inputs;
  const env::EnvSetupResult setup =
      vibration::InitVibEnv(vibration::VibProgram::Response, env::CurrentEnvInputs(), inputs.Env);
  if (!setup.Ok) {
    shots::PrintMessages(boxes);
    return 1;
  }
  inputs.FileArgument = argv[1];
  vibration::QxResp12 w;
  if (!w.Form_Load(inputs)) {
    shots::PrintMessages(boxes);
    return 1;
  }
  shots::PrintMessages(boxes);
  bool ok = shots::SavePage(w, *w.TabMain, 0, prefix);
  vibration::RespConditionsPage& c = w.Conditions();
  c.TabPattern->setCurrentIndex(0);
  c.TxtClcTime[0]->setText("0.5");
  c.TxtClcStep->setText("50");
  c.TxtGD[1]->setText("0.3");
  c.OptGaiType[vibration::kWaveSine]->setChecked(true);
  if (!w.BtnClc_Click()) {
    shots::PrintMessages(boxes);
    return 1;
  }
  shots::PrintMessages(boxes);
  ok = shots::Save(w, prefix + "-calculated.png") && ok;
  w.Results().ChkShousai->setChecked(true);
  w.Results().ChkDspMaxCol->setChecked(true);
  ok = shots::Save(w, prefix + "-calculated-detail.png") && ok;
  return ok ? 0 : 1;
}
