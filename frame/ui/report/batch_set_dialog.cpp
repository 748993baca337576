/*
 * Hands the suite's batch dialog its access to the frame document. The binding carries addresses
 * of document members, so the document must outlive the dialog.
 */
#include "frame/ui/report/batch_set_dialog.h"

#include <utility>

#include "frame/document/frame_doc.h"

namespace frame {

namespace {

batch::DialogBinding FrameBinding(FrameDoc& doc) {
  batch::DialogBinding b;
  OutputFolders& f = doc.Session.Settings.Folders;
  b.Folders = {&f.PdfDir, &f.BmpDir, &f.CsvDir, &f.HtmlDir};
  b.LogFolder = &f.BatchLogDir;
  b.DataFolder = doc.Session.Paths.DataDir;
  b.DataTitle = doc.Session.DataBaseName;
  b.KeptOutputs = &doc.Session.Settings.BatchSet.ChkOutPut;
  b.SpreadsheetHidden = doc.Session.Settings.OptionSet.ChkExcelNotDsp == 1;
  b.Summary = &doc.Model.Batch;
  b.Printing = &doc.Session.Settings.PreView;
  // The eight widths of the two sets differ only in the last column, 1200 on opening and 1000 on
  // reset, so the reset total is 11985 instead of 12185.
  b.OpeningWidths = {450, 4700, 1035, 1200, 1200, 1200, 1200, 1200};
  b.ResetWidths = {450, 4700, 1035, 1200, 1200, 1200, 1200, 1000};
  return b;
}

}  // namespace

// The binding is made while the base is being initialised, which works because FrameBinding is a
// free function needing only the document.
ContinuousCalculationDialog::ContinuousCalculationDialog(FrameDoc& doc, BatchSession& session,
                                                         const batch::PatternNames& names, std::string printerName,
                                                         std::function<std::optional<std::string>()> printerSetup,
                                                         QWidget* parent)
    : batch::BatchSetDialog(FrameBinding(doc), session, names, std::move(printerName), std::move(printerSetup),
                            parent) {}

}  // namespace frame
