#pragma once
// Moving the model to other units. Every value that depends on the force or
// length unit is held in the units the model's own unit codes name
// (Model.Units); a change converts all of them through the base units kgf
// and mm, on a copy that replaces the model only when every value converted,
// so a value that cannot be held in the new units leaves the model as it
// was. Forced displacements, held as texts, follow the displacement and
// rotation display units (mm or cm, degrees or radians) instead.
//
// Held in fixed units and left as they are: node masses (kg, or N by their
// own switch, whatever the force unit), densities, added masses, Poisson
// ratios, section properties, member angles, the patterns' accelerations,
// the grade files' values, and results already computed (each keeps the
// units it was computed in).

#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/unit_labels.h"

namespace frame {

struct UnitChangeOutcome {
  // The values are converted and the new codes are the model's.
  bool Changed = false;
  // Otherwise, the message for the user: which value could not be
  // converted. The model is unchanged.
  std::string Failure;
};

// Converts the model from the units of model.Model.Units to `to` and makes
// `to` the model's codes (the Pa display flag included). Converted: the
// elastic moduli and reference strengths of materials 1 to 200; node
// coordinates, spring and column-base spring constants, point and moment
// loads of every pattern and of the working copy; joint positions; the
// distributed loads of every member and the trapezoid values of every set,
// in every pattern and the working copy; the dimension lines with their
// history; the drawing region and snap pitch; and, when the displacement or
// rotation display unit changes, the forced-displacement texts. Each
// converted value is kept to 15 significant digits, so that a change and
// its way back return the values typed. Codes that the units do not have
// are refused.
UnitChangeOutcome ChangeUnits(FrameModel& model, const UnitCodes& to);

// The caption of a control of the input pages, by the control's name.
struct ControlCaption {
  std::string Control;
  std::string Text;
};

// The unit captions of the input pages for the units of u: the length,
// spring, load and forced-displacement unit labels, the elastic-modulus and
// rotation-spring labels, the displacement label of the results, and the
// title of the strength frame (strengthTitle, a blank and the modulus
// unit).
std::vector<ControlCaption> InputUnitCaptions(const UnitLabels& u, const std::string& strengthTitle);

}  // namespace frame
