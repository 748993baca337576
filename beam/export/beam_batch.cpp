/*
 * Gives a batch run its output folders and the headings of its summary.
 */
#include "beam/export/beam_batch.h"

#include "beam/document/beam_units.h"
#include "beam/shell/unit_captions.h"

namespace beam {

std::string BatchOutputFolder(const BeamOutputFolders& f, batch::Output output) {
  switch (output) {
    case batch::Output::Pdf: return f.PdfDir;
    case batch::Output::Bitmap: return f.BmpDir;
    case batch::Output::Csv: return f.CsvDir;
    case batch::Output::Html: return f.HtmlDir;
    default: return {};
  }
}

std::vector<std::string> BeamBatchHeadings(const BeamUnitCodes& units) {
  const BeamUnitCaptions u = UnitCaptionsOf(units);
  std::string stress2 = u.Stress;
  // The stress heading takes the caption listed for LblMOTan2; the plain stress caption stands
  // when the list has no such label.
  for (const auto& [label, caption] : UnitLabelCaptions(units, "")) {
    if (label == "LblMOTan2") stress2 = caption;
  }
  return {"", "荷重パターン名", "最大たわみ" + u.Deflection, "最大曲げﾓｰﾒﾝﾄ" + u.Moment, "最大曲げ応力" + stress2};
}

}  // namespace beam
