#pragma once
// The beam program's last-run settings file Bolk12.MNU in the work folder:
// one value a line, found by its line number, 219 lines and then the
// report comment, one line of the file per line of the comment. The
// settings of the session (BeamSession::Settings and its calculation
// settings, section unit, recent-files options and data folder) and the
// model's unit codes, title and comment are written on exit, before every
// calculation and by the clone start, and read once at start-up over the
// built-in defaults.
//
// Numbers are written as the runtime writes them and read from the whole
// line (blanks around them and a fraction without its zero, ".78", are
// read); the window rectangles, the report's sizes and margins are singles.
// Texts take the whole line, so that a title with a comma comes back as it
// was written. A value that is missing because the file ends early, or
// that is no number of its type, keeps its default; nothing is refused.

#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "common/startup/settings_lines.h"

namespace beam {

inline constexpr int kMnuFixedLines = 219;
inline constexpr char kDefaultTitle[] = "ここに出力タイトルを入力して下さい";
inline constexpr char kDefaultComment[] = "ここに出力コメントを入力して下さい";

// Every setting the file keeps at its built-in value, as a first run has
// it: the main window at the top left corner, the screen's width and its
// height less 600 twips; the data folder and the output folders the work
// folder's "Sample"; the unit codes mm, degree, N, mm without the Pa
// display; the title and the comment their placeholders. Needs
// Paths.WorkDir. The screen size is in twips.
void ApplyBeamDefaults(BeamModel& model, BeamSession& session, double screenWidthTwips, double screenHeightTwips);

// Ok, or why the file could not be written and the one message for the
// user (startup::SettingsSaveFailedMessage).
using MnuSaveResult = startup::SettingsSaveResult;

// Writes the whole file (to a temporary file renamed over the old one, so a
// failed write leaves the previous file as it was). The caller puts the
// main window's rectangle and the result columns' widths into
// session.Settings first.
MnuSaveResult SaveMnuFile(const BeamModel& model, const BeamSession& session);

// Reads the file over the values in the model and the session; false when
// there is no file, and then nothing changes. The result columns' widths
// below 10 twips are taken as 10.
bool ReadMnuFile(BeamModel& model, BeamSession& session);

// Every line of the file with what it holds and its range.
std::vector<startup::SettingsField> MnuFileFields(const BeamModel& model, const BeamSession& session);

}  // namespace beam
