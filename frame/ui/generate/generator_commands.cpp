/*
 * Runs the generator commands: each gathers its inputs from FrameDoc, shows a modal dialog, and
 * hands the confirmed choice to a builder that changes the model tables. Most commands pass the
 * builder as a lambda to BuildAsOneStep, which brackets it with the undo snapshot and withdraws
 * that snapshot on a refusal; the DXF import does the same by hand because its builder reports a
 * result record. After a change the commands end in AfterModelRewrite, once names, node page and
 * display group are up to date. Dialog choices live on in doc.Session, so the next run starts from
 * them.
 */
#include "frame/ui/generate/generator_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "common/textfile/file_error.h"
#include "frame/generate/dxf_import.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/grid_plane.h"
#include "frame/generate/lattice_builder.h"
#include "frame/generate/node_insertion.h"
#include "frame/generate/structure_addition.h"
#include "frame/generate/structure_wizard.h"
#include "frame/generate/wizard_files.h"
#include "frame/input/material_grades.h"
#include "frame/input/page_commit.h"
#include "frame/ui/generate/dxf_import_dialogs.h"
#include "frame/ui/generate/grid_plane_dialogs.h"
#include "frame/ui/generate/lattice_dialog.h"
#include "frame/ui/generate/node_insert_dialog.h"
#include "frame/ui/generate/structure_addition_dialog.h"
#include "frame/ui/generate/structure_wizard_dialog.h"
#include "frame/ui/input/input_host.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/shell/view_state_reset.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

constexpr char kWizardTitle[] = "節点作成ウィザード";

// The text is for display; the conversions themselves go by LengthFactor. Codes other than 1 and 2
// read as mm.
std::string LengthLabel(const FrameDoc& doc) {
  switch (doc.Model.Model.Units.Length) {
    case 1: return "(cm)";
    case 2: return "(m)";
    default: return "(mm)";
  }
}

// A snapshot taken for a change that was then refused leaves no undo step.
class SnapshotStep {
 public:
  // The mark is taken here, so the object has to be created before TakeUndoSnapshot; a mark taken
  // later would count the new snapshot as old. There is no destructor at work: unless Withdraw is
  // called, the undo step stays.
  explicit SnapshotStep(FrameDoc& doc) : doc_(doc), mark_(undo::MarkUndo(doc.Session.Undo)) {}
  void Withdraw() { undo::WithdrawUndo(doc_.Session.Undo, mark_); }

 private:
  FrameDoc& doc_;
  undo::UndoMark mark_;
};

void Refuse(const std::string& text, const char* title) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
}

// The wizard opens with the defaults file of the last confirmed run; a file
// that cannot be read gives way to the built-in conditions.
WizardParams WizardStart(FrameDoc& doc, const std::string& path) {
  std::error_code ec;
  // With no file on disk, the conditions confirmed earlier in this session are used, and without
  // those the built-in ones. An error from the exists check fills ec and counts as no file instead
  // of throwing.
  if (!std::filesystem::exists(path, ec)) return doc.Session.Generators.WizardLoaded ? doc.Session.Generators.Wizard : WizardParams{};
  try {
    return ReadWizardDefaults(path);
  } catch (const std::exception&) {
    // The session's conditions are not tried here: a file that exists but cannot be read leads to
    // the built-in ones even after an earlier run.
    Refuse("構造作成ウィザードの既定値ファイルを読み込めませんでしたので、初期値で開きます。", kWizardTitle);
    return WizardParams{};
  }
}

// New nodes and members (numbers above the old counts) are shown with the
// display group.
void JoinDisplayGroup(FrameDoc& doc, int oldNodes, int oldElems) {
  // Entry n of the group tables belongs to number n, and entry 0 is not touched. With 10 old nodes
  // and 14 now, entries 11 to 14 are set; when the count has not grown, the loop does not run. The
  // at() calls throw if a count exceeds the table.
  ViewState& view = doc.Session.Settings.View;
  for (int n = oldNodes + 1; n <= doc.Model.Model.Nodes.Count; ++n) view.GroupNodeIn.at(static_cast<std::size_t>(n)) = 1;
  for (int e = oldElems + 1; e <= doc.Model.Model.Elems.Count; ++e) view.GroupElemIn.at(static_cast<std::size_t>(e)) = 1;
}

