#pragma once
// The one document object of the frame program: the model tables, the
// settings, the program environment and the state of the main window that
// the original design kept at module level. The main window owns it; logic
// functions take it, or the table they need, by reference.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/env/app_env.h"
#include "common/env/program_paths.h"
#include "common/text/split_fields.h"
#include "frame/document/analysis_tables.h"
#include "frame/document/frame_grids.h"
#include "frame/document/frame_settings.h"
#include "frame/document/grade_groups.h"
#include "frame/document/model_tables.h"
#include "frame/document/section_library.h"
#include "frame/document/picture_view.h"
#include "frame/document/result_view.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/data_file_lock.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/out_template_check.h"
#include "frame/shell/path_files.h"
#include "frame/shell/section_tags.h"
#include "frame/shell/std_color_set.h"

namespace frame {

// Exchange values shared by every modal dialog of the frame program.
struct DialogExchange {
  std::int16_t DialogResult = 0;       // -1 closed without a choice, 1 OK
  std::int16_t PlaneDialogResult = 0;  // answer of the plane chooser
  std::array<std::int16_t, 21> DlgIntArgs{};   // used from index 1
  std::array<double, 21> DlgRealArgs{};        // used from index 1
  std::array<std::string, 21> DlgTextArgs;     // element 0: history dialog
  std::int16_t DlgFlagArg = 0;
};

// Picture editing state that the Esc key and the page changes reset.
struct PickState {
  std::int16_t ElemPickMode = 0;  // selected OptElemImg option
  std::int16_t NodePickMode = 0;  // selected OptNodeImg option
  std::int16_t PickStep = 0;      // 1 after the first click of a two-click operation
  std::array<double, 3> MoveOrigin{};
  std::int16_t PicMode = 0;       // 0 none, 1 pan, 2 zoom, 3 rotate
  std::int16_t DragState = 0;
};

// One entry of the undo or redo list: the kind and index as decimal texts,
// the text before and after the change.
struct UndoEntry {
  std::string Kind, Index, OldText, NewText;
  bool operator==(const UndoEntry&) const = default;
};

// The undo and redo history of the model in memory. Entries 1..UndoPos can
// be undone, 1..RedoPos redone; snapshot entries own the "U" and "R"
// snapshot files 1..UndoFileCount and 1..RedoFileCount.
struct UndoLog {
  std::int16_t UndoStep = 100;      // growth step of the entry tables
  std::int16_t UndoCapacity = 100;  // highest entry the tables hold now
  std::vector<UndoEntry> UndoEntries = std::vector<UndoEntry>(101);
  std::vector<UndoEntry> RedoEntries = std::vector<UndoEntry>(101);
  std::int16_t UndoPos = 0;
  std::int16_t RedoPos = 0;
  std::int16_t UndoFileCount = 0;
  std::int16_t RedoFileCount = 0;
  // A change is recorded only while both are on: [0] (RecordingOn1) is the
  // switch of the input editors, [1] (RecordingOn2) the one that compound
  // commands and page changes turn off while they run.
  std::array<bool, 2> UndoSwitches{true, true};
  std::string UndoOldText;  // text of the box being edited before the change
};

// What the recent-files dialog and its lists hold besides the two options
// kept with the settings.
struct RecentState {
  std::vector<std::string> RecentPaths;  // at most 12 folders, the latest first
  std::vector<std::string> RecentFiles;  // at most 20 full paths, the latest first
  std::string RecentSelFolder;           // the dialog's choice
  std::string RecentSelFile;
  std::int16_t SkipRecentOnce = 0;  // the open command restarts straight into its file dialog
};

struct FrameDoc {
  FrameDoc() = default;
  FrameDoc(const FrameDoc&) = delete;
  FrameDoc& operator=(const FrameDoc&) = delete;
  FrameDoc(FrameDoc&&) = default;
  FrameDoc& operator=(FrameDoc&&) = default;

  BuildConstants Build;
  std::string FramePlane;  // "", "2D", "XY", "XZ" or "YZ"

  env::ProgramPaths Paths;
  env::ProcessIdentity Process;
  std::vector<env::CadProgram> CadPrograms;

  // Main-window flags.
  std::int16_t DataChanged = 0;
  std::int16_t ResultShown = 0;
  std::int16_t InUpdate = 0;
  std::array<std::int16_t, 3> LoadingFlags{};
  std::int16_t SaveDone = 0;

  // The data file the program holds open, and the lock that marks it as
  // in use while it is.
  std::string OpenFilePath;
  std::int16_t OpenedReadOnly = 0;
  std::string DataBaseName;
  DataFileLock OpenFileLock;

  DialogExchange Dlg;
  FrameSettings Settings;
  ModelTables Model;
  FrameGrids Grids;
  MatRowCaptionTable MatRowCaptions;
  text::SplitFields Fields;

  // Shared data found at start-up: material-grade files, section-shape
  // folders, the template folder and the template titles, the standard
  // colours, the report section tags and the current output template.
  ZaisituPathList Zaisitu;
  ZairyoPathList Zairyo;
  TemplateFolder Templates;
  TemplateLists TemplateTitles;
  StdColorSet StdColors;
  SectionTagTable SectionTags;
  OutTemplateRows OutTemplate;

  // Address of the product-information page; a setting without a built-in
  // value. Only an http or https address is ever opened.
  std::string ProductWebAddress;
  UndoLog Undo;
  RecentState Recent;
  PickState Pick;

  // Material grades, the section library and the outlines drawn from it.
  GradeGroups Grades;
  SectionLibrary SecLib;
  SectionOutlines Outlines;

  // The analysis model and results of the last runs, the centre of gravity
  // and the log of the continuous calculation.
  AnalysisModel Analysis;
  ResultTables Results;
  OverLimitShape OverLimit;  // of the last run, when it moved too far
  JuusinResult Juusin;
  BatchLog Batch;
  std::vector<double> MemberLengths;  // per member 0..count, read by the result grids
  double StructureMass = 0;  // kg, node and member masses of the last analysis run

  std::int16_t BatchState = 0;  // -1 while a continuous calculation runs
  std::int16_t AnimRunning = 0;
  std::int16_t MouseOnPic = 0;
  double DesignHeight = 0;

  // What the result pages show besides their grids, and their selections.
  ResultView ResultPages;

  // What the last redraw of the model picture left behind for picking,
  // reports, exports and the animation.
  PictureView Picture;

  int CurZaiNo = 0;
  int ShosaiElemNo = 0;    // member of the member view of the detail page
  int ForceSelElemNo = 0;  // member selected in GridForce
};

}  // namespace frame
