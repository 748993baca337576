#pragma once
// The settings commands of the section window ("環境設定(&C)"): the image
// settings of the picture (font size and dimension colour) and the CAD and
// DXF output settings (the layer and colour of the drawings and the CAD
// program of the list in the work folder).

namespace section {

class Vesnor12;

class SettingsCommands {
 public:
  explicit SettingsCommands(Vesnor12& window) : w_(window) {}

  // "イメージ表示設定(&I)": on OK the picture redrawn with the new settings.
  void MnuImgConfig_Click();
  // "CAD・DXF出力設定(&L)": on OK the layer kept for the run and the chosen
  // program written back into the list; the output commands follow.
  void MnuLayerConfig_Click();

 private:
  Vesnor12& w_;
};

}  // namespace section