// A builder's change as one undo step: the snapshot first, undo recording
// off while it runs, and after a refusal (shown under refusalTitle) no undo
// step at all. Nodes and members above the counts in groupFrom join the
// display group. True when the model changed.
bool BuildAsOneStep(FrameDoc& doc, InputHost& host, const char* title, const char* refusalTitle,
                    std::optional<std::pair<int, int>> groupFrom,
                    const std::function<std::optional<std::string>()>& build) {
  SnapshotStep step(doc);
  if (!TakeUndoSnapshot(doc, title)) return false;
  // The guard stays on until the function returns, so joining the display group is covered as well
  // as the build.
  const undo::CommandRecordingOff off(doc.Session.Undo);
  // A refused build must leave the model untouched, since the snapshot is withdrawn here and not
  // played back.
  if (const std::optional<std::string> refusal = build()) {
    step.Withdraw();
    Refuse(*refusal, refusalTitle);
    return false;
  }
  if (groupFrom) JoinDisplayGroup(doc, groupFrom->first, groupFrom->second);
  return true;
}

// The grid-plane settings that the last-run settings file keeps, taken into
// the generator state before a dialog opens and given back after it.
void TakeGridSettings(const FrameSettings& s, GeneratorState& g) {
  GridCopyParams& c = g.GridCopy;
  c.BaseNodeIndex = s.ElemCopy.ComboCopyNode;
  c.Side = s.ElemCopy.OptCopySide;
  c.SpanText = s.ElemCopy.CopyDistance;
  c.NoSupports = s.ElemCopy.ChkSupCopy;
  c.NoLoads = s.ElemCopy.ChkLoadCopy;
  c.MakeMembers = s.ElemCopy.ChkElemGen;
  c.MemberMat = s.ElemCopy.ComboCopyZai;
  c.MemberAngle = s.ElemCopy.TxtCopyZaiRA;
  c.SkipLowest = s.ElemCopy.ChkMinZ;
  GridMoveParams& m = g.GridMove;
  m.BaseNodeIndex = s.ElemMove.ComboKijunNode;
  m.Side = s.ElemMove.OptTaishoSide;
  m.DistX = s.ElemMove.MoveDistance[0];
  m.DistY = s.ElemMove.MoveDistance[1];
  m.DistZ = s.ElemMove.MoveDistance[2];
}

// Both assignments are positional lists, so the order of the values has to follow the order of the
// members in FrameSettings. A member inserted there in the middle shifts the values behind it.
void KeepGridSettings(const GeneratorState& g, FrameSettings& s) {
  const GridCopyParams& c = g.GridCopy;
  s.ElemCopy = {c.BaseNodeIndex, c.Side, c.SpanText, c.NoSupports, c.NoLoads, c.MakeMembers,
                c.MemberMat,     c.MemberAngle, c.SkipLowest};
  const GridMoveParams& m = g.GridMove;
  s.ElemMove = {m.BaseNodeIndex, m.Side, {m.DistX, m.DistY, m.DistZ}};
}

}  // namespace

