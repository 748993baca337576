#pragma once
// The beam's CSV export: the title line, then the sections the output
// template keeps (general data, nodes, materials, the current pattern and
// its loads, the moving conditions, the maxima, the results per node, the
// remarks), each with its heading unless the template leaves it out. Texts
// are quoted with their quotes doubled (so any CSV reader gets them back
// whatever commas, quotes or line breaks they hold), integers and reals
// unquoted; the file is written whole in code page 932 or not at all.

#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_out_template.h"
#include "beam/export/output_view.h"
#include "common/csv/csv_file.h"

namespace beam {

csv::CsvFile BeamCsvFile(const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl);

// Writes it at path; throws on a failure, leaving no partial file.
void WriteBeamCsv(const std::string& path, const BeamModel& model, const BeamOutputView& view,
                  const BeamOutTemplate& tpl);

}  // namespace beam
