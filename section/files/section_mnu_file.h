#pragma once
// The section program's last-run settings file Vesnor12.MNU in the work
// folder: 71 values one a line and then the report comment, one line of the
// file per line of the comment. Written by the save, registration,
// calculation and exit commands, read once at start-up over the built-in
// defaults. Numbers are written as the runtime writes them and read from
// the whole line; texts take the whole line, so that a title with a comma
// comes back whole. A value missing because the file ends early, or not a
// number of its type, keeps its default; nothing is refused: the file keeps
// the last run's conveniences, and the program starts without them. A last
// line without its line end, which the writer always writes, was cut
// inside: it is left out, and its value keeps its default too.

#include <string>
#include <vector>

#include "common/startup/settings_lines.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/document/section_view.h"

namespace section {

inline constexpr char kSectionMnuFileName[] = "Vesnor12.MNU";
inline constexpr char kSampleFolderName[] = "Sample";

std::string SectionMnuFilePath(const std::string& workDir);
std::string SectionSampleFolder(const std::string& workDir);

// Every value the file keeps at its built-in value, as a first run has it:
// the main window the screen's width and its height less 600 twips (in
// twips), the folders the work folder's "Sample", the grid accuracy 6, the
// division factor 3, torque and length 1000, the centroid shown and
// measured from the lower left, 4 significant digits, 20 contour
// divisions, the picture's texts 8 points, dimensions in magenta, the
// print preview's own defaults. Needs Paths.WorkDir.
//
// The values the file keeps stand in four parts of the document: most in
// the session's settings, with the data folder and the material file
// chosen; the data's own settings block and the calculation settings in
// the model; the picture's switches, font size and dimension colour in the
// view state.
void ApplySectionDefaults(SectionSession& session, SectionFileSettings& file, SectionCalcSettings& calc,
                          SectionViewState& view, double screenWidthTwips, double screenHeightTwips);

// Writes the whole file (to a temporary file renamed over the old one). The
// caller puts the main window's rectangle into session.Settings first.
startup::SettingsSaveResult SaveSectionMnuFile(const SectionSession& session, const SectionFileSettings& file,
                                               const SectionCalcSettings& calc, const SectionViewState& view);
// Reads the file over the values given; false when there is no file, and
// then nothing changes. A print font size not above 0 becomes 8.
bool ReadSectionMnuFile(SectionSession& session, SectionFileSettings& file, SectionCalcSettings& calc,
                        SectionViewState& view);

// Every line of the file with what it holds and its range.
std::vector<startup::SettingsField> SectionMnuFields(const SectionSession& session, const SectionFileSettings& file,
                                                     const SectionCalcSettings& calc, const SectionViewState& view);

}  // namespace section
