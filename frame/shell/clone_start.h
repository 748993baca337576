#pragma once
// The frame program's clone command: the suite's clone start
// (common/startup/clone_start.h) on the frame document's folders and the
// build's names.

#include <string>

#include "common/startup/clone_start.h"

namespace frame {

struct FrameSession;

using startup::CloneFileName;
using startup::CloneInputs;
using startup::CloneLaunchFailedMessage;
using startup::ClonePrepared;
using startup::kMaxCloneCounter;
using startup::PrepareCloneStart;
using startup::WriteDataFileFn;

CloneInputs CloneInputsOf(const FrameSession& session);

// DataFileName cut before its first "(ｸﾛｰﾝ", then before its first ".ZS12"
// (plane build ".ZP12").
std::string CloneBaseName(const std::string& dataFileName, bool planeBuild);

}  // namespace frame
