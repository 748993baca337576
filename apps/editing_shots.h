#pragma once
// Screenshots of the picture edited with real mouse events, before and
// after each step, with the model's counts after each.

#include <string>

namespace frame {
class Zenk3D12;
}

// Runs the steps on the window (shown, with a model loaded); false when a
// step left the model other than it should or a picture was not written.
bool RunEditingShots(frame::Zenk3D12& window, const std::string& prefix);
