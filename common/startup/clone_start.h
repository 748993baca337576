#pragma once
// The clone command of every program: hands a copy of the current model to a
// second instance of the program. The model is written as a clone file
// base + "(ｸﾛｰﾝ" + n + ").ct$" into the data folder (the work folder for a
// model never saved), a counter file in the work folder marks n as taken for
// that base, and the second instance is started with the clone file's path
// as its only argument; it reads the file, deletes it and keeps the model
// unsaved under base + "(ｸﾛｰﾝ" + n + ")" with the program's data extension.
//
// PrepareCloneStart does the file steps and stops at the first failure. The
// main window then writes the last-run settings, lets pending events run and
// starts Launch with platform::StartProcess (no shell is involved).

#include <functional>
#include <string>

#include "platform/core/message_box.h"
#include "platform/core/process_start.h"

namespace startup {

constexpr int kMaxCloneCounter = 1000;

struct CloneInputs {
  std::string DataDir;
  std::string DataFileName;
  std::string WorkDir;
  std::string AppDir;
  std::string TempPrefix;      // per program, e.g. "ZENK3DTMP_"
  std::string ExecutableName;  // "Zenk3D12", "Bolk12"
  std::string DataExtension;   // of the current layout: "ZS12", "ZB12"
};

// DataFileName cut before its first "(ｸﾛｰﾝ" (a clone of a clone counts on
// the same base), then before its first "." + dataExtension (".ZS12").
std::string CloneBaseName(const std::string& dataFileName, const std::string& dataExtension);

// base + "(ｸﾛｰﾝ" + n + ").ct$"
std::string CloneFileName(const std::string& base, int n);

// Writes the model into the clone file (folder, name); throws on failure.
using WriteDataFileFn = std::function<void(const std::string& folder, const std::string& name)>;

struct ClonePrepared {
  bool Ok = false;
  int Counter = 0;
  std::string CounterFilePath;  // WorkDir + "/" + TempPrefix + clone file name
  std::string CloneDataPath;    // in the data folder, or the work folder for a model never saved
  platform::ProcessStartRequest Launch;  // the program and its one argument, the clone file
  platform::MsgShown Failure;  // what to show when Ok is false
};

// Takes the first n (1 to 1000) for which neither the counter file nor the
// clone file exists, so that no file is ever overwritten or deleted; writes
// the counter file (one line, the quoted text "クローンカウンタ用ダミーファイル")
// and then the clone file.
ClonePrepared PrepareCloneStart(const CloneInputs& in, const WriteDataFileFn& writeDataFile);

// Shown by the main window when the second instance cannot be started.
platform::MsgShown CloneLaunchFailedMessage(const std::string& program, const std::string& detail);

}  // namespace startup
