#pragma once
// The report settings of a program: what the print preview's settings
// panel shows and stores (the header line's options, the picture's colour
// and scale, type size and line spacing, margins, page numbers, the row
// insertions and the print layout) and the printer the reports go to. The
// last-run settings file keeps most of them between runs; every field
// starts at zero or empty until start-up gives it its built-in value.

#include <array>
#include <cstdint>
#include <string>

namespace report {

struct ReportSettings {
  std::int16_t ChkFile = 0;  // file name in the header line
  std::int16_t Chkdate = 0;  // creation date in the header line
  std::array<std::string, 3> TxtDeli;  // before the name, after it, before the date
  std::int16_t OptImgColor = 0;  // 0 colour, 1 every pen black
  std::int16_t OptGyoCol = 0;    // row shading: 0 none, 1 grey 240, 2 grey 220
  float ComboFontSize = 0;       // points
  float ComboGyoukan = 0;        // line spacing in points
  // Page margins in millimetres (TxtSheetSet 2 to 5).
  float MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;
  std::int16_t ComboImgScale = 0;  // picture scale in percent
  std::int16_t OptPrintMode = 0;   // pages per sheet
  std::int16_t ChkPageOut = 0;
  std::string PageStart;  // TxtSheetSet(0): first page number
  std::int16_t ChkPageSum = 0;
  std::int16_t ChkPageInpSum = 0;
  std::string PageSum;    // TxtSheetSet(1): the entered total
  std::int16_t OptPagePos = 0;  // 0 右, 1 中央, 2 左
  std::int16_t ChkInsKoumoku = 0;
  std::int16_t ComboInsKoumokuID = 0;
  std::int16_t ChkInsKaragyo = 0;
  std::int16_t ChkInsPageHeader = 0;
  // Which report the report data file holds, in the program's own
  // numbering: set by the writers of that file, read by the report. Not
  // kept between runs.
  std::int16_t ReportKind = 0;
  // The printer of the reports, taken from the system's printer at start-up
  // and never kept: its device name, paper-size code (the system's paper
  // numbers: 9 A4), paper-source code and orientation (1 portrait,
  // 2 landscape).
  std::string PrinterName;
  std::int16_t PaperSize = 9;
  std::int16_t PaperBin = 0;
  std::int16_t PaperOrient = 1;
  // The name the report is printed under; the output commands add the
  // page's name for the time of one print.
  std::string PrintJobName;
  bool operator==(const ReportSettings&) const = default;
};

}  // namespace report
