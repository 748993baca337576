#pragma once
// What the result frames of the window show of the last calculation, as one
// value for the frames themselves and for the outputs that copy them: every
// row's value in the chosen length unit with its unit caption (the torsion
// rows of the finite elements included), the number texts in the
// significant digits of the settings (the three torsion values in six),
// the principal radii and angle when found, the calculation inputs as
// typed; and the header of the outputs from the settings and the data name.

#include <array>
#include <string>

#include "section/analysis/result_units.h"
#include "section/document/section_model.h"
#include "section/document/section_settings.h"
#include "section/outputs/result_text.h"

namespace section {

// The rows the frames show: the property rows of the length unit, and with
// the finite elements the largest shear stress, the twist over the length
// and the radius of the torsion report. No row shows without results.
std::array<ResultRow, kResultRows> DisplayedResultRows(const SectionModel& model);

// A value as the property rows show it (the significant digits and the
// exponent switch of the settings).
std::string ResultValueText(const SectionModel& model, double value);
// The text of row k as its value label shows it: the torsion rows 13 to 15
// in six significant digits in plain form, the others as ResultValueText;
// empty for a row that does not show.
std::string ResultRowText(const SectionModel& model, int k);
// The stress the torsional modulus was taken from, "(τ=0.111635)", beside
// ZxB' after a finite-element run; empty otherwise.
std::string ZxTauText(const SectionModel& model);
// The heading of the twist row: "ねじり角(L=" with the whole length of the
// last calculation; the heading the window opens with while there is none.
std::string TwistHeading(const SectionModel& model);

// The panel of the model's results (every value empty while there are none).
ResultPanel ResultPanelOf(const SectionModel& model);

// The header of the outputs: the model's title and comment, the data name
// and the switches and marks of the report settings.
OutputHeader OutputHeaderOf(const SectionModel& model, const SectionSettings& settings, const std::string& dataName);

}  // namespace section
