#pragma once
// The main window with its redraws counted: every part's call of Dsp_Pic
// goes through the window.

#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"

namespace frame {

class CountingWindow : public Zenk3D12 {
 public:
  using Zenk3D12::Zenk3D12;
  int redraws = 0;
  PassStatus Dsp_Pic() override {
    const PassStatus status = Zenk3D12::Dsp_Pic();
    ++redraws;
    return status;
  }
};

}  // namespace frame