void RunStructureWizard(FrameDoc& doc, InputHost& host, QWidget* parent) {
  // A non-empty FramePlane marks a plane frame, and the flag goes into the defaults file name.
  const bool plane = !doc.Model.FramePlane.empty();
  WizardSetup setup;
  setup.DefaultsPath = (std::filesystem::path(doc.Session.Paths.WorkDir) / WizardDefaultsName(plane)).string();
  setup.TemplateFolder = doc.Session.Templates.TemplateDir;
  setup.FramePlane = doc.Model.FramePlane;
  setup.LengthLabel = LengthLabel(doc);
  setup.Params = WizardStart(doc, setup.DefaultsPath);
  const std::optional<WizardChoice> choice = ShowStructureWizard(setup, doc.Model.Model, parent);
  if (!choice) return;
  // The choice is kept before the replace question and before the build, so the wizard's input
  // survives a "no" or a refusal.
  doc.Session.Generators.Wizard = choice->Params;
  doc.Session.Generators.WizardLoaded = true;
  NodeSetInputs& kept = doc.Session.Settings.NodeSet;
  kept.TxtPit = choice->Params.Pit;
  kept.TxtStep = choice->Params.Step;
  kept.ChkSupType = choice->Params.SupType;
  kept.ChkElemZ = choice->Params.ElemZ;
  kept.ChkLoadSet = choice->Params.LoadSet;
  // Replacing asks first when there is something to lose: an empty model goes straight on, and so
  // does adding.
  if (choice->Mode == WizardMode::Replace && (doc.Model.Model.Nodes.Count > 0 || doc.Model.Model.Elems.Count > 0) &&
      platform::MsgBox("現データを置き換えてもよろしいですか？", platform::MsgButtons::YesNo,
                       platform::MsgIcon::Information, kWizardTitle) != platform::MsgAnswer::Yes) {
    return;
  }
  const bool adding = choice->Mode == WizardMode::Add;
  std::array<double, 3> acc{};
  // The self-weight factors are stored as text and become numbers here, one for each axis.
  for (std::size_t i = 0; i < 3; ++i) acc[i] = Number(doc.Model.ClcSet.SelfWeightFactors[i]);
  const auto build = [&] {
    return BuildWizardStructure(doc.Model.Model, choice->Params, choice->Mode, LengthFactor(doc.Model.Model.Units.Length), acc);
  };
  // When adding, the group takes what lies above the old counts; when replacing, the count starts
  // from 0 and the whole new structure joins. Adding to 20 nodes starts at node 21, replacing
  // starts at node 1. The pair is evaluated before the build runs, which it must be, as the build
  // changes these counts.
  if (!BuildAsOneStep(doc, host, kWizardTitle, "作成条件チェック",
                      std::pair{adding ? doc.Model.Model.Nodes.Count : 0, adding ? doc.Model.Model.Elems.Count : 0}, build)) {
    return;
  }
  // The question comes up just when existing names would be overwritten. Answering no leaves the
  // names alone but keeps the structure that was built.
  if (!WizardNamesReplaceExisting(doc.Model.Model, choice->Params) ||
      platform::MsgBox("既存の材料名称を書き換えてもよろしいですか？", platform::MsgButtons::YesNo,
                       platform::MsgIcon::Information, kWizardTitle) == platform::MsgAnswer::Yes) {
    WriteWizardNames(doc.Model.Model, choice->Params);
  }
  AfterModelRewrite(doc, host);
}

void RunGridCopyMove(FrameDoc& doc, InputHost& host, int index, QWidget* parent) {
  // Index 0 copies a plane; other values move one. Leaving here comes before the settings are
  // taken over, so an empty model changes nothing.
  if (doc.Model.Model.Elems.Count == 0) return;
  GeneratorState& gen = doc.Session.Generators;
  const auto redraw = [&host] { host.Dsp_Pic(); };
  const bool copy = index == 0;
  TakeGridSettings(doc.Session.Settings, gen);
  // The destructor writes the generator state back to the settings on each way out below: cancel,
  // refusal and success. The copy dialog therefore has to restore what it changed when cancelled,
  // or the changes would end up in the settings.
  struct Keep {
    FrameDoc& doc;
    ~Keep() { KeepGridSettings(doc.Session.Generators, doc.Session.Settings); }
  } keep{doc};
  const bool confirmed = copy ? ShowGridCopyDialog(gen, doc.Model.Model.Nodes.Count, LengthLabel(doc), redraw, parent)
                              : ShowGridMoveDialog(gen, doc.Model.Model.Nodes.Count, LengthLabel(doc), redraw, parent);
  if (!confirmed) return;
  const char* title = copy ? "通りコピー機能" : "通り移動機能";
  // The builders read gen when the lambda runs, after the dialog has stored the confirmed values
  // in it.
  const auto build = [&] { return copy ? CopyGridPlane(doc.Model.Model, gen.GridCopy) : MoveGridPlane(doc.Model.Model, gen.GridMove); };
  if (!BuildAsOneStep(doc, host, title, title, std::pair{doc.Model.Model.Nodes.Count, doc.Model.Model.Elems.Count}, build)) return;
  CommitNodePage(doc.Model.Model);
  AfterModelRewrite(doc, host);
}

