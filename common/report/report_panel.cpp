/*
 * Converts between the stored report settings and the values of the panel's controls.
 * LoadReportPanel turns settings into ticks, list indices and texts, and CommitReportPanel reads
 * them back, bringing several into range on the way. The entry lists are shared by both
 * directions, so an index means the same entry in each. Small functions beside them decide which
 * controls are enabled, and keep and restore the printer settings around a preview.
 */
#include "common/report/report_panel.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"

namespace report {
namespace {

// Rounded to a whole number, halves to the even neighbour, within lo .. hi.
int RoundedWithin(double value, int lo, int hi) {
  // Limiting comes before the cast, so a huge typed number cannot overflow int. With halves going
  // to the even neighbour, 50.5 gives 50 and 75.5 gives 76.
  const double limited = std::clamp(value, static_cast<double>(lo), static_cast<double>(hi));
  return static_cast<int>(std::nearbyint(limited));
}

int EntryWithLeading(const std::vector<std::string>& entries, double value, int otherwise) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Both sides are compared as float because the settings hold floats: 0.4 stored as float and
    // widened again differs from the double 0.4, and the entry would not be found.
    if (static_cast<float>(basic::ValOrZero(entries[i])) == static_cast<float>(value)) return static_cast<int>(i);
  }
  return otherwise;
}

// A 16-bit option value as an index within 0 .. last.
int Within(int value, int last) { return std::clamp(value, 0, last); }

}  // namespace

// The order and count matter: LoadReportPanel falls back to index 4, "8 pt", and CommitReportPanel
// limits the index to 9, the last entry. A change to the list has to be carried into both.
const std::vector<std::string>& FontSizeEntries() {
  static const std::vector<std::string> entries{"6 pt",  "6.5pt", "7 pt",  "7.5pt", "8 pt",
                                                "8.5pt", "9 pt",  "9.5pt", "10 pt", "10.5pt"};
  return entries;
}

// Index 5, "0.5pt", is the fallback on loading, and 19 is the last index accepted on committing.
const std::vector<std::string>& GyoukanEntries() {
  static const std::vector<std::string> entries{"0 pt",  "0.1pt", "0.2pt", "0.3pt", "0.4pt", "0.5pt", "0.6pt",
                                                "0.7pt", "0.8pt", "0.9pt", "1 pt",  "1.2pt", "1.4pt", "1.6pt",
                                                "1.8pt", "2 pt",  "2.5pt", "3 pt",  "4 pt",  "5 pt"};
  return entries;
}

// Five entries, matching the limit 0 to 4 that LoadReportPanel puts on the stored index.
const std::vector<std::string>& InsKoumokuEntries() {
  static const std::vector<std::string> entries{"10行", "20行", "30行", "40行", "50行"};
  return entries;
}

const std::vector<std::string>& ImgScaleEntries() {
  static const std::vector<std::string> entries{"30", "50", "75", "100"};
  return entries;
}

