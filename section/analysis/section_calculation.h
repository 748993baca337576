#pragma once
// The section calculation on the section model: the outline traced from
// the shape table, the grid and mesh built into the mesh tables, and either
// method's results written into the result record, as the mesh and
// calculation commands run them. Nothing here asks or shows anything: each
// step returns a status with the message a form shows.

#include <cstdint>
#include <string>

#include "section/analysis/corner_mesh.h"
#include "section/analysis/grid_placement.h"
#include "section/analysis/mesh_generation.h"
#include "section/analysis/mesh_remedy.h"
#include "section/analysis/outline_loops.h"
#include "section/analysis/section_properties.h"
#include "section/analysis/torsion_run.h"
#include "section/document/section_model.h"

namespace section {

// The shape table's elements, rows 1..count.
OutlineShape ShapeOf(const ShapeElemTable& shape);

// The coincident-point tolerance of the calculation settings (mm); a text
// that is no positive number gives the default 0.001.
double SameTolOf(const SectionCalcSettings& settings);
// The same as a message shows it: as typed, or the default's digits where
// the text gave none.
std::string SameTolTextOf(const SectionCalcSettings& settings);

// The outline of the model's shape, traced and checked.
TraceResult TraceModelOutline(const SectionModel& model);

// The grid pitch accuracy and the circle and arc division factor the grid
// is laid with, as their scroll bars offer them.
inline constexpr int kMinGridAccuracy = 1, kMaxGridAccuracy = 20;
inline constexpr int kMinArcFactor = 1, kMaxArcFactor = 5;

// A grid setting's text as the whole number the grid takes: its fraction
// cut off, then brought into lo..hi; a text without a number counts as 0
// and one beyond a double's range as beyond the bound on its side.
int GridSettingOf(const std::string& text, int lo, int hi);

// The mesh settings from the data file's accuracy and division factor, the
// singular-point type and the tolerance.
MeshSettings MeshSettingsOf(const SectionModel& model, GridType type);

enum class MeshCommandStatus : std::uint8_t {
  Done,
  BadOutline,  // the outline is open, crosses itself, a hole touches it, or it lies beyond the mesh's range
  NoGrid,      // too many grid lines, or nothing to lay a grid on
  NodeLimit,
  ElementLimit,
  Stopped,
  Failed,      // the mesher's own failures: a cell it could not cut, an element of no area
};

struct MeshCommandResult {
  MeshCommandStatus status = MeshCommandStatus::Done;
  std::string message;
  bool manyCells = false;  // the grid warning: the mesh may reach a limit
  double x = 0, y = 0;     // the place of an outline fault, mm
  std::int32_t cellI = -1, cellJ = -1;
  // At a limit or a fault of the mesher: the setting the message names as
  // the one that meshes, when one does.
  MeshRemedy remedy;
  // A pitch below the finest: the pitch (mm) and the highest accuracy
  // whose pitch is laid (0 none).
  double pitch = 0;
  int finest = 0;
};

// Lays the grid of the chosen type over the traced outline into
// model.Mesh: the grid lines and the outline polyline cut by the grid's
// pitch, without a mesh; clears the results. A refusal leaves the tables
// as they were.
MeshCommandResult PlaceModelGrid(SectionModel& model, GridType type);
// True when the mesh tables hold a grid laid over the present outline (an
// outline change drops the polyline, so the grid is laid again).
bool HasPlacedGrid(const SectionMesh& mesh);
// Meshes the section into model.Mesh on the grid that stands, with the
// lines moved or deleted by hand; lays one first when there is none: the
// boundary nodes, then the mesh (mesh_generation.h). MeshErr, MeshStop and
// DupNodeWarned start at 0. A mesh made is checked as the calculation
// checks it (its nodes, the mid-side nodes it adds, every element at its
// Gauss points) before it is taken. Every failure leaves no nodes and no
// elements (the grid stays), MeshErr and MeshStop telling a limit and a
// stop; a limit, a fault of the mesher and a pitch below the finest are
// refused with the setting that meshes named (mesh_remedy.h), tried on a
// copy of the section. Clears the results.
MeshCommandResult MakeModelMesh(SectionModel& model, GridType type, const MeshProgress& progress = {});
// The last step of the mesh command: the mesh just made in the tables
// checked as the calculation checks it (no two nodes at one point, the
// mid-side nodes among them; room for the mid-side nodes; no element
// folded at a Gauss point). Refused, with the calculation's message after
// the mesher's own, it leaves no nodes and no elements (MeshErr 1 at the
// node limit).
MeshCommandResult TakeMadeMesh(SectionMesh& mesh);

// The node-limit refusal of the mesh command: the usual text, or where
// the outline's own points (boundaryNodes) fill the corner-node table,
// that no setting helps but fewer lines. The mesh command then names the
// setting that meshes (mesh_remedy.h).
std::string NodeLimitMessage(std::int32_t boundaryNodes);

// The corner mesh of the mesh tables (as meshed, read from a file or edited
// by hand): nodes with a number of 1 or more, elements 1..ElemCnt.
CornerMesh CornerMeshOf(const SectionMesh& mesh);

// The three inputs of a calculation from their boxes: a moment or length
// not above 0 is taken as 1 (and the box is to show "1").
struct CalcInputs {
  double shearModulus = 0;
  double moment = 1;
  double length = 1;
  bool momentCorrected = false;
  bool lengthCorrected = false;
};
CalcInputs ReadCalcInputs(const std::string& young, const std::string& torque, const std::string& length);

enum class CalcMethod : std::int16_t { FiniteElement = 0, LineIntegral = 1 };

enum class CalcStatus : std::uint8_t {
  Done,
  BadOutline,
  NoMesh,
  BadShearModulus,
  NodeLimit,
  DuplicateNode,
  BadElement,
  Singular,
  ZeroTorsion,
  ZeroDistance,
  NoArea,
  ElementOutside,  // an element of the mesh lies outside the outline (in a hole, or beyond it)
};

struct CalcOutcome {
  CalcStatus status = CalcStatus::Done;
  std::string message;
  // The solver files could not be written into the work folder (the
  // calculation itself stands): why, for a message.
  std::string filesMessage;
  std::int32_t element = -1;  // 1-based mesh element at fault
  std::int32_t nodeA = -1, nodeB = -1;  // 1-based mesh nodes at fault
};

// The share by which J of the finite elements may lie above the exact
// value (the engine's estimate, which bounds the true share on the walls
// tried) beyond which J is not presented without a warning.
inline constexpr double kUnresolvedTorsionShare = 0.011;
// The like share of the stresses the results show (J's share with it),
// beyond which they are not presented without a warning.
inline constexpr double kUnresolvedStressShare = 0.01;
// The warning that goes with J (and the stresses) where the mesh leaves
// either share unresolved, naming the place (mm) and the accuracy that
// resolves it; empty where neither share is more.
std::string UnresolvedTorsionNote(double share, double tauShare, double x, double y, int accuracy);

// Runs one calculation into model.Result (and model.Tors for the finite
// elements). On any failure the record is left marked invalid and no
// property is written from a partial run. A finite-element run that reached
// the solver leaves its input file and report in workFolder when one is
// given (the report ends "ERR" when the solver refused the mesh). A
// finite-element run tells its progress: 4 when the mesh passed its checks,
// then the solver's points (RunTorsion), 100 when the results are stored;
// the line integral tells none.
CalcOutcome Calculate(SectionModel& model, CalcMethod method, const CalcInputs& inputs,
                      const std::string& workFolder = {}, const CalcProgress& progress = {});

}  // namespace section
