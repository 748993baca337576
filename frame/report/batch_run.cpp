/*
 * Maps a batch output kind to its folder and builds the eight-cell rows of the summary, one of
 * headings and one of maxima. The two rows are filled separately and matched only by position, so
 * a cell added or moved in one must move in the other as well. Displacement and stresses are taken
 * as label texts from the result view, while axial forces and the reaction are formatted here from
 * the view's maxima, so the view must already hold the current pattern's results.
 */
#include "frame/report/batch_run.h"

#include <exception>

#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/result_view.h"
#include "frame/document/unit_labels.h"
#include "frame/results/result_source.h"

namespace frame {

std::string BatchOutputFolder(const OutputFolders& folders, batch::Output output) {
  switch (output) {
    case batch::Output::Pdf: return folders.PdfDir;
    case batch::Output::Bitmap: return folders.BmpDir;
    case batch::Output::Csv: return folders.CsvDir;
    case batch::Output::Html: return folders.HtmlDir;
    default: return {};
  }
}

// ---- Summary --------------------------------------------------------------

namespace {

UnitLabels LabelsOf(const FrameModel& model, const FrameSettings& settings) {
  try {
    return MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  } catch (const std::exception&) {
    return {};  // units the labels do not know: the headings go without them
  }
}

}  // namespace

BatchSummaryRow BatchSummaryHeadings(const FrameModel& model, const FrameSettings& settings, const ResultView& pages) {
  const UnitLabels u = LabelsOf(model, settings);
  const auto& titles = pages.MaxResultTitles;
  // The bending and shear stress titles read "最大..." with the unit; the
  // headings drop the first two characters.
  return {"",
          "荷重パターン名",
          "変位" + u.Displacement,
          basic::Mid(titles[1], 3),
          basic::Mid(titles[3], 3),
          "圧縮軸力" + u.Force,
          "引張軸力" + u.Force,
          "総反力" + u.Force};
}

BatchSummaryRow BatchSummaryRowOf(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                                  const std::string& patternName) {
  const ResultView& v = pages;
  const ResultMaxima& m = v.Maxima;
  int axialSign = 1;
  // The sign stays 1 when no result source can be made, so a row is still produced.
  if (const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current); check.Source) {
    axialSign = check.Source->AxialSign;
  }
  // With the sign 1 a compressive force is stored positive.
  const double compression = axialSign == 1 ? m.maxFxB.Value : m.minFxB.Value;
  // With a maximum of 30 and a minimum of -50, sign 1 gives compression 30 and tension -50; any
  // other sign swaps them. The values go to the formatter with their stored sign.
  const double tension = axialSign == 1 ? m.minFxB.Value : m.maxFxB.Value;
  const std::int16_t d = session.Paths.SigDigits;
  return {"",
          patternName,
          v.LblDeltaMax[0],
          v.LblMaxResult[1],
          v.LblMaxResult[4],
          format::FormatSig(compression, d),
          format::FormatSig(tension, d),
          format::FormatSig(m.reactionMax[1], d)};
}

}  // namespace frame