void RunLatticeWall(FrameDoc& doc, InputHost& host, QWidget* parent) {
  constexpr char kTitle[] = "格子壁作成";
  ModelTables& model = doc.Model.Model;
  LatticeSetup setup;
  // The same factor goes to the dialog and later to BuildLattice, so what is shown and what is
  // built use one scale.
  setup.LengthFactor = LengthFactor(model.Units.Length);
  setup.Serial = NextLatticeSerial(model.Materials);
  const char* forces[] = {"(kgf)", "(t)", "(N)", "(kN)"};
  // The force unit is checked before it indexes the table; a code outside 0 to 3 gives an empty
  // label.
  setup.ForceLabel = model.Units.Force >= 0 && model.Units.Force <= 3 ? forces[model.Units.Force] : "";
  // Without a current grade group the list stays empty and the dialog opens all the same.
  if (const GradeGroup* group = CurrentGradeGroup(doc.Model.Grades)) {
    for (const GradeEntry& g : group->Grades) {
      // Density and Poisson's ratio as the grade list shows them, to six
      // significant digits.
      const auto six = [](double v) { return basic::Val(format::FormatSigDigits(v, 6, 0)); };
      // The modulus and the five strengths are converted to the model's units, while density and
      // Poisson's ratio are just rounded. The strengths start empty and are filled by the loop
      // below.
      LatticeGrade grade{g.Grade, GradeStressInUnits(g.E, model.Units), {}, six(g.Density), six(g.Poisson)};
      for (std::size_t i = 0; i < 5; ++i) grade.Strength[i] = GradeStressInUnits(g.Strength[i], model.Units);
      setup.Grades.push_back(grade);
    }
  }
  setup.GradeIndex = doc.Session.Generators.LatticeGradeIndex;
  // Material numbers start at 1. A material counts as free when its section name is empty, and the
  // free numbers are listed in ascending order.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    if (model.Materials.Rec[m].SectionName.empty()) setup.FreeMaterials.push_back(m);
  }
  const std::optional<LatticeChoice> choice = ShowLatticeDialog(model, setup, doc.Session.Generators, [&host] { host.Dsp_Pic(); }, parent);
  if (!choice) {
    // The dialog can redraw the picture through the callback while it is open, so the picture is
    // drawn again after a cancel.
    host.Dsp_Pic();
    return;
  }
  // The grade is remembered before the build, so a refused lattice still reopens with it.
  doc.Session.Generators.LatticeGradeIndex = static_cast<std::int16_t>(choice->GradeIndex);
  const auto build = [&] { return BuildLattice(model, choice->Grid, choice->Build, setup.LengthFactor); };
  if (!BuildAsOneStep(doc, host, kTitle, kTitle, std::pair{model.Nodes.Count, model.Elems.Count}, build)) return;
  // Set before AfterModelRewrite, so the request is in place when the window is refreshed.
  model.SectionOutlineRefresh = 1;
  AfterModelRewrite(doc, host);
}

void RunStructureAddition(FrameDoc& doc, InputHost& host, QWidget* parent) {
  constexpr char kTitle[] = "構造追加";
  // The group as it was decides what the group import takes; the picture
  // shows the whole model while the structure is placed.
  ViewState& view = doc.Session.Settings.View;
  // The flag and both membership tables are copied before the group is switched off, because the
  // dialog needs the group as it stood when the command began. GroupDspOn is not set back on any
  // path below.
  const bool groupActive = view.GroupDspOn != 0;
  const std::array<std::int16_t, 1000> nodeIn = view.GroupNodeIn, elemIn = view.GroupElemIn;
  view.GroupDspOn = 0;
  host.Dsp_Pic();
  const ImgSetSettings& img = doc.Session.Settings.ImgSet;
  AddPreviewSettings preview;
  preview.AxisMarkPos = img.OptAxisG;
  preview.ShowNodeNo = img.ChkNodeNo == 1;
  preview.ShowNodePoint = img.ChkNodePntDsp == 1;
  // The stored font choice is limited to 0 to 2, so a stored 5 becomes 2.
  preview.FontSizeIndex = std::clamp<int>(img.ComboFontSize, 0, 2);
  preview.AxisSizeText = img.TxtAxisGMax;
  preview.SupSizeText = img.TxtSupMax;
  preview.LoadSizeText = img.TxtLoadMax;
  preview.NodePointSizeText = img.TxtNodePntDsp;
  // A reference, not a copy: the structure picked in the dialog is read back from memory.Structure
  // by the build below.
  AddDialogMemory& memory = StructureAdditionMemory();
  StructureAdditionDialog dialog(doc, memory, LengthLabel(doc), doc.Session.Paths.DataDir, groupActive, nodeIn, elemIn, preview, parent);
  // 1 is the value of QDialog::Accepted. The dialog is a local object here because its placement
  // is read after the modal loop has ended.
  if (platform::ExecModal(dialog) != 1) {
    host.Dsp_Pic();
    return;
  }
  const AddPlacement placement = dialog.Placement();
  // MergeAddedStructure refuses with a record; the lambda takes out its text, the form
  // BuildAsOneStep expects.
  const auto build = [&]() -> std::optional<std::string> {
    if (const std::optional<AddRefusal> refusal = MergeAddedStructure(doc.Model.Model, memory.Structure, placement)) {
      return refusal->Text;
    }
    return std::nullopt;
  };
  // With nullopt the merged nodes and members are not entered in the display group by this step.
  if (!BuildAsOneStep(doc, host, kTitle, kTitle, std::nullopt, build)) return;
  // Added spring and column-base supports get their entries.
  CommitNodePage(doc.Model.Model);
  doc.Model.Model.SectionOutlineRefresh = 1;
  AfterModelRewrite(doc, host);
}

