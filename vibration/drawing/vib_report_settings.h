#pragma once
// The report settings of the print preview's panel from a vibration
// program's own settings, and back: both programs keep the same report
// fields under the same names in their settings files (header switches and
// delimiters, image colour and scale, row shading, type, line spacing,
// margins left, right, top, bottom, print layout, page numbers). The
// printer, the PDF options and the column widths are not among them.

#include <ctime>
#include <string>

#include "common/report/report_settings.h"

namespace vibration::picture {

// The print job both programs' reports are printed under.
inline constexpr char kVibPrintJobName[] = "VORMIND立体振動応答解析";

template <class Settings>
void ToReportSettings(const Settings& s, report::ReportSettings& r) {
  r.ChkFile = s.HeaderFile;
  r.Chkdate = s.HeaderDate;
  r.TxtDeli = s.Delimiters;
  r.OptImgColor = s.ImageColour;
  r.OptGyoCol = s.RowShading;
  r.ComboFontSize = s.FontSize;
  r.ComboGyoukan = s.LineSpacing;
  r.MarginLeft = s.Margins[0];
  r.MarginRight = s.Margins[1];
  r.MarginTop = s.Margins[2];
  r.MarginBottom = s.Margins[3];
  r.ComboImgScale = s.ImageScale;
  r.OptPrintMode = s.PrintMode;
  r.ChkPageOut = s.PageOut;
  r.PageStart = s.FirstPage;
  r.ChkPageSum = s.PageSum;
  r.ChkPageInpSum = s.PageInputSum;
  r.PageSum = s.TotalPages;
  r.OptPagePos = s.PagePosition;
}

template <class Settings>
void FromReportSettings(const report::ReportSettings& r, Settings& s) {
  s.HeaderFile = r.ChkFile;
  s.HeaderDate = r.Chkdate;
  s.Delimiters = r.TxtDeli;
  s.ImageColour = r.OptImgColor;
  s.RowShading = r.OptGyoCol;
  s.FontSize = r.ComboFontSize;
  s.LineSpacing = r.ComboGyoukan;
  s.Margins = {r.MarginLeft, r.MarginRight, r.MarginTop, r.MarginBottom};
  s.ImageScale = r.ComboImgScale;
  s.PrintMode = r.OptPrintMode;
  s.PageOut = r.ChkPageOut;
  s.FirstPage = r.PageStart;
  s.PageSum = r.ChkPageSum;
  s.PageInputSum = r.ChkPageInpSum;
  s.TotalPages = r.PageSum;
  s.PagePosition = r.OptPagePos;
}

// The header line of a vibration program's outputs ("ファイル名，作成日付"):
// the name of the result file the caption names, or without one the
// structure's data file (none when it had no name, "NO_NAME"), between the
// first two delimiters, then the third one and today's date as
// year/month/day, each part as the settings switch it. The names are taken
// as the window keeps them, with their extensions.
template <class Settings>
std::string HeaderLineOf(const Settings& s, const std::string& resultFileName, const std::string& dataFileName,
                         const std::tm& today) {
  std::string name = resultFileName;
  if (name.empty() && dataFileName != "NO_NAME") name = dataFileName;
  std::string line;
  if (!name.empty() && s.HeaderFile == 1) line = s.Delimiters[0] + name + s.Delimiters[1];
  if (s.HeaderDate != 1) return line;
  if (!line.empty()) line += s.Delimiters[2];
  return line + std::to_string(today.tm_year + 1900) + "/" + std::to_string(today.tm_mon + 1) + "/" +
         std::to_string(today.tm_mday);
}

}  // namespace vibration::picture
