#pragma once
// The settings commands of the section window ("環境設定(&C)"): the
// calculation settings (unit system, coincident-point tolerance and the
// form of the results), the image settings of the picture (font size and
// dimension colour) and the CAD and DXF output settings (the layer and
// colour of the drawings and the CAD program of the list in the work
// folder).

#include <cstdint>

#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"

class QWidget;

namespace section {

// What the settings commands ask of the window.
class SettingsCommandsHost {
 public:
  // The calculation's boxes converted from the unit system before.
  virtual void SetTanni(std::int16_t oldTanniSys) = 0;
  // The coincident-point tolerance changed.
  virtual void ToleranceChanged() = 0;
  virtual void DspClcResult() = 0;
  virtual PicturePage Page() = 0;
  virtual void ShowPage(PicturePage page) = 0;
  virtual void ReDraw() = 0;
  // The output commands follow the results and the CAD program chosen.
  virtual void SetPrintBtn() = 0;

 protected:
  ~SettingsCommandsHost() = default;
};

class SettingsCommands {
 public:
  SettingsCommands(QWidget* window, SectionDoc& doc, SettingsCommandsHost& host)
      : window_(window), doc_(doc), host_(host) {}

  // "計算条件・単位設定(&T)": on OK the settings stored, the input boxes
  // converted to the unit system chosen, the outline and grid laid anew
  // when the tolerance changed, and the results discarded.
  void MnuClcConfig_Click();
  // "イメージ表示設定(&I)": on OK the picture redrawn with the new settings.
  void MnuImgConfig_Click();
  // "CAD・DXF出力設定(&L)": on OK the layer kept for the run and the chosen
  // program written back into the list; the output commands follow.
  void MnuLayerConfig_Click();

 private:
  QWidget* window_;  // the parent of the dialogs
  SectionDoc& doc_;
  SettingsCommandsHost& host_;
};

}  // namespace section
