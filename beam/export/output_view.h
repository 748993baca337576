#pragma once
// What the beam's outputs copy besides the model: the texts the window
// shows (unit captions, grid texts, label captions, the current pattern's
// boxes) as one value, so that the tab-separated texts, the CSV file and
// the other outputs are built without a window. The window fills it from
// its controls; OutputViewOf fills it from the document alone, with the
// grids' and labels' texts in the forms the outputs write.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_units.h"
#include "beam/results/result_table.h"

namespace beam {

struct BeamOutputView {
  BeamUnitCaptions Units;      // LblPosTan, LblYangTan, LblMOTan, ... (LblYTan(0) and (1) alike)
  std::string Mass = "(kg)";   // BtnMassTan
  std::string Stress2;         // LblMOTan2: the stress of the largest bending stress
  // The section values' captions and the factors from the stored
  // millimetre units, with the digits of their texts.
  SectionCaptions Sections;
  double AreaFactor = 1, SecondMomentFactor = 1, ModulusFactor = 1;
  std::int16_t SigDigits = 4;
  std::int16_t ExpSwitch = 0;
  bool ShearAreaOption = false;  // "せん断応力算出にせん断有効断面積を使用する"
  // The current material group.
  std::string GroupName, GroupComment, StrengthCaption;
  std::string TotalMassLabel;  // LblJuryo
  // The current pattern's boxes.
  std::int16_t Pattern = 1;
  std::string PatternName;                // TxtPLoadName
  std::array<std::string, 3> Comments;    // TxtPloadComment(0..2)
  std::string GVText = "1";               // TxtGV
  bool ShortTerm = false;                 // ChkPloadSafeRateID
  // The input grids as shown: GridNode cells 0..5 by row (node i in row
  // i - 1), GridElem's material column by row, GridMvNode cells 0..8, the
  // base points' X boxes TxtMvBaseX(0..9), the support lists.
  std::vector<std::array<std::string, 6>> NodeGrid;
  std::vector<std::string> ElemMaterial;
  std::vector<std::array<std::string, 9>> MoveGrid;
  // GridLoad's point load and moment by node (row i - 1), GridLoadTD's
  // start and end values by load.
  std::vector<std::array<std::string, 2>> LoadGrid;
  std::vector<std::array<std::string, 2>> TrapGrid;
  std::array<std::string, kBasePoints> BaseXTexts;
  std::vector<std::string> SupportList{kSupportFree, kSupportFixed, kSupportPinned, kSupportSpring};
  std::vector<std::string> MoveSupportList{kSupportFree, kSupportFixed, kSupportPinned, kSupportSpring};
  // The result grid of the current pattern (row 0 the headings) with the
  // maxima of its fill.
  ResultTable Results;
  // The maxima labels' captions.
  std::string YMax, YMaxPos, MMax, MMaxPos, MOMax, MOMaxPos, MSafeMin, MSafeMinPos;
  // The calculation settings.
  std::string AccuracyName = "標準";
  std::int16_t Divisions = 4;
  // The file-name and date line (MakeFileNameDateLine), the calculation's
  // title and comment.
  std::string HeaderLine;
  std::string Title, Comment;
};

// The part of the view that the input tables' copies read, from the model
// alone: the unit captions, the input grids' texts (a spring constant only
// where the support is a spring, as the grids show it), the base points'
// boxes and the support lists.
BeamOutputView InputTablesViewOf(const BeamModel& model);

// The view of the document's current pattern: the captions, settings and
// result grid as the window computes them; the grid texts of the nodes,
// spans and moving conditions and the base points' boxes in the forms the
// outputs write their own numbers (Str), and the label captions empty.
BeamOutputView OutputViewOf(const BeamModel& model, const BeamSession& session, const ResultTableSettings& results,
                            const std::string& headerLine);

// The base-strength caption and factor of the material lists: for a
// short-term pattern a caption beginning "長期" becomes "短期" + the rest,
// with the factor 1.5; otherwise the caption stands with factor 1.
struct StrengthBasis {
  std::string Caption;
  double Factor = 1;
};
StrengthBasis StrengthBasisOf(const BeamOutputView& view);

// The grade symbol of the one-line material list: the grade text up to its
// first blank; the whole text when it has none or begins with one.
std::string GradeSymbol(const std::string& grade);

// A caption or grid text read as a number: its leading numeric part, 0
// when it has none.
double LeadingNumber(const std::string& text);

}  // namespace beam
