#pragma once
// The settings commands of the section window ("環境設定(&C)"): the
// calculation settings (unit system, coincident-point tolerance and the
// form of the results), the image settings of the picture (font size and
// dimension colour) and the CAD and DXF output settings (the layer and
// colour of the drawings and the CAD program of the list in the work
// folder).

#include <cstdint>

namespace section {

class Vesnor12;

class SettingsCommands {
 public:
  explicit SettingsCommands(Vesnor12& window) : w_(window) {}

  // "計算条件・単位設定(&T)": on OK the settings stored, the input boxes
  // converted to the unit system chosen, the outline and grid laid anew
  // when the tolerance changed, and the results discarded.
  void MnuClcConfig_Click();
  // The torsional moment and shear modulus boxes converted from the unit
  // system oldTanniSys to the model's, to full precision (switching back
  // gives the typed values again); nothing changes when the system is the
  // same.
  void SetTanni(std::int16_t oldTanniSys);
  // "イメージ表示設定(&I)": on OK the picture redrawn with the new settings.
  void MnuImgConfig_Click();
  // "CAD・DXF出力設定(&L)": on OK the layer kept for the run and the chosen
  // program written back into the list; the output commands follow.
  void MnuLayerConfig_Click();

 private:
  Vesnor12& w_;
};

}  // namespace section
