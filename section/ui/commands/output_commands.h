#pragma once
// The section window's file outputs of the results: the panel of output
// buttons (PicOutPutBtn, opened and closed by BtnOutPutEtc) with the copy,
// the spreadsheet, the CAD drawing, DXF, HTML, CSV and bitmap commands, and
// SetPrintBtn, which offers them while results exist. Every output copies
// what the result panel shows (section/outputs); every file is written
// whole or not at all and a failure is told with its cause.

#include <QRect>
#include <optional>
#include <string>

#include "common/xlsx/sheet_book.h"
#include "section/document/section_doc.h"
#include "section/outputs/result_panel.h"

class QImage;
class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// What the outputs ask of the window.
class OutputCommandsHost {
 public:
  // The picture as it is shown (the bitmap, HTML and registration images).
  virtual QImage PictureImage() = 0;
  // The report commands follow whether results exist.
  virtual void ShowReportButtons(bool results) = 0;
  // Where the picture's title stands, in the window's pixels, while the
  // picture shows one: the output panel keeps clear of it.
  virtual std::optional<QRect> PictureTitleRect() = 0;

 protected:
  ~OutputCommandsHost() = default;
};

class OutputCommands {
 public:
  OutputCommands(platform::FormKit& kit, SectionDoc& doc, OutputCommandsHost& host);

  // "COP&Y": the result text on the clipboard, nothing shown.
  void BtnClipCopy_Click();
  // "E&XL": the result text on the clipboard and pasted into a new
  // workbook, which the desktop opens.
  void BtnExcelOut_Click();
  // "CS&V", "&HTML", "&BMP", "&DXF", "C&AD".
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();
  void BtnDxfOut_Click();
  void BtnCadOut_Click();
  // Opens the output panel when it is closed and closes it when open.
  void BtnOutPutEtc_Click();
  // The output commands follow whether results exist; the CAD command also
  // needs a chosen CAD program, the registration a calculation since it was
  // withdrawn. The panel closes with the results; so does it when the
  // pointer moves over the tabs (HidePanel).
  void SetPrintBtn();
  // A generation option withdraws the registration until a calculation
  // offers it again.
  void WithdrawRegistration();
  void OfferRegistration();
  void HidePanel();

  // What the outputs copy now, and the header line of today.
  ResultPanel Panel() const;
  OutputHeader Header() const;
  std::string HeaderText() const;

 private:
  void PlacePanel();
  // The save dialog of an output; the chosen path (the folder kept), none
  // when cancelled.
  std::optional<std::string> AskPath(const char* title, const char* filter, const char* suffix, std::string& folder);

  platform::FormKit& kit_;
  SectionDoc& doc_;
  OutputCommandsHost& host_;
  QWidget* window_;  // the parent of the dialogs
  std::string outputName_;  // the name the output dialogs propose
  std::optional<xlsx::KeptSheetBook> book_;
  bool registrationOffered_ = true;
};

}  // namespace section
