#pragma once
// The response window started as the frame program starts it, without a
// file, on the frame's sample (the program folder's) handed over into its
// work folder, a test's folder; and the conditions of a short run (0.4 s in
// 40 steps under a sine wave of 0.3 G across).

#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace resptest {

inline vibration::RespStartupInputs SampleInputs(const testsupport::TempFolder& dir) {
  vibration::RespStartupInputs in;
  in.Env.Paths.WorkDir = dir.Path().string();
  in.Env.Paths.AppDir = testsupport::ProgramDir();
  in.Env.Process.ProcessPrefix = "ZR12TEST_";
  std::filesystem::copy_file(testsupport::ProgramDir() + "/Sample/ZENK3DVIB_sample.TMP", dir.Path() / "ZENK3DVIB.TMP",
                             std::filesystem::copy_options::overwrite_existing);
  return in;
}

inline void ShortRun(vibration::QxResp12& w) {
  using namespace vibration;
  RespConditionsPage& c = w.Conditions();
  c.TxtClcTime[0]->setText("0.4");
  c.TxtClcStep->setText("40");
  c.TxtGD[1]->setText("0.3");
  c.OptGaiType[kWaveSine]->setChecked(true);
}

}  // namespace resptest
