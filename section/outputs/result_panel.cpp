/*
 * Turns the model's last result into the texts, unit captions and flags of the result frames. The
 * table of displayed rows comes first, with the torsion values laid over it after a finite-element
 * run, and the row texts and the panel are then formed from it. Nothing is kept between calls, so
 * each function reads the model afresh. Without a valid result the units and the typed inputs are
 * still filled in.
 */
#include "section/outputs/result_panel.h"

#include <cmath>

#include "common/basic/format_pattern.h"
#include "common/engineering/section_units.h"
#include "common/format/number_format.h"

namespace section {

namespace {

// The torsion values of the frame "ねじり関係" keep six digits whatever the
// settings say.
constexpr std::int16_t kTorsionDigits = 6;

bool TorsionShown(const SectionModel& model) { return model.Result.Valid && model.ClcMethod == 0; }

}  // namespace

std::array<ResultRow, kResultRows> DisplayedResultRows(const SectionModel& model) {
  const SectionResult& r = model.Result;
  // Rows 13 to 15 stay as ResultRows gives them unless TorsionShown holds. They are then replaced
  // whole, shown flag included, and ResultRowText relies on the same three indices for its six
  // digits.
  auto rows = ResultRows(r, model.FileSettings.DanTanni, model.FileSettings.GentenMode);
  if (TorsionShown(model)) {
    const ForceUnits units = ForceUnitsOf(model.FileSettings.TanniSys);
    rows[13] = {r.TauMax, "(" + units.stress + ")", true};
    rows[14] = {r.NejiriKaku, "(ﾟ)", true};
    rows[15] = {r.NejiriR, "(mm)", true};
  }
  return rows;
}

std::string ResultValueText(const SectionModel& model, double value) {
  return format::FormatSigDigits(value, model.CalcSettings.YukoKeta, model.FileSettings.ExpDsp ? 1 : 0);
}

std::string ResultRowText(const SectionModel& model, int k) {
  const auto rows = DisplayedResultRows(model);
  // The range test must come first, because k is cast to an unsigned index for the array.
  if (k < 0 || k >= kResultRows || !rows[static_cast<std::size_t>(k)].shown) return {};
  const double value = rows[static_cast<std::size_t>(k)].value;
  if (k >= 13 && k <= 15) return format::FormatSigDigits(value, kTorsionDigits, 0);
  return ResultValueText(model, value);
}

std::string ZxTauText(const SectionModel& model) {
  if (!TorsionShown(model)) return {};
  // One decimal is always written and up to five more where needed: 0.5 gives (τ=0.5), 0.111635
  // gives (τ=0.111635).
  return "(τ=" + basic::Format(model.Result.TauZx, "0.0#####") + ")";
}

std::string TwistHeading(const SectionModel& model) {
  if (!model.Result.Valid) return DefaultResultHeadings()[14];
  // The length is cut, not rounded: 1999.7 gives ねじり角(L=1999).
  return "ねじり角(L=" + basic::Format(std::floor(model.Result.LenL), "0") + ")";
}

ResultPanel ResultPanelOf(const SectionModel& model) {
  const SectionResult& r = model.Result;
  ResultPanel p;
  p.headings = DefaultResultHeadings();
  const auto rows = DisplayedResultRows(model);
  for (std::size_t k = 0; k < rows.size() && k < static_cast<std::size_t>(kPanelRows); ++k) {
    p.visible[k] = rows[k].shown;
    p.values[k] = ResultRowText(model, static_cast<int>(k));
  }
  if (r.Valid) p.headings[14] = TwistHeading(model);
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
  // The has_value test also guards the use of units->Scale below, so it must stay part of this
  // condition.
  p.principal = r.Valid && r.ivB > 0 && units.has_value();
  if (p.principal) {
    // The radii are lengths, so they are scaled by entry 3, the one whose label went into unitL
    // and unitR.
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
  if (r.Valid && model.ClcMethod == 0) p.torsionNote = r.TorsionNote;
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
