#pragma once
// The results as the copy, spreadsheet, CSV and HTML outputs give them: the
// rows of the result panel in their order with the item names formed from
// the panel's headings and units, the material and torsion rows, the origin
// row and the comment, under a header of title, file name and date. The
// outputs copy what the panel shows (its units, number texts and visible
// rows), so they take the panel, not the result record.

#include <array>
#include <string>
#include <vector>

#include "common/csv/csv_file.h"

namespace section {

inline constexpr int kPanelRows = 19;

// What the result panel shows.
struct ResultPanel {
  std::array<std::string, kPanelRows> headings;  // the heading captions
  std::array<std::string, kPanelRows> values;    // the value texts as shown
  std::array<bool, kPanelRows> visible{};        // the value label shows
  // The principal radii and angle are given (the calculation found iv > 0).
  bool principal = false;
  std::string iu, iv, angle;  // their texts (PrincipalAngleText for the angle)
  // The unit captions: length, area, second moment, radius, modulus,
  // stress, shear modulus, moment ("(mm)", "(mm2)", ...).
  std::string unitL, unitS, unitI, unitR, unitZ, unitTau, unitYoung, unitTorque;
  std::string material, young, torque, length;  // the calculation inputs as typed
  bool fromCorner = false;  // centroid measured from the lower left corner
  // The warning that goes with the torsion values where the mesh leaves
  // them unresolved; empty otherwise.
  std::string torsionNote;
};

// The headings of a panel as the window opens.
std::array<std::string, kPanelRows> DefaultResultHeadings();

// The item name of a heading: the text before its first two blanks in a
// row, then the rest without surrounding blanks, then the unit.
std::string PanelItemName(const std::string& heading, const std::string& unit);

// The principal angle in degrees: at most two decimals, a whole angle
// keeping its point ("30.", "30.46").
std::string PrincipalAngleText(double degrees);

struct OutputRow {
  std::string name, value;
  bool operator==(const OutputRow&) const = default;
};
// The property rows (panel rows 0..12 that show, the two shear areas, the
// principal radii and angle when given), the material and torsion rows
// (with the torsion values' warning when there is one), and
// the two one after the other: the result rows of every output.
std::vector<OutputRow> PropertyRows(const ResultPanel& panel);
std::vector<OutputRow> MaterialRows(const ResultPanel& panel);
std::vector<OutputRow> ResultOutputRows(const ResultPanel& panel);
// The origin row.
OutputRow OriginRow(const ResultPanel& panel);

// The header of the outputs. One rule for every output: the file name
// between delimiters 1 and 2 when there is one and it is asked for,
// delimiter 3 between it and the date, the date when asked for.
struct OutputHeader {
  std::string title, comment;
  std::string fileName;  // the data name, empty for an unnamed section
  bool withFileName = true, withDate = true;
  std::string delimiter1 = "[", delimiter2 = "]", delimiter3 = "-";
};
struct OutputDate {
  int year = 0, month = 0, day = 0;
};
std::string HeaderLine(const OutputHeader& header, const OutputDate& date);
// The data name in a window caption "... - [name]"; empty without "- [".
std::string DataNameFromCaption(const std::string& caption);

// The tab-separated text of the clipboard and the spreadsheet, every line
// ended by CR LF.
std::string ResultText(const ResultPanel& panel, const OutputHeader& header, const std::string& headerLine);
// The CSV file of the results: every field a quoted text, inner quotes
// doubled, a comment's line breaks inside its field.
csv::CsvFile ResultCsv(const ResultPanel& panel, const OutputHeader& header, const std::string& headerLine);

}  // namespace section
