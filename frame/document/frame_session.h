#pragma once
// The working state of the frame program: what the main window keeps for
// the run besides the model and the view. The build's constants, the
// paths, the settings, the main window's flags and run state, the open
// file's lock, the shared data found at start-up (path lists, templates,
// colours, report section tags, the output template, the section library
// and the outlines drawn from it), undo and the recent files.
//
// The rule: a field belongs here when it is neither stored in a data file
// nor read by the analysis (that is the model, frame/document/frame_model.h)
// and does not only mirror what a page or the picture shows (that is the
// view, frame/document/frame_view.h): it says how the program works on
// the model, with which settings, files and history. Writers, the reports
// and the exports read the settings and paths of this part; only the window
// and the commands change it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/avi/avi_writer.h"
#include "common/env/app_env.h"
#include "common/env/program_paths.h"
#include "common/lock/data_file_lock.h"
#include "common/recent/recent_files.h"
#include "common/text/split_fields.h"
#include "common/undo/undo_log.h"
#include "frame/document/frame_settings.h"
#include "frame/document/generator_params.h"
#include "frame/document/out_template.h"
#include "frame/document/program_setup.h"
#include "frame/document/section_library.h"

namespace frame {

struct FrameSession {
  BuildConstants Build;

  env::ProgramPaths Paths;
  env::ProcessIdentity Process;
  std::vector<env::CadProgram> CadPrograms;

  // Main-window flags.
  bool DataChanged = false;  // the model has changes not saved
  bool ResultShown = false;  // the result grids show valid results of the current pattern
  // Three states: -1 the exit check pressed the save button, 0 the save
  // ended without writing the file, 1 the file was written.
  std::int16_t SaveDone = 0;

  // The data file the program holds open, and the lock that marks it as
  // in use while it is.
  std::string OpenFilePath;
  bool OpenedReadOnly = false;
  std::string DataBaseName;
  // The name the window's caption gives the model: the data file's name
  // (with its extension), a restored history entry's name, or empty for a
  // new model. The report header line names the model by it.
  std::string CaptionFileName;
  lock::DataFileLock OpenFileLock;

  FrameSettings Settings;
  text::SplitFields Fields;

  // Shared data found at start-up: material-grade files, section-shape
  // folders, the template folder and the template titles, the standard
  // colours, the report section tags and the current output template: the
  // cells of the template file last read, and the settings in force, which
  // are derived from those cells (ApplyOutTemplate) or committed by the
  // template editor.
  ZaisituPathList Zaisitu;
  ZairyoPathList Zairyo;
  TemplateFolder Templates;
  TemplateLists TemplateTitles;
  StdColorSet StdColors;
  SectionTagTable SectionTags;
  frame::OutTemplateTable OutTemplateTable;
  frame::OutTemplate OutTemplate;

  // Address of the product-information page; a setting without a built-in
  // value. Only an http or https address is ever opened.
  std::string ProductWebAddress;
  undo::UndoLog Undo;
  recent::RecentState Recent;
  // The bulk generators' settings and the highlights of their dialogs.
  GeneratorState Generators;

  // The section library and the outlines drawn from it.
  sections::SectionLibrary SecLib;
  SectionOutlines Outlines;

  std::int16_t BatchState = 0;  // -1 while a continuous calculation runs
  // The AVI settings, kept for the whole run; the prefix and the file name
  // come from the build (set when the animation is made).
  avi::AviSettings Avi;
};

}  // namespace frame
