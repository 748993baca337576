#pragma once
// The older beam data files of one load case: the version-9 layout (".Z9B",
// also ".Z8B" and ".Z7B") and the version-6 layout (".Z6B"). Point loads,
// moments and distributed loads are kept per node; a read makes them load
// pattern 1 with trapezoidal loads, a write keeps the current pattern's
// loads with the distributed ones as node loads (beam_legacy_loads.h).
//
// What a write loses: every pattern but the current one (and its name,
// comments and safety class), the trapezoidal loads as such, the material
// colours, added masses and the current material; the version-6 layout
// besides materials 19 to 200, the material names and group, node masses
// and attention flags, the moving conditions' masses and the step amounts.
// A read refuses a file it cannot read whole, as the current reader does.

#include <string>
#include <string_view>

#include "beam/document/beam_model.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_file_io.h"

namespace beam {

inline constexpr char kZ9BHeader[] = "ゼンク構造解析９以前－はりの計算 データファイル（文字列は引用符を二重化）";
inline constexpr char kZ6BHeader[] = "ゼンク構造解析６－はりの計算 データファイル（文字列は引用符を二重化）";
// The materials of the version-6 layout.
constexpr int kZ6BMaterials = 18;

// The version-9 layout (WriteZ9BData): the current pattern's point loads
// and moments, its distributed loads as node loads, masses in kg, its GV in
// the self-weight section.
basic::SeqWriter Z9BText(const BeamModel& model, const SectionCaptions& section);
void WriteZ9BData(const BeamModel& model, const SectionCaptions& section, const std::string& path);

// ReadZ9BData: pattern 1 holds the file's loads, its GV and the name
// "Bolk7_Data", "Bolk8_Data" or "Bolk9_Data" by the extension of fileName
// (".Z7B", ".Z8B", else version 9); masses are kg; a node's material No 0
// stays 0. Throws textfile::FileError.
BeamModel ParseZ9BData(LineSource& in, const std::string& fileName);
BeamModel ReadZ9BData(const std::string& path);

// The version-6 layout (the save command's writing step for ".Z6B").
basic::SeqWriter Z6BText(const BeamModel& model, const SectionCaptions& section);
void WriteZ6BData(const BeamModel& model, const SectionCaptions& section, const std::string& path);

// The version-6 reader: pattern 1 "Bolk6_Data"; materials 1 to 18 without
// names; no masses, flags or steps. Throws textfile::FileError.
BeamModel ParseZ6BData(LineSource& in);
BeamModel ReadZ6BData(const std::string& path);

// Puts the legacy loads into the working copy as trapezoidal loads and
// makes the working copy pattern 1, current, with its GV and name: what
// every older reader ends with. A file whose loads give more rows than a
// pattern holds is refused (textfile::FileError for the file label).
void FinishLegacyRead(const std::string& label, BeamModel& model, double gv, const std::string& patternName);

}  // namespace beam
