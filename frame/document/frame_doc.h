#pragma once
// The one document object of the frame program. Its FrameModel part is the
// model: what the data files store and the analysis reads
// (frame/document/frame_model.h). Around it FrameDoc keeps the session and
// view state that the original design kept at module level: the build's
// constants, the paths, the settings, the main window's flags, the open
// file's lock, the grids, the shared data found at start-up, undo, the
// recent files, the pick state, the section library and the outlines drawn
// from it, and what the result pages and the picture show. The main window
// owns it; readers, writers and the analysis take its FrameModel, the
// session's logic functions take it or the parts they need by reference.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/avi/avi_writer.h"
#include "common/env/app_env.h"
#include "common/env/program_paths.h"
#include "common/text/split_fields.h"
#include "common/undo/undo_log.h"
#include "frame/document/generator_params.h"
#include "frame/document/out_template.h"
#include "common/lock/data_file_lock.h"
#include "common/recent/recent_files.h"
#include "frame/document/frame_grids.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"
#include "frame/document/program_setup.h"
#include "frame/document/result_view.h"
#include "frame/document/section_library.h"

namespace frame {

// Picture editing state that the Esc key and the page changes reset.
struct PickState {
  std::int16_t ElemPickMode = 0;  // selected OptElemImg option
  std::int16_t NodePickMode = 0;  // selected OptNodeImg option
  std::int16_t PickStep = 0;      // 1 after the first click of a two-click operation
  std::array<double, 3> MoveOrigin{};
  std::int16_t PicMode = 0;       // 0 none, 1 pan, 2 zoom, 3 rotate
  std::int16_t DragState = 0;
};

// The multi-selection on the picture. A count is 1 plus the number of
// items selected while its selection runs and -1 otherwise; while the grid
// filter is on, the node and member grids list only the flagged rows.
struct MultiSelection {
  std::int16_t NodeSelCount = -1;
  std::int16_t ElemSelCount = -1;
  bool SelGridFilter = false;
  std::array<std::int16_t, kMaxNodes + 1> NodeSelFlag{};
  std::array<std::int16_t, kMaxElems + 1> ElemSelFlag{};
};

struct FrameDoc : FrameModel {
  FrameDoc() = default;
  FrameDoc(const FrameDoc&) = delete;
  FrameDoc& operator=(const FrameDoc&) = delete;
  FrameDoc(FrameDoc&&) = default;
  FrameDoc& operator=(FrameDoc&&) = default;

  BuildConstants Build;

  env::ProgramPaths Paths;
  env::ProcessIdentity Process;
  std::vector<env::CadProgram> CadPrograms;

  // Main-window flags.
  bool DataChanged = false;  // the model has changes not saved
  bool ResultShown = false;  // the result grids show valid results of the current pattern
  bool InUpdate = false;     // a page change or a load commits the in-cell editors
  std::array<bool, 3> LoadingFlags{};  // raised while a file is loaded; the second also while the input grids
                                       // are refilled, the third also during start-up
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
  FrameGrids Grids;
  MatRowCaptionTable MatRowCaptions;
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
  PickState Pick;
  MultiSelection Select;
  // The bulk generators' settings and the highlights of their dialogs.
  GeneratorState Generators;

  // The section library and the outlines drawn from it.
  sections::SectionLibrary SecLib;
  SectionOutlines Outlines;

  std::int16_t BatchState = 0;  // -1 while a continuous calculation runs
  bool AnimRunning = false;  // a running animation ends at its next frame when it finds false
  // The diagram picture the model picture shows (kind + 1), 0 for the model
  // view.
  std::int16_t AniOutKind = 0;
  // The AVI settings, kept for the whole run; the prefix and the file name
  // come from the build (set when the animation is made).
  avi::AviSettings Avi;
  bool MouseOnPic = false;   // the pointer is over the picture: the mouse wheel acts on it
  // Last pointer position over the picture, in picture units (the wheel
  // zooms about it).
  double PicCursorX = 0, PicCursorY = 0;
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