bool RunNodeInsertion(FrameDoc& doc, InputHost& host, int member, bool askPosition, QWidget* parent,
                      const QPoint* corner) {
  constexpr char kTitle[] = "節点挿入";
  ModelTables& model = doc.Model.Model;
  // An insertion adds one node and one member, so a model exactly at either limit is already full.
  // Both limits are checked before the dialog, so no position is asked for in vain.
  if (model.Nodes.Count >= kMaxNodes) {
    Refuse("最大節点数を越えますので、節点の挿入はできません", kTitle);
    return false;
  }
  if (model.Elems.Count >= kMaxElems) {
    Refuse("最大要素数を越えますので、節点の挿入はできません", kTitle);
    return false;
  }
  const InsertMember m = InsertMemberOf(model, member);
  // A member number of 0 in the result and a length of 0 share one message; past this point the
  // start and end nodes can be used.
  if (m.Member == 0 || m.L == 0) {
    Refuse("長さが０の要素には節点を挿入できません．", kTitle);
    return false;
  }
  std::array<double, 3> xyz{};
  if (askPosition) {
    // The snap step is the length factor as a whole number. lround is used because a cast cuts
    // off: 9.9999 would become 9 and not 10.
    const int snap = static_cast<int>(std::lround(LengthFactor(model.Units.Length)));
    const std::optional<std::array<double, 3>> at =
        ShowNodeInsertDialog(model, member, snap, doc.Session.Generators, [&host] { host.Dsp_Pic(); }, parent, corner);
    if (!at) {
      host.Dsp_Pic();
      return false;
    }
    xyz = *at;
  } else {
    // The midpoint is the mean of the end coordinates: ends at (0, 0, 0) and (4000, 0, 3000) give
    // (2000, 0, 1500).
    const NodeRecord& s = model.Nodes.Rec[m.Start];
    const NodeRecord& e = model.Nodes.Rec[m.End];
    xyz = {(s.X + e.X) / 2, (s.Y + e.Y) / 2, (s.Z + e.Z) / 2};
  }
  // The insertion puts the new node and member in the display group itself.
  const auto build = [&] { return InsertNodeOnMember(model, doc.Session.Settings.View, member, xyz); };
  // A refusal returns false, so the caller can tell it from a finished insertion.
  if (!BuildAsOneStep(doc, host, kTitle, kTitle, std::nullopt, build)) return false;
  // A new node and member change the structure of every pattern.
  CommitNodePage(model);
  AfterModelRewrite(doc, host);
  return true;
}

