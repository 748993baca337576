#pragma once
// What the parts of the mode window ask of the window: the one document,
// the redraw of the picture and of the mode list, the conditions as typed,
// the commands run by identifier, and the stop of the animation.

#include <string>
#include <string_view>

#include "vibration/ui/mode/mode_doc.h"

class QWidget;

namespace vibration::mode {

// The calculation conditions as the page holds them.
struct ModeConditions {
  std::string AccuracyName;
  int Divisions = 2;
  int SignificantDigits = 4;
  int ModeCount = 3;
  bool AddMasses = false;
  std::string DampMass = "0", DampStiff = "0";
  std::string DampMassRate = "0", DampStiffRate = "0";
};

class ModeHost {
 public:
  virtual ModeDoc& Doc() = 0;
  virtual QWidget* Window() = 0;
  // The picture drawn again from the document (nothing while drawing is held).
  virtual void DspPicMode() = 0;
  // The mode list, the result page's state and the result commands from the document.
  virtual void ShowResults() = 0;
  virtual ModeConditions Conditions() = 0;
  // The boxes of the conditions set from a saved result.
  virtual void SetConditions(const ModeConditions& c) = 0;
  virtual void ShowCriticalDamping(const std::string& mass, const std::string& stiff) = 0;
  virtual void SetDampingTexts(const std::string& mass, const std::string& stiff) = 0;
  virtual void StopAnimation() = 0;
  virtual bool RunCommand(std::string_view id) = 0;

 protected:
  ~ModeHost() = default;
};

}  // namespace vibration::mode
