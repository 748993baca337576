#pragma once
// The results of one load pattern as the result pages read them: checked
// against the analysis model they are read through before anything is
// read, with the units they were computed in. A pattern that is not solved,
// or whose results do not fit the analysis model, yields no source and a
// notice instead, so no page ever shows numbers that are not valid.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/document/model_tables.h"
#include "frame/document/result_view.h"
#include "frame/document/unit_labels.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// Notices of the result pages when a pattern's results cannot be shown.
inline constexpr const char* kNotCalculatedNotice = "この荷重パターンは計算されていません．計算を実行してください．";
inline constexpr const char* kResultFillFailedNotice = "計算結果を表示できませんでした：";
inline constexpr const char* kOutOfRangeCause = "表示できる範囲を超える値があります．";
inline constexpr const char* kResultMismatchNotice =
    "計算結果が現在の解析モデルと一致しないため表示できません．計算を実行してください．";

// Display factors and labels of a pattern's results: lengths, forces,
// moments and stresses in the units the results were computed in;
// displacements and rotations converted to the current display choice
// (mm or cm, degrees or radians) of the results' length unit.
struct ResultUnits {
  double DispFactor = 1;    // model length unit of the results -> displayed displacement
  double RotFactor = 1;     // radian -> displayed rotation
  double LengthFactor = 1;  // length unit of the results per mm
  double ForceFactor = 1;   // force unit of the results per kgf
  UnitLabels Labels;
};

// A checked view of one pattern's results. Node results are reached by
// input node (through the renumbering) or by solver node; element results by
// analysis element and end. Every index the pages use was checked by
// MakeResultSource, so the accessors cannot read past a table.
struct ResultSource {
  const FrameModel* Doc = nullptr;  // the model, for its member lengths
  const ModelTables* Model = nullptr;
  const AnalysisModel* An = nullptr;
  const ResultTables* Res = nullptr;
  int Pattern = 1;
  ResultUnits Units;
  int AxialSign = 1;  // 1: compression positive in the stored axial forces
  int SigDigits = 4;

  // Solver node of input node n (1..node count).
  std::int32_t SolverNode(int inputNode) const;
  const NodeResult& NodeOfInput(int inputNode) const;
  const NodeResult& NodeAtSolver(std::int32_t solverNode) const;
  const ElemEndResult& Elem(std::int32_t elem, int end) const;
  // Section row of an element in this pattern (0 switched off).
  std::int32_t Section(std::int32_t elem) const;
  // Input node number of a solver node (the number before renumbering).
  std::int32_t OldNumber(std::int32_t solverNode) const;
  // The input member of an analysis element (0 for link elements).
  std::int32_t Source(std::int32_t elem) const;
  // The analysis elements of input member m: elements First..First+Count-1
  // (a member's segments follow each other in the analysis model). Call in
  // member order from 1, passing the element after the previous member's,
  // starting at 1.
  struct MemberElements {
    std::int32_t First = 0;
    int Count = 0;
  };
  MemberElements ElementsOfMember(int member, std::int32_t from) const;
  std::int32_t ElemNode(std::int32_t elem, int end) const;
  // Whole length of an input member in the length unit of the results.
  double MemberLength(int member) const;
  // Whether elements first..first+count-1 exist with results (joint links).
  bool HasElements(std::int32_t first, std::int32_t count) const;
};

struct ResultSourceCheck {
  std::optional<ResultSource> Source;
  std::string Notice;  // why there is no source; empty with a source
};

// The results of `pattern` if they can be shown: the pattern is solved,
// holds results, and the analysis model, the renumbering, the member
// lengths and the result tables agree in size with each other and with the
// model tables.
ResultSourceCheck MakeResultSource(const FrameModel& model, const FrameSession& session, int pattern);

// The notice of a page whose fill failed: kResultFillFailedNotice and why,
// in the user's words for a value no text can show (an infinite one, or
// one that becomes infinite converted to the units shown).
std::string FillFailedNotice(const std::exception& e);

// Result tab pages, as the notices are placed over them.
enum class ResultTab { Nodes = 0, Members = 1, Detail = 2, Material = 3 };

// The notice over a page of the result tab: the notice of every page while
// the pattern's results cannot be shown, else the page's own (empty when
// it shows its results).
const std::string& ResultPageNotice(const ResultView& view, int page);

}  // namespace frame