void RunDxfImport(FrameDoc& doc, InputHost& host, QWidget* parent) {
  constexpr char kTitle[] = "DXFデータ取込";
  // A reference into the settings: what is written to it below is kept even if the import is given
  // up later.
  DxfImportSettings& kept = doc.Session.Settings.FileDXFIN;
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "ＤＸＦファイルを開く";
  request.filter = "DXFﾌｧｲﾙ(*.dxf)|*.dxf";
  request.initialDir = kept.DxfDir;
  request.fileName = kept.DxfFileName;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return;
  const std::filesystem::path chosen(*path);
  // Folder and name are stored before the file is examined, so the next file dialog opens at the
  // same place even when this file turns out unreadable.
  kept.DxfDir = chosen.parent_path().string();
  kept.DxfFileName = chosen.filename().string();
  std::error_code ec;
  // A name that is not an ordinary file ends the command without a message; an error from the
  // check is treated the same way.
  if (kept.DxfFileName.empty() || !std::filesystem::is_regular_file(chosen, ec)) return;

  DxfParse parsed;
  try {
    parsed.Drawing = ReadDxfFile(*path);
  } catch (const textfile::FileError& e) {
    parsed.Error = e.what();
  }
  if (!parsed.Drawing) {
    Refuse("DXFファイルとして読み込めません。\n" + parsed.Error, kTitle);
    return;
  }
  const DxfDrawing& drawing = *parsed.Drawing;

  DxfDialogSetup setup;
  setup.Path = *path;
  setup.NodeCount = doc.Model.Model.Nodes.Count;
  setup.LengthLabel = LengthLabel(doc);
  setup.FramePlane = doc.Model.FramePlane;
  setup.Layers = DxfLayers(drawing);
  const std::optional<int> mode = ShowDxfOptions(kept, setup, parent);
  // Cancelling the options leaves the model, the display group and the undo list untouched.
  if (!mode) return;

  // Filled from kept after the dialog has closed, so the options reflect what was set there.
  DxfImportOptions options;
  options.ElemKind = kept.OptDxfType;
  options.Plane = kept.OptDxfType2;
  options.PlaneCoord = kept.TxtZahyo;
  options.OriginAtLowerLeft = kept.ChkKijun == 1;
  options.UseLayerMaterials = kept.ChkDxfLayZaiNo == 1;
  options.LayerFilter = kept.ComboLayer;
  // Updating needs something to update: in a model without nodes, mode 1 is handled as a plain
  // import.
  options.Update = *mode == 1 && doc.Model.Model.Nodes.Count > 0;
  if (options.UseLayerMaterials) {
    // One entry for each layer, in drawing order of setup.Layers, with the layer name in the first
    // and last fields and the two between left blank for the dialog.
    for (const std::string& name : setup.Layers) options.Layers.push_back({name, "", "", name});
    if (!ShowDxfLayerMaterials(options.Layers, doc, host, parent)) return;
  }

  // From here on the window changes even if nothing is imported: the group is reset and the first
  // pages come to the front.
  ResetDspGroup(doc.Session.Settings.View);
  host.ShowMainPage(0);
  host.ShowInputPage(0);
  // An update enters nodes and members from number 1 in the display group, a plain import those
  // above the old counts. The counts have to be read before ImportDxf changes them.
  const int oldNodes = options.Update ? 0 : doc.Model.Model.Nodes.Count;
  const int oldElems = options.Update ? 0 : doc.Model.Model.Elems.Count;
  // The steps of BuildAsOneStep written out, since ImportDxf reports Changed and Empty where the
  // other builders return a refusal text.
  SnapshotStep step(doc);
  if (!TakeUndoSnapshot(doc, kTitle)) return;
  DxfImportResult result;
  {
    const undo::CommandRecordingOff off(doc.Session.Undo);
    result = ImportDxf(doc.Model.Model, drawing, options, LengthFactor(doc.Model.Model.Units.Length), doc.Model.FramePlane);
  }
  if (!result.Changed) {
    // Nothing read: no undo step, the model as it was.
    step.Withdraw();
    // Empty means the drawing held nothing usable and gets a message; otherwise the grids and the
    // picture are just drawn again.
    if (result.Empty) {
      Refuse("要素データがありません．", kTitle);
    } else {
      host.Dsp_Grid_All();
      host.Dsp_Pic();
    }
    return;
  }
  JoinDisplayGroup(doc, oldNodes, oldElems);
  // Names are written when they overwrite nothing or when the user agrees. The order of the
  // conditions keeps the question away when it is not needed.
  if (options.UseLayerMaterials &&
      (!DxfNamesReplaceExisting(doc.Model.Model.Materials, options.Layers) ||
       platform::MsgBox("既存の材料名称を書き換えてもよろしいですか？", platform::MsgButtons::YesNo,
                        platform::MsgIcon::Information, "ＤＸＦデータの読み込み") == platform::MsgAnswer::Yes)) {
    WriteDxfLayerNames(doc.Model.Model.Materials, options.Layers);
    doc.Model.Model.Materials.Current = 1;
  }
  AfterModelRewrite(doc, host);
}

}  // namespace frame
