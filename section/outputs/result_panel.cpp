#include "section/outputs/result_panel.h"

#include <cmath>

#include "common/basic/format_pattern.h"
#include "common/engineering/section_units.h"
#include "common/format/number_format.h"

namespace section {

std::array<ResultRow, kResultRows> DisplayedResultRows(const SectionModel& model) {
  const SectionResult& r = model.Result;
  auto rows = ResultRows(r, model.FileSettings.DanTanni, model.FileSettings.GentenMode);
  if (r.Valid && model.ClcMethod == 0) {
    const ForceUnits units = ForceUnitsOf(model.FileSettings.TanniSys);
    rows[12].unit += " (τ=" + basic::Format(r.TauZx, "0.0#####") + ")";
    rows[13] = {r.TauMax, "(" + units.stress + ")", true};
    rows[14] = {r.NejiriKaku, "(ﾟ)", true};
    rows[15] = {r.NejiriR, "(mm)", true};
  }
  return rows;
}

std::string ResultValueText(const SectionModel& model, double value) {
  return format::FormatSigDigits(value, model.CalcSettings.YukoKeta, model.FileSettings.ExpDsp ? 1 : 0);
}

ResultPanel ResultPanelOf(const SectionModel& model) {
  const SectionResult& r = model.Result;
  ResultPanel p;
  p.headings = DefaultResultHeadings();
  const auto rows = DisplayedResultRows(model);
  for (std::size_t k = 0; k < rows.size() && k < static_cast<std::size_t>(kPanelRows); ++k) {
    p.visible[k] = rows[k].shown;
    if (rows[k].shown) p.values[k] = ResultValueText(model, rows[k].value);
  }
  if (r.Valid) p.headings[14] = "ねじり角（L=" + basic::Format(std::floor(r.LenL), "0") + ")";
  const auto units = engineering::SectionUnitsOf(model.FileSettings.DanTanni);
  if (units) {
    p.unitS = units->Labels[0];
    p.unitI = units->Labels[1];
    p.unitZ = units->Labels[2];
    p.unitL = units->Labels[3];
    p.unitR = units->Labels[3];
  }
  const ForceUnits force = ForceUnitsOf(model.FileSettings.TanniSys);
  p.unitTau = "(" + force.stress + ")";
  p.unitYoung = "(" + force.stress + ")";
  p.unitTorque = "(" + force.moment + ")";
  p.principal = r.Valid && r.ivB > 0 && units.has_value();
  if (p.principal) {
    const double l = units->Scale[3];
    p.iu = ResultValueText(model, r.iuB * l);
    p.iv = ResultValueText(model, r.ivB * l);
    p.angle = PrincipalAngleText(r.PrincipalAng);
  }
  p.material = model.FileSettings.MaterialName;
  p.young = model.FileSettings.YoungText;
  p.torque = model.FileSettings.TrqText;
  p.length = model.FileSettings.LenText;
  p.fromCorner = model.FileSettings.GentenMode;
  return p;
}

OutputHeader OutputHeaderOf(const SectionModel& model, const SectionSettings& settings, const std::string& dataName) {
  OutputHeader h;
  h.title = model.FileSettings.DataTitle;
  h.comment = model.FileSettings.DataComment;
  h.fileName = dataName;
  h.withFileName = settings.PreView.ChkFile == 1;
  h.withDate = settings.PreView.Chkdate == 1;
  h.delimiter1 = settings.PreView.TxtDeli[0];
  h.delimiter2 = settings.PreView.TxtDeli[1];
  h.delimiter3 = settings.PreView.TxtDeli[2];
  return h;
}

}  // namespace section
