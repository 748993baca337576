#include "beam/export/beam_batch.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "beam/analysis/calc_run.h"
#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_model_ops.h"
#include "beam/export/csv_export.h"
#include "beam/export/output_view.h"
#include "beam/shell/unit_captions.h"
#include "beam/shell/window_settings.h"
#include "common/format/number_format.h"
#include "common/report/header_line.h"
#include "platform/core/system_error_text.h"

namespace beam {
std::string BatchOutputFolder(const BeamDoc& doc, batch::Output output) {
  const BeamOutputFolders& f = doc.Settings.Folders;
  switch (output) {
    case batch::Output::Pdf: return f.PdfDir;
    case batch::Output::Bitmap: return f.BmpDir;
    case batch::Output::Csv: return f.CsvDir;
    case batch::Output::Html: return f.HtmlDir;
    default: return {};
  }
}

namespace {

std::string Sig(double v, std::int16_t digits) {
  std::int16_t n = digits;
  return format::FormatSigN(v, n);
}

// The pattern's row of maxima from the result table of its calculation.
std::vector<std::string> SummaryRow(const BeamDoc& doc, const std::string& name) {
  const ResultTableSettings settings = ResultSettingsOf(doc);
  const ResultTable table = DspGridRes(doc, settings);
  double deflection = 0;
  for (int r = 1; r <= doc.Results.RowCount; ++r) {
    deflection = std::max(deflection, std::abs(RowValuesOf(doc, settings, r).Deflection));
  }
  return {"", name, Sig(deflection, settings.SigDigits), Sig(table.Maxima.Moment, settings.SigDigits),
          Sig(table.Maxima.BendingStress, settings.SigDigits)};
}

}  // namespace

std::vector<std::string> BeamBatchHeadings(const BeamDoc& doc) {
  const BeamUnitCaptions u = UnitCaptionsOf(doc.Units);
  std::string stress2 = u.Stress;
  for (const auto& [label, caption] : UnitLabelCaptions(doc.Units, "")) {
    if (label == "LblMOTan2") stress2 = caption;
  }
  return {"", "荷重パターン名", "最大たわみ" + u.Deflection, "最大曲げﾓｰﾒﾝﾄ" + u.Moment, "最大曲げ応力" + stress2};
}

BeamBatchWriters BeamBatchFileWriters() {
  BeamBatchWriters w;
  w[static_cast<std::size_t>(batch::Output::Csv)] = [](BeamDoc& doc, const std::string& path) {
    const std::string pattern = doc.Patterns.Rec[doc.Patterns.Current].Name;
    const std::string header =
        report::MakeFileNameDateLine(doc.Settings.PreView, doc.CaptionFileName, pattern, report::LocalDate());
    WriteBeamCsv(path, doc, OutputViewOf(doc, ResultSettingsOf(doc), header), doc.OutTemplate);
  };
  return w;
}

BeamBatchResult RunBeamBatch(BeamDoc& doc, const batch::RunChoice& choice, BeamBatchSummary& summary,
                             const BeamBatchWriters& writers, const std::function<bool()>& stop) {
  BeamBatchResult result;
  const std::vector<std::string> headings = BeamBatchHeadings(doc);
  batch::BatchRun run(choice, summary, headings);
  FemModel fem;
  const bool wasRunning = doc.BatchRunning;
  doc.BatchRunning = true;
  while (const std::optional<batch::Step> step = run.Current()) {
    if (stop && stop()) {
      run.Stop();
      continue;
    }
    const std::string name = doc.Patterns.Rec[step->Pattern].Name;
    switch (step->Kind) {
      case batch::StepKind::ShowPattern:
        StoreLoadWork(doc);
        doc.Patterns.Current = static_cast<std::int16_t>(step->Pattern);
        LoadLoadWork(doc);
        run.StepDone();
        break;
      case batch::StepKind::Calculate: {
        CalcSettings settings = CalcSettingsOf(doc);
        const CalcChecks checks = CheckCalcData(doc, settings);
        if (checks.Refusal) {
          run.DataCheckFailed(name, checks.Refusal->Box.text);
          break;
        }
        // A run asks nothing: the questions of overlapping loads and of many
        // divisions go on as a Yes would.
        settings.Divisions = checks.Divisions;
        const CalcOutcome outcome = RunCalculation(doc, fem, settings);
        if (outcome.RunState != CalcRunState::Passed || doc.Patterns.Rec[step->Pattern].ClcFlag <= 0) {
          run.CalculationFailed(name, outcome.Failure ? outcome.Failure->Box.text : std::string());
          break;
        }
        run.StepDone();
        break;
      }
      case batch::StepKind::Summary: run.SummaryDone(SummaryRow(doc, name)); break;
      case batch::StepKind::ReportFiles: run.StepDone(); break;
      case batch::StepKind::Output: {
        const BeamBatchWriter& write = writers[static_cast<std::size_t>(step->Output)];
        if (!write) {
          run.OutputUnavailable();
          break;
        }
        const std::string folder = BatchOutputFolder(doc, step->Output);
        const std::string suffix = batch::OutputSuffix(step->Output);
        const std::string path =
            (std::filesystem::path(folder) /
             (batch::BaseName(doc.DataName, step->Pattern, name, choice.AddNumber) + suffix))
                .string();
        try {
          if (!suffix.empty() && folder.empty()) throw std::runtime_error("出力先フォルダが選択されていません．");
          write(doc, path);
          result.Written.push_back(path);
          run.StepDone();
        } catch (const std::exception& e) {
          run.StepFailed(platform::ErrorText(e));
        }
        break;
      }
    }
  }
  doc.BatchRunning = wasRunning;
  result.End = run.End();
  result.FailedPatterns = run.FailedPatterns();
  result.Notes = run.Notes();
  return result;
}

}  // namespace beam
