/*
 * Gathers the settings of a calculation and of its result table from the model and the session.
 * Both take digits and unit factors from the same places, so a table matches its calculation as
 * long as neither source changes between the two calls.
 */
#include "beam/shell/window_settings.h"

namespace beam {

CalcSettings CalcSettingsOf(const BeamModel& model, const BeamSession& session) {
  CalcSettings s;
  s.Divisions = session.ClcSet.PrecisionFactor;
  s.UseShearArea = session.Settings.ZaiSele.ShearArea == 1;
  s.InvertMoment = session.Settings.ImgSet.ChkMomentFlg == 1;
  // Current is used as an index without a check, so it must name an existing pattern.
  s.GV = model.Patterns.Rec[model.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(model.Units);
  s.SigDigits = session.ClcSet.SigDigits;
  return s;
}

ResultTableSettings ResultSettingsOf(const BeamModel& model, const BeamSession& session) {
  ResultTableSettings s;
  s.SigDigits = session.ClcSet.SigDigits;
  s.Factors = UnitFactorsOf(model.Units);
  s.AngleInRadians = model.Units.Angle == 1;
  s.ShowFlags = session.Settings.ImgSet.ChkFlag == 1;
  s.HighlightMaxima = session.Settings.ImgSet.ChkMaxCellCol == 1;
  s.Captions = UnitCaptionsOf(model.Units);
  return s;
}

}  // namespace beam
