#pragma once
// The steps of the beam program's start-up and shutdown that are logic:
// the environment with the process prefix "BOLKTMP_" and the process id,
// the defaults and the settings file, the path files and the template
// folder's files, the recent files, the data file named on the command line
// (with the lock beside it) or the clone transfer file, the copy of the data
// written on exit and read by "前回終了時の続きからスタート", and the
// messages of start-up and shutdown. The window runs them in its order and
// shows what they return.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"
#include "beam/files/beam_files.h"
#include "beam/results/result_columns.h"
#include "common/env/app_env.h"
#include "common/picture_settings/std_color_set.h"
#include "common/program_files/path_files.h"
#include "common/startup/clone_start.h"
#include "common/startup/command_line.h"
#include "platform/core/message_box.h"

namespace beam {

// The work folder, the program folder and the process's prefixes
// (InitAppEnv with "BOLKTMP_"). When no work folder can be set up the
// result says so with its messages, and the program ends.
env::EnvSetupResult InitBeamEnv(const env::EnvInputs& inputs, BeamSession& session);

// The defaults of every setting (ApplyBeamDefaults), then the settings file
// over them when it exists; true when it was read.
bool LoadLastRunSettings(BeamModel& model, BeamSession& session, double screenWidthTwips, double screenHeightTwips);

// How the data files are read with the settings in force: the factors of
// the single base strength of the oldest files, the section values' digits.
BeamReadOptions BeamReadOptionsOf(const BeamSession& session);

// What start-up reads from the program folder and the template folder.
struct BeamProgramFolder {
  program_files::ZaisituPathList Zaisitu;  // ComboZaisituPath, the grade file in use selected
  program_files::ZairyoPathList Zairyo;    // ComboZairyoPath of the section dialog
  program_files::TemplateFolder Templates;
  // Titles of the result column-width templates 1 to 4 (index 0 unused),
  // empty for a template that is missing or of another program.
  std::array<std::string, kResultColumnTemplates + 1> ResColTitles;
  picture_settings::StdColorSet StdColors;
  // The user chose to end the program at a missing path; nothing after
  // that question was read.
  bool EndProgram = false;
};

// The path files in the order start-up reads them (their questions through
// ask), the titles of "TplBolkResColSet01.csv" to "...04.csv" (tag
// "BOLK12") and the standard colours of the template folder.
BeamProgramFolder ReadBeamProgramFolder(const BeamSession& session, const program_files::PathFileAsk& ask);

// The recent folders and files and the dialog's two options from the
// recent-files list of the work folder, when it exists (over the options
// of the settings file).
void ReadBeamRecentFile(BeamSession& session);

// The output template's name ("Default.ZSB" for none) and the report
// picture's scale (100 for one below 1), as start-up takes them.
void PrepareReportSettings(BeamSession& session);

// The command line: the path named, classified by its name; a ".ct$" file is
// a clone start only when it is a clone transfer file (its marker on the
// first line), any other (a history copy, an undo snapshot) is a data file
// that is read and kept.
startup::CommandLineFile ParseBeamCommandLine(const std::string& text);

// Asks a question and returns whether the answer was OK.
using StartupAsk = std::function<bool(const platform::MsgShown&)>;

struct StartFileOpened {
  bool Opened = false;      // a model was read and is in place
  bool CloneStart = false;  // it came from a clone transfer file
  // The window stands 100 twips right of and below its restored place.
  bool ShiftWindow = false;
  std::string Caption;      // the window's caption when Opened
  // What to show: the completion message, or why nothing was opened.
  std::vector<platform::MsgShown> Messages;
};

// Opens the command line's file. A data file is held under the lock beside
// it; when another instance holds it, or it cannot be written, ask decides
// whether to read it read-only (the read-only question); Cancel opens
// nothing. The file is read into a fresh model that replaces the
// document's only when it was read whole; a failed read releases the lock,
// changes nothing and is reported. A clone transfer file is read, deleted
// and named after itself with the data extension (no lock, no file to
// save to), so that the clone's data are an unsaved copy. The data-changed
// mark is clear afterwards.
StartFileOpened OpenBeamCommandLineFile(BeamModel& model, BeamSession& session, BeamView& view,
                                        const startup::CommandLineFile& file, const StartupAsk& ask);

// The clone start's folders and names: the data folder (the work folder
// for data never saved), the temporary-file prefix, the program and its
// data extension.
startup::CloneInputs BeamCloneInputs(const BeamSession& session);
// Writes the model as the clone transfer file that the second instance
// reads and deletes.
startup::WriteDataFileFn BeamCloneWriter(const BeamModel& model, const BeamSession& session);

// The copy of the data written on exit (Bolk12.def in the work folder,
// the current layout), whether or not the data were saved. Throws
// textfile::FileError when it cannot be written.
void WriteExitCopy(const BeamModel& model, const BeamSession& session);
// True when there is a copy to continue from: the start-up chooser offers
// "前回終了時の続きからスタート" only then.
bool HasExitCopy(const BeamSession& session);
// Reads the exit copy for "前回終了時の続きからスタート": the model takes
// no file name and no lock. Throws textfile::FileError, changing nothing,
// when it cannot be read whole.
void ReadExitCopy(BeamModel& model, BeamSession& session, BeamView& view);

}  // namespace beam
