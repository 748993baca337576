#pragma once
// The beam window's file outputs of the current pattern: the CSV file
// (BtnCsvOut_Click) through the save dialog of the output's folder, the
// question that offers to open the file written, and the failure message;
// and the output buttons' state, which follows whether the current pattern
// has results. What the outputs copy of the window comes as one
// BeamOutputView (beam/export).

#include <optional>
#include <string>

#include "beam/export/output_view.h"
#include "common/xlsx/sheet_book.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace beam {

struct BeamDoc;

class OutputCommandsHost {
 public:
  virtual ResultTableSettings ResultSettings() = 0;

 protected:
  ~OutputCommandsHost() = default;
};

class OutputCommands {
 public:
  OutputCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommandsHost& host);

  // "CS&V", "CSV形式(&V)".
  void BtnCsvOut_Click();
  // "E&XL": the whole calculation data of the current pattern pasted into
  // a spreadsheet workbook at the result cell of the options, in a sheet of
  // its own named after the pattern when the workbook is kept between
  // pastes (or during a continuous calculation), written and opened by the
  // desktop. A failure is reported once.
  void BtnExcelOut_Click();
  // The output buttons this program has the work for are enabled while the
  // current pattern has results.
  void ShowOutputButtons();

  // What the outputs copy now: the document's current pattern with the
  // window's captions and the file-name and date line of today.
  BeamOutputView View();

 private:
  platform::FormKit& kit_;
  BeamDoc& doc_;
  OutputCommandsHost& host_;
  std::optional<xlsx::KeptSheetBook> outBook_;
};

}  // namespace beam
