#pragma once
// The window as the input pages see it, for tests that build the input
// pages alone: every call is written to one log.

#include <functional>
#include <string>
#include <vector>

#include "frame/drawing/model_view_pass.h"
#include "frame/ui/input/input_host.h"

namespace frame {

using Calls = std::vector<std::string>;

// The log every recorder writes.
class RecordingHost : public InputHost {
 public:
  Calls calls;
  // The option counts of ClearPictureModes, apart from the calls.
  std::vector<int> clearedPictureModes;
  // Runs at every recorded call, to look at the state the call sees.
  std::function<void(const std::string&)> onCall;

  void Note(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
  void Note(const std::string& name, int arg) { Note(name + " " + std::to_string(arg)); }

  PassStatus Dsp_Pic() override {
    Note("Dsp_Pic");
    return PassStatus::Drawn;
  }
  void Dsp_Grid_All() override { Note("Dsp_Grid_All"); }
  void DspResultGrid() override { Note("DspResultGrid"); }
  void ClearPictureModes(int optionCount) override { clearedPictureModes.push_back(optionCount); }
  void ShowMainPage(int page) override { Note("ShowMainPage", page); }
  void ShowInputPage(int page) override { Note("ShowInputPage", page); }
  void EnableResultsPage(bool enabled) override { Note("EnableResultsPage", enabled ? 1 : 0); }
  void FocusPicture() override { Note("FocusPicture"); }
};

}  // namespace frame
