#include "beam/shell/window_settings.h"

namespace beam {

CalcSettings CalcSettingsOf(const BeamDoc& doc) {
  CalcSettings s;
  s.Divisions = doc.ClcSet.PrecisionFactor;
  s.UseShearArea = doc.Settings.ZaiSele.ShearArea == 1;
  s.InvertMoment = doc.Settings.ImgSet.ChkMomentFlg == 1;
  s.GV = doc.Patterns.Rec[doc.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(doc.Units);
  return s;
}

ResultTableSettings ResultSettingsOf(const BeamDoc& doc) {
  ResultTableSettings s;
  s.SigDigits = doc.ClcSet.SigDigits;
  s.Factors = UnitFactorsOf(doc.Units);
  s.AngleInRadians = doc.Units.Angle == 1;
  s.ShowFlags = doc.Settings.ImgSet.ChkFlag == 1;
  s.HighlightMaxima = doc.Settings.ImgSet.ChkMaxCellCol == 1;
  s.Captions = UnitCaptionsOf(doc.Units);
  return s;
}

}  // namespace beam
