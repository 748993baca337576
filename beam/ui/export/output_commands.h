#pragma once
// The beam window's file outputs of the current pattern: the CSV file
// (BtnCsvOut_Click) through the save dialog of the output's folder, the
// question that offers to open the file written, and the failure message;
// and the output buttons' state, which follows whether the current pattern
// has results. What the outputs copy of the window comes as one
// BeamOutputView (beam/export).

#include <string>

#include "beam/export/output_view.h"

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
};

}  // namespace beam
