#pragma once
// The tables of the response program's outputs, described once: the title
// row, the calculation conditions, the added masses, the fifteen extremes,
// the heads of the node history and of the forces, and the two grids as the
// window shows them. The CSV file, the tab-separated result text of the
// clipboard and the spreadsheet, the HTML page and the report data file
// render these rows; what a format writes differently is said here, beside
// the row, as the formats that leave the row out or break it in two.
//
// A cell is a text, an integer or a real (tables::Cell). The CSV file and
// the report data file write a number in the runtime's record form (".5",
// "100"); the result text and the HTML page write a real as the texts built
// into a field write one, with a blank before a number that is not
// negative (" .5", "-1.5"), the HTML page an integer alike and the result
// text an integer bare ("10"). A whole number the texts print as a value
// (a node's number, the step count) is therefore a real cell.

#include <array>
#include <string>
#include <vector>

#include "common/tables/table.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_force_grid.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

// What the outputs take of the window: the result shown as it shows it.
struct RespOutputValues {
  std::string Title, FileDateLine, DataFileName, Comment;
  RespConditions Conditions;  // as the last calculation took them
  double TotalTime = 0, TimeStep = 0, ShownTime = 0;
  int StepCount = 0;
  std::vector<double> Masses;  // kg of the nodes 1..; empty: no masses added
  std::array<std::string, kMaxKinds> MaxValue, MaxTime;  // the labels' texts
  bool WithDisp = false, WithStress = false;
  std::string Node, NodeMax, NodeMaxTime;
  std::vector<std::array<std::string, kNodeGridColumns>> NodeRows;    // without the captions
  std::vector<std::array<std::string, kForceGridColumns>> ForceRows;  // likewise
  int SigDigits = 4;
};

// The number text built into a text field: a blank before a number that is
// not negative, no zero before the point of a fraction (" .3", "-1.5").
std::string SignedNumText(double v);

// The added masses count as one for every node when no node holds a
// positive mass other than the first node's.
bool MassesUniform(const std::vector<double>& masses);

// A row of an output. One row in the formats that join its parts, a row a
// part in the formats that break it; none in the formats that leave it out.
struct RespOutputRow {
  std::vector<tables::Row> Parts;
  tables::Formats BrokenIn;
  tables::Formats LeftOutOf;
};
using RespOutputRows = std::vector<RespOutputRow>;

// "計算タイトル", the title, "ファイル名，作成日付" and the header line (the
// HTML page has markers of its own for the two).
RespOutputRows RespTitleRows(const RespOutputValues& v);
// The conditions: the data file, the load kind, the static and dynamic
// accelerations (no dynamic row with the acceleration template), the
// accuracy, the damping, the time and steps, the external force.
RespOutputRows RespConditionRows(const RespOutputValues& v);
// The masses: none, one for every node, or a row a node with a positive
// mass (the report writes no row for none).
RespOutputRows RespMassRows(const RespOutputValues& v);
// The extremes: a heading (not in the HTML page and the report), the
// columns' captions and the fifteen kinds with the labels' texts.
RespOutputRows RespMaxRows(const RespOutputValues& v);
// The head of the node history: a heading, the node, its largest
// displacement and its time; then the node grid's captions and rows.
RespOutputRows RespNodeHeadRows(const RespOutputValues& v);
RespOutputRows RespNodeGridRows(const RespOutputValues& v);
// The head of the forces, worded by each format its own way, with the time
// of the output step shown; then the force grid's captions and rows.
RespOutputRows RespStressHeadRows(const RespOutputValues& v);
RespOutputRows RespForceGridRows(const RespOutputValues& v);

// The rows format f writes.
std::vector<tables::Row> RowsIn(const RespOutputRows& rows, tables::Format f);
// A cell's text in format f (texts as they stand).
std::string CellText(const tables::Cell& cell, tables::Format f);
std::vector<std::string> CellTexts(const tables::Row& row, tables::Format f);

}  // namespace vibration
