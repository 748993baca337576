#pragma once
// The material tables as every output writes them (the report data file,
// the CSV export, the tab-separated page texts and the web pages); a
// record is a material number. Each is described once: the list of every
// property in one line a material (the CSV export and the page texts), the
// short list of one line a material, and the four tables of the detailed
// layout (the report data file and the web pages): properties, reference
// strengths, section areas, second moments and moduli. The writers choose
// which materials are listed.

#include <string>

#include "common/tables/table.h"
#include "frame/report/report_data_sections.h"

namespace frame {

// Every property of a material in one line: its number, then all 24
// values, or without the added mass and the five strengths (strengths
// false); the strengths by the strength factor, the section properties in
// the section unit.
tables::Table<int> MaterialListTable(const ReportBuild& b, bool strengths);
// The short list: number, name, grade symbol, section name, size and the
// truss setting ("　 無し" for none).
tables::Table<int> OneLineMaterialTable(const MatTable& mats);

// The detailed layout. The properties; the material-wise report data file
// spells the density's unit with blanks and writes the added mass as a
// text, the full one as a number.
tables::Table<int> MaterialPropertyTable(const ReportBuild& b, bool materialWiseReport);
// The reference strengths, headed in two lines (the unit in the second).
tables::Table<int> MaterialStrengthTable(const ReportBuild& b);
// The section's name, size and areas.
tables::Table<int> MaterialSectionTable(const ReportBuild& b);
// The second moments, moduli, radius of gyration and truss setting, headed
// in two lines that the report data file and the web pages break in their
// own places; the report data file writes no truss setting as "　 無し",
// the web pages as "無し".
tables::Table<int> MaterialMomentTable(const ReportBuild& b);

}  // namespace frame
