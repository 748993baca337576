#pragma once
// The report settings panel of the print preview as values, without any
// window: what each control shows when the window opens, the rules by which
// a control enables others, the print layouts the paper allows, and how the
// panel is stored back into the report settings. The window only shows
// these values and hands the user's changes back.
//
// Numbers typed into the boxes are read by their leading number (leading
// blanks skipped, the longest leading decimal number, none gives 0); no
// entry is ever refused with a message.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/frame_settings.h"

namespace frame {

// The entries of the panel's drop-down lists.
const std::vector<std::string>& FontSizeEntries();     // "6 pt" .. "10.5pt"
const std::vector<std::string>& GyoukanEntries();      // "0 pt" .. "5 pt", 20 entries
const std::vector<std::string>& InsKoumokuEntries();   // "10行" .. "50行"
const std::vector<std::string>& ImgScaleEntries();     // "30", "50", "75", "100"

// The panel's controls, by the design's names.
struct ReportPanelValues {
  bool ChkFile = false, Chkdate = false;
  std::array<std::string, 3> TxtDeli;
  std::string TxtTitle, TxtComment;
  int OptImgColor = 0;  // 0 colour, 1 black and white
  int OptGyoCol = 0;    // row shading 0 .. 2
  int ComboFontSize = 0;  // entry of FontSizeEntries
  int ComboGyoukan = 0;   // entry of GyoukanEntries
  std::string ComboImgScale;
  // 0 first page number, 1 typed total, 2 .. 5 top, bottom, left, right margin.
  std::array<std::string, 6> TxtSheetSet;
  std::array<int, 4> VScrollMargin{};  // the margin spinners, 0 .. 100
  bool ChkInsPageHeader = false, ChkInsKoumoku = false, ChkInsKaragyo = false;
  int ComboInsKoumokuID = 0;
  bool ChkPageOut = false, ChkPageSum = false, ChkPageInpSum = false;
  int OptPagePos = 0;  // 0 right, 1 centre, 2 left
  int OptPrintMode = 0;
  bool operator==(const ReportPanelValues&) const = default;
};

// The panel as the window opens it. The font size of the settings is first
// brought into 6 .. 10.5 (the settings keep the limited value); a line
// spacing that is no entry shows as "0.5pt"; each margin box shows the
// whole number of its spinner when that differs from 0, so margins open as
// whole millimetres; a stored layout 1 on portrait paper shows as 0.
ReportPanelValues LoadReportPanel(ReportSettings& settings, const std::string& title, const std::string& comment);

// The spinner of margin box i + 2 moved to `value` (limited to 0 .. 100):
// the box shows it as a whole number.
void MoveMarginSpinner(ReportPanelValues& panel, int index, int value);

// The page-number controls that can be used: the total's boxes follow the
// page-number box and the total box.
struct PageNumberEnabling {
  bool ChkPageSum = true, ChkPageInpSum = true, TxtSheetSet1 = true;
  bool TxtSheetSet1Visible = true;
};
// After a click on "ページ番号を出力" or "総ページを出力（/**)": the boxes
// that box enables or disables. Loading clicks nothing, so after loading
// every page-number control is enabled whatever the stored values.
PageNumberEnabling ClickPageOut(PageNumberEnabling e, bool ticked);
PageNumberEnabling ClickPageSum(PageNumberEnabling e, bool ticked);

// The picture-scale box when it loses the focus: a number above 100 gives
// "100", one below 10 (or none) "10"; otherwise the text stays.
std::string ImgScaleOnLeave(const std::string& text);
// The picture scale the box stores: its leading number rounded (halves to
// the even neighbour) and limited to 10 .. 100.
int StoredImgScale(const std::string& text);
// The text of the leading number of a box ("12a" gives "12", "" gives "0").
std::string LeadingNumberText(const std::string& text);

// The print layouts the paper's orientation allows, and the one selected:
// landscape offers only the two-page layout; portrait the other three, a
// stored two-page layout then selecting one page per sheet.
struct PrintLayoutChoice {
  std::array<bool, 4> Enabled{};
  int Selected = 0;
  const char* Orientation = "縦";
};
PrintLayoutChoice PrintLayoutFor(int paperOrient, int printMode);

// What the panel stores, and where the report title and comment go.
struct ReportPanelTarget {
  ReportSettings* Settings = nullptr;
  std::string* Title = nullptr;
  std::string* Comment = nullptr;
};
// Stores the panel: title, comment, delimiters and header options (the
// header line itself is composed by each writer of the report files),
// picture colour, font size and spacing, picture scale, margins,
// page numbers; the print layout only when `withPrintMode` (the settings
// accepted, not a refresh of the preview). The five options that store at
// their click (row shading and the three row insertions with their
// interval, the page header) are stored as well.
void CommitReportPanel(const ReportPanelValues& panel, const ReportPanelTarget& target, bool withPrintMode);

// The options that are stored at their click, ahead of any refresh: the
// row shading, the three row insertions with their interval and the page
// header.
void StoreClickedOptions(const ReportPanelValues& panel, ReportSettings& settings);

// What the preview window copies aside when it opens and puts back when it
// closes without acceptance, printing or a written PDF: the printer and the
// print layout. Everything else a refresh or a click has stored stays.
struct PreviewSavedCopies {
  std::string PrinterName;
  std::int16_t PaperSize = 0, PaperBin = 0, PaperOrient = 0;
  std::int16_t OptPrintMode = 0;
};
PreviewSavedCopies SaveCopies(const ReportSettings& settings);
void PutBackCopies(const PreviewSavedCopies& copies, ReportSettings& settings);

// What the preview of the settings is waiting for: while a change is not
// shown yet, only the refresh can be pressed among the four buttons.
struct RefreshButtons {
  bool Refresh = false, PrintOut = true, PdfOut = true, FullPreView = true;
};
RefreshButtons RefreshButtonsFor(bool pending);

}  // namespace frame