ReportPanelValues LoadReportPanel(ReportSettings& s, const std::string& title, const std::string& comment) {
  ReportPanelValues p;
  p.ChkFile = s.ChkFile == 1;
  p.Chkdate = s.Chkdate == 1;
  p.TxtDeli = s.TxtDeli;
  p.TxtTitle = title;
  p.TxtComment = comment;
  p.OptImgColor = Within(s.OptImgColor, 1);
  p.OptGyoCol = Within(s.OptGyoCol, 2);
  // The limited size is written back into the settings, so loading can change them: 12 becomes
  // 10.5. A size in range but not in the list, such as 8.3, stays stored while the panel shows "8
  // pt".
  s.ComboFontSize = std::clamp(s.ComboFontSize, 6.0f, 10.5f);
  p.ComboFontSize = EntryWithLeading(FontSizeEntries(), s.ComboFontSize, 4);
  p.ComboGyoukan = EntryWithLeading(GyoukanEntries(), s.ComboGyoukan, 5);
  const std::array<float, 4> margins{s.MarginTop, s.MarginBottom, s.MarginLeft, s.MarginRight};
  for (int i = 0; i < 4; ++i) {
    // Boxes 0 and 1 hold the first page number and the page total, so the margins begin at box 2,
    // in the order top, bottom, left, right.
    p.TxtSheetSet[static_cast<std::size_t>(i) + 2] =
        basic::PlainNumberText(basic::SingleValue(margins[static_cast<std::size_t>(i)]));
    // The spinner starts at 0: only a change of its value writes the box.
    const int whole = RoundedWithin(basic::ValOrZero(p.TxtSheetSet[static_cast<std::size_t>(i) + 2]), 0, 100);
    // Moving the spinner rewrites the box: a margin of 12.7 shows as 13. One of 0.4 rounds to 0,
    // the spinner does not move, and the box keeps its fraction.
    if (whole != 0) MoveMarginSpinner(p, i, whole);
  }
  p.ComboImgScale = std::to_string(s.ComboImgScale);
  p.OptPrintMode = Within(s.OptPrintMode, 3);
  p.ChkPageOut = s.ChkPageOut == 1;
  p.TxtSheetSet[0] = s.PageStart;
  p.ChkPageSum = s.ChkPageSum == 1;
  p.ChkPageInpSum = s.ChkPageInpSum == 1;
  p.TxtSheetSet[1] = s.PageSum;
  p.OptPagePos = Within(s.OptPagePos, 2);
  p.ChkInsKoumoku = s.ChkInsKoumoku == 1;
  p.ComboInsKoumokuID = Within(s.ComboInsKoumokuID, 4);
  p.ChkInsKaragyo = s.ChkInsKaragyo == 1;
  p.ChkInsPageHeader = s.ChkInsPageHeader == 1;
  // Has to follow the first assignment, since the paper's orientation may overrule the stored
  // layout.
  p.OptPrintMode = PrintLayoutFor(s.PaperOrient, p.OptPrintMode).Selected;
  return p;
}

// Sets spinner and box together so that they agree. An index outside 0 to 3 is ignored, which
// protects the page number boxes and the array bounds.
void MoveMarginSpinner(ReportPanelValues& panel, int index, int value) {
  if (index < 0 || index > 3) return;
  const int v = std::clamp(value, 0, 100);
  panel.VScrollMargin[static_cast<std::size_t>(index)] = v;
  panel.TxtSheetSet[static_cast<std::size_t>(index) + 2] = std::to_string(v);
}

PageNumberEnabling ClickPageOut(PageNumberEnabling e, bool ticked) {
  e.ChkPageSum = ticked;
  e.ChkPageInpSum = ticked;
  e.TxtSheetSet1 = ticked;
  return e;
}

PageNumberEnabling ClickPageSum(PageNumberEnabling e, bool ticked) {
  e.ChkPageInpSum = ticked;
  e.TxtSheetSet1 = ticked;
  return e;
}

// A scale within 10 to 100 is returned as typed, fraction included; rounding waits for
// StoredImgScale. A text that reads as 0 becomes "10".
std::string ImgScaleOnLeave(const std::string& text) {
  const double v = basic::ValOrZero(text);
  if (v > 100) return "100";
  if (v < 10) return "10";
  return text;
}

int StoredImgScale(const std::string& text) { return RoundedWithin(basic::ValOrZero(text), 10, 100); }

std::string LeadingNumberText(const std::string& text) { return basic::PlainNumberText(basic::ValOrZero(text)); }

// Orientation 2 permits only layout 1, whatever was chosen before. Otherwise layout 1 is the one
// ruled out, so a stored 1, or a value outside 0 to 3, falls back to 0.
PrintLayoutChoice PrintLayoutFor(int paperOrient, int printMode) {
  PrintLayoutChoice c;
  if (paperOrient == 2) {
    c.Enabled = {false, true, false, false};
    c.Selected = 1;
    c.Orientation = "横";
    return c;
  }
  c.Enabled = {true, false, true, true};
  c.Selected = printMode >= 0 && printMode <= 3 && printMode != 1 ? printMode : 0;
  return c;
}

