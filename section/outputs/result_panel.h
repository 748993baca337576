#pragma once
// What the result panel of the window shows of the last calculation, as one
// value for the panel itself and for the outputs that copy it: every row's
// value in the chosen length unit with its unit caption (the torsion rows
// of the finite elements included), the number texts in the significant
// digits of the settings, the principal radii and angle when found, the
// calculation inputs as typed; and the header of the outputs from the
// settings and the data name.

#include <array>
#include <string>

#include "section/analysis/result_units.h"
#include "section/document/section_model.h"
#include "section/document/section_settings.h"
#include "section/outputs/result_text.h"

namespace section {

// The rows the panel shows: the property rows of the length unit, and with
// the finite elements the largest shear stress, the twist over the length
// and the radius of the torsion report; the modulus row's unit then names
// the stress it was taken from.
std::array<ResultRow, kResultRows> DisplayedResultRows(const SectionModel& model);

// A row's value as the panel shows it.
std::string ResultValueText(const SectionModel& model, double value);

// The panel of the model's results (every value empty while there are none).
ResultPanel ResultPanelOf(const SectionModel& model);

// The header of the outputs: the model's title and comment, the data name
// and the switches and marks of the report settings.
OutputHeader OutputHeaderOf(const SectionModel& model, const SectionSettings& settings, const std::string& dataName);

}  // namespace section
