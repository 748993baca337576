/*
 * Turns the unit codes of a model into factors and captions, and rescales the model's held values
 * when the force or length code changes. Factors and captions come only from codes that pass the
 * list check, which compares the codes with a copy whose outliers are replaced by defaults. The
 * rescaling builds one converter from the old and new codes and passes it over materials, nodes,
 * loads and moving conditions, each value with its exponents of force and length. It changes the
 * model in place and does not check the codes itself.
 */
#include "beam/document/beam_units.h"

#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/engineering/unit_texts.h"

namespace beam {
namespace {

// The exponents of force and length in a quantity.
struct Dimension {
  int force;
  int length;
};
constexpr Dimension kForce{1, 0};
constexpr Dimension kMoment{1, 1};
constexpr Dimension kLength{0, 1};
constexpr Dimension kPerLength{1, -1};
constexpr Dimension kStress{1, -2};

// A negative exponent divides and 0 gives 1, so a quantity without force or length in it is left
// alone by that factor.
double Power(double base, int exponent) {
  double r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  for (int i = 0; i > exponent; --i) r /= base;
  return r;
}

// Multiplies held values first into kgf and mm (by kgf and mm per held
// unit) and then into the new units, as two steps.
class Converter {
 public:
  Converter(const BeamUnitCodes& from, const BeamUnitCodes& to)
      : fromForce_(1 / engineering::ForceFactor(from.Force)),
        fromLength_(1 / engineering::LengthFactor(from.Length)),
        toForce_(engineering::ForceFactor(to.Force)),
        toLength_(engineering::LengthFactor(to.Length)) {}

  // For a stress of 205000 N/mm2 going to kgf/cm2, the first step divides by 9.80665 to about
  // 20904 kgf/mm2; the second multiplies by 0.1 to the power -2, that is 100, to about 2090400.
  void operator()(double& v, Dimension d) const {
    v *= Power(fromForce_, d.force) * Power(fromLength_, d.length);
    v *= Power(toForce_, d.force) * Power(toLength_, d.length);
  }

 private:
  double fromForce_, fromLength_, toForce_, toLength_;
};

void ConvertLoads(BeamLoadSet& loads, int nodeCount, const Converter& convert) {
  for (int n = 1; n <= nodeCount; ++n) {
    convert(loads.P[n], kForce);
    convert(loads.M[n], kMoment);
  }
  for (int t = 1; t <= loads.TrapCount; ++t) {
    BeamTrapLoad& row = loads.Trap[t];
    convert(row.StartValue, kPerLength);
    convert(row.EndValue, kPerLength);
    // These take the same arithmetic as the node X values, so an X equal to its node's before the
    // conversion is still equal after it.
    convert(row.StartX, kLength);
    convert(row.EndX, kLength);
  }
}

}  // namespace

BeamUnitCodes UnitCodesInTheirLists(const BeamUnitCodes& c) {
  const BeamUnitCodes defaults;
  // Each code is judged alone: one outside its list falls back without touching the others.
  const auto within = [](std::int16_t code, int last, std::int16_t fallback) {
    return code >= 0 && code <= last ? code : fallback;
  };
  BeamUnitCodes r = c;
  r.Deflection = within(c.Deflection, 1, defaults.Deflection);
  r.Angle = within(c.Angle, 1, defaults.Angle);
  r.Force = within(c.Force, 3, defaults.Force);
  r.Length = within(c.Length, 2, defaults.Length);
  r.Pascal = within(c.Pascal, 1, defaults.Pascal);
  return r;
}

// The defaults are in their lists: the codes are valid when none of them
// is replaced.
bool ValidUnitCodes(const BeamUnitCodes& c) { return UnitCodesInTheirLists(c) == c; }

BeamUnitFactors UnitFactorsOf(const BeamUnitCodes& codes) {
  if (!ValidUnitCodes(codes)) throw std::out_of_range("beam unit codes outside their lists");
  BeamUnitFactors f;
  f.Force = engineering::ForceFactor(codes.Force);
  f.Length = engineering::LengthFactor(codes.Length);
  // With lengths in m, Length is 0.001, so this gives 1000 for mm and, after the division below,
  // 100 for cm.
  f.Deflection = 1 / f.Length;
  if (codes.Deflection == 1) f.Deflection /= 10;
  return f;
}

BeamUnitCaptions UnitCaptionsOf(const BeamUnitCodes& codes) {
  if (!ValidUnitCodes(codes)) throw std::invalid_argument("beam unit codes outside their lists");
  const engineering::ForceLengthCaptions c = engineering::MakeForceLengthCaptions(codes.Force, codes.Length);
  BeamUnitCaptions u;
  u.Modulus = c.PerArea;
  // The Pa display changes the stress caption alone; the modulus keeps its force per area form.
  u.Stress = codes.Pascal == 1 ? engineering::PascalForm(c.PerArea) : c.PerArea;
  u.Moment = c.Moment;
  u.Force = c.Force;
  u.Angle = codes.Angle == 0 ? "(deg)" : "(rad)";
  u.Deflection = codes.Deflection == 0 ? "(mm)" : "(cm)";
  u.Length = c.Length;
  u.PerLength = c.PerLength;
  return u;
}

std::string MassCaption(MassUnit unit) { return unit == MassUnit::Kg ? "(kg)" : "(N)"; }

SectionCaptions SectionCaptionsOf(int sectionUnit) {
  switch (sectionUnit) {
    case 1: return {"(cm2)", "(cm4)", "(cm3)", "(cm)"};
    case 2: return {"(m2)", "(m4)", "(m3)", "(m)"};
    default: return {};
  }
}

void ConvertUnits(BeamModel& model, const BeamUnitCodes& from, const BeamUnitCodes& to) {
  // The deflection, angle and Pa codes affect only what is shown, so a change in them leaves the
  // held values as they are.
  if (from.Force == to.Force && from.Length == to.Length) return;
  const Converter convert(from, to);
  // Materials have no count, so all the slots are converted.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    BeamMaterial& mat = model.Materials.Rec[m];
    convert(mat.E, kStress);
    convert(mat.BendingStrength, kStress);
    convert(mat.ShearStrength, kStress);
    for (double& s : mat.GradeStrengths) convert(s, kStress);
  }
  const int nodes = model.Nodes.Count;
  for (int n = 1; n <= nodes; ++n) {
    BeamNode& node = model.Nodes.Rec[n];
    convert(node.X, kLength);
    convert(node.SpringK, kPerLength);
    convert(node.LegacyNodeLoad, kPerLength);
    convert(node.LegacySpanLoad, kPerLength);
  }
  // The working copy is separate from the pattern table and must change with it, or storing it
  // back would mix units.
  ConvertLoads(model.LoadWork, nodes, convert);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) ConvertLoads(model.Patterns.Rec[p].Loads, nodes, convert);
  MoveNodeTable& move = model.MoveNodes;
  for (int c = 1; c <= move.Count; ++c) {
    MoveNode& cond = move.Rec[c];
    convert(cond.Distance, kLength);
    convert(cond.SpringK, kPerLength);
    convert(cond.P, kForce);
    convert(cond.M, kMoment);
  }
  for (int b = 1; b <= kBasePoints; ++b) {
    convert(move.BaseX[b], kLength);
    double step = basic::Val(move.StepText[b]);
    // The step is held as text: one that is zero or negative, or a change of force alone, keeps
    // its wording. From mm to m, "500" becomes the text of 0.5.
    if (step > 0 && from.Length != to.Length) {
      convert(step, kLength);
      move.StepText[b] = basic::CStr(step);
    }
  }
}

}  // namespace beam