void CommitReportPanel(const ReportPanelValues& p, const ReportPanelTarget& target, bool withPrintMode) {
  ReportSettings& s = *target.Settings;
  *target.Title = p.TxtTitle;
  *target.Comment = p.TxtComment;
  s.TxtDeli = p.TxtDeli;
  s.ChkFile = p.ChkFile ? 1 : 0;
  s.Chkdate = p.Chkdate ? 1 : 0;
  s.OptImgColor = static_cast<std::int16_t>(p.OptImgColor);
  const auto& fonts = FontSizeEntries();
  const auto& spacings = GyoukanEntries();
  // The index is limited first, because at() would throw on -1, the usual value of a list without
  // a selection.
  s.ComboFontSize =
      static_cast<float>(basic::ValOrZero(fonts.at(static_cast<std::size_t>(Within(p.ComboFontSize, 9)))));
  s.ComboGyoukan =
      static_cast<float>(basic::ValOrZero(spacings.at(static_cast<std::size_t>(Within(p.ComboGyoukan, 19)))));
  s.ComboImgScale = static_cast<std::int16_t>(StoredImgScale(p.ComboImgScale));
  s.MarginTop = static_cast<float>(basic::ValOrZero(p.TxtSheetSet[2]));
  s.MarginBottom = static_cast<float>(basic::ValOrZero(p.TxtSheetSet[3]));
  s.MarginLeft = static_cast<float>(basic::ValOrZero(p.TxtSheetSet[4]));
  s.MarginRight = static_cast<float>(basic::ValOrZero(p.TxtSheetSet[5]));
  // Without withPrintMode the stored layout stays as it was, whatever the panel shows.
  if (withPrintMode) s.OptPrintMode = static_cast<std::int16_t>(Within(p.OptPrintMode, 3));
  s.ChkPageOut = p.ChkPageOut ? 1 : 0;
  s.PageStart = LeadingNumberText(p.TxtSheetSet[0]);
  s.ChkPageSum = p.ChkPageSum ? 1 : 0;
  s.ChkPageInpSum = p.ChkPageInpSum ? 1 : 0;
  s.PageSum = LeadingNumberText(p.TxtSheetSet[1]);
  s.OptPagePos = static_cast<std::int16_t>(p.OptPagePos);
  StoreClickedOptions(p, s);
}

// Kept apart from the typed fields, so these options can be stored without committing the rest of
// the panel.
void StoreClickedOptions(const ReportPanelValues& p, ReportSettings& s) {
  s.OptGyoCol = static_cast<std::int16_t>(p.OptGyoCol);
  s.ChkInsKoumoku = p.ChkInsKoumoku ? 1 : 0;
  s.ComboInsKoumokuID = static_cast<std::int16_t>(p.ComboInsKoumokuID);
  s.ChkInsKaragyo = p.ChkInsKaragyo ? 1 : 0;
  s.ChkInsPageHeader = p.ChkInsPageHeader ? 1 : 0;
}

// The values are given by position, so their order must match the members of PreviewSavedCopies.
PreviewSavedCopies SaveCopies(const ReportSettings& s) {
  return {s.PrinterName, s.PaperSize, s.PaperBin, s.PaperOrient, s.OptPrintMode};
}

// Restores just these five settings; other changes made since SaveCopies remain. A field added to
// one function needs adding to the other.
void PutBackCopies(const PreviewSavedCopies& c, ReportSettings& s) {
  s.PrinterName = c.PrinterName;
  s.PaperSize = c.PaperSize;
  s.PaperBin = c.PaperBin;
  s.PaperOrient = c.PaperOrient;
  s.OptPrintMode = c.OptPrintMode;
}

// While a change is pending only the refresh button is enabled, so output has to wait until the
// preview is up to date.
RefreshButtons RefreshButtonsFor(bool pending) {
  RefreshButtons b;
  b.Refresh = pending;
  b.PrintOut = !pending;
  b.PdfOut = !pending;
  b.FullPreView = !pending;
  return b;
}

}  // namespace report
