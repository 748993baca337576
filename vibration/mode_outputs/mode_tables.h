#pragma once
// The mode program's output tables, described once for every format that
// writes them (the CSV file, the HTML page, the tab-separated result text
// and the report data file): the heading line of title and header text,
// the conditions with the damping coefficients (the critical ones only
// after a critical calculation), the added node masses and the modes with
// their frequencies and periods.
//
// A cell is a text, a whole number or a real (tables::Cell); each format
// words the numbers its own way (CellText). Where a format leaves a row or
// a column out, or words it differently, the description says so: the mass
// table's "なし" row is no row of the report, whose mass section is then
// empty; the report gives a mode's number without the sign's blank.

#include <string>
#include <vector>

#include "common/tables/table.h"
#include "vibration/mode_outputs/mode_values.h"

namespace vibration::mode {

// "計算タイトル", the title, "ファイル名，作成日付", the header text.
tables::Row HeadRow(const ModeOutputValues& v);

// The conditions' rows: the data file, the method, the accuracy and
// divisions, the two coefficients and, after a critical calculation, the
// two critical ones.
std::vector<tables::Row> ConditionRows(const ModeOutputValues& v);
// The critical line is written while the critical label shows a value above 0.
bool HasCriticalLine(const ModeOutputValues& v);

// The masses: none, one uniform mass, or a heading and a row per entry with
// a mass above 0 (the rows format f writes).
std::vector<tables::Row> MassRows(const ModeOutputValues& v, tables::Format f);
// Whether the list of masses is one mass for all (the masses above 0 of the
// entries after the first equal the first one's).
bool UniformMasses(const std::vector<double>& masses);

// The modes: the heading and a row per mode as format f writes them.
std::vector<tables::Row> ModeRows(const ModeOutputValues& v, tables::Format f);

// A cell's text in format f: a text as it stands; a number in the report's
// and the CSV's bare form, in the HTML page as the signed text, in the
// result text a whole number as plain digits and a real as the signed
// text.
std::string CellText(const tables::Cell& c, tables::Format f);

inline constexpr char kCommentLabel[] = "コメント";

}  // namespace vibration::mode
