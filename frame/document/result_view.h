#pragma once
// What the result pages show besides their grids, kept in the view so
// that the drawing, the reports and the exports read what the pages show:
// the extreme values of the current pattern, the buckling values of the
// members, the captions of the maxima and detail labels, the frame-plane
// marks, the quantity take-off and the selections of the result pages.
// The pages' grids are the result grids of FrameGrids.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// An extreme of a member quantity: the largest absolute value, the signed
// value there (with the sign convention of an end 1), the input member and
// the position of the element's node at that end.
struct ExtremeRecord {
  double AbsMax = 0;
  double Value = 0;
  std::int32_t Member = 0;
  double X = 0, Y = 0, Z = 0;
  bool operator==(const ExtremeRecord&) const = default;
};

struct SignedExtreme {
  double Value = 0;
  std::int32_t Member = 0;
  bool operator==(const SignedExtreme&) const = default;
};

struct SafetyExtreme {
  double Value = 999999;
  std::int32_t Member = 0;
  double X = 0, Y = 0, Z = 0;
  bool operator==(const SafetyExtreme&) const = default;
};

// The extreme values of the current pattern.
struct ResultMaxima {
  double maxDisp = 0;  // largest total displacement, model length unit
  double maxDispX = 0, maxDispY = 0, maxDispZ = 0;
  ExtremeRecord maxMyB, maxMzB, maxSigmaYB, maxSigmaZB, maxFyB, maxFzB, maxTauYB, maxTauZB;
  SignedExtreme maxFxB, minFxB, maxSigmaXB, minSigmaXB;
  SafetyExtreme minBendSafety, minShearSafety;
  // Entries 1..13: τxB, σyB, σzB, τyB, τzB, most tensile σxB, most
  // compressive σxB, τxE, σyE, σzE, σsC, σcC, τC.
  std::array<double, 14> stressMax{};
  // Entries 1..9: resultant as shown, full resultant, Fx, Fy, Fz, moment
  // resultant, Mx, My, Mz.
  std::array<double, 10> reactionMax{};
  double maxBendStress = 0;
  bool operator==(const ResultMaxima&) const = default;
};

// The material quantity take-off of the last check: rows by material and
// rounded member length, entries per material, the grand totals in entry 0.
// Lengths in mm and masses in g once the check has completed.
struct ShuukeiRow {
  std::int16_t Material = 0;
  double Length = 0;
  std::int32_t Count = 0;
  double Mass = 0;
  bool operator==(const ShuukeiRow&) const = default;
};

struct ShuukeiEntry {
  std::int16_t Material = 0;
  double TotalLength = 0;
  std::int32_t Count = 0;
  double Mass = 0;
  bool operator==(const ShuukeiEntry&) const = default;
};

struct ShuukeiData {
  std::vector<ShuukeiRow> Rows;        // 1..R in use; index 0 unused
  std::vector<ShuukeiEntry> Entries;   // 0 = grand totals, 1..M materials
  int RowCount() const { return Rows.empty() ? 0 : static_cast<int>(Rows.size()) - 1; }
  int EntryCount() const { return Entries.empty() ? 0 : static_cast<int>(Entries.size()) - 1; }
  bool operator==(const ShuukeiData&) const = default;
};

// The selections of the result pages (0 = none) and the switches the
// handlers keep; the drawing emphasises what they name.
struct ResultSelection {
  int selNodeNo = 0;
  int selSetuNodeNo = 0;
  int selForce3ElemNo = 0;
  int selZaiNo = 0;
  int setuLoadImgOn = 0;
  // The member of the member-force page and of the member view are
  // ShownView::ForceSelElemNo and ShownView::ShosaiElemNo.
  bool operator==(const ResultSelection&) const = default;
};

struct ResultView {
  // Shown while the current pattern has no results that can be shown: the
  // result grids then hold their header rows only. Empty when they show
  // results.
  std::string Notice;
  // Shown over one page whose own fill failed (its grids then hold
  // nothing) while the other pages show their results: the detail page
  // (member and frame-plane views) and the material-wise page.
  std::string DetailNotice;
  std::string MaterialNotice;

  ResultMaxima Maxima;
  // Largest total displacement over all solved patterns, the reference of
  // the deformation scale when the all-patterns option is on.
  double AllPatternsMaxDisp = 0;

  // Per input member 0..999: buckling load in the force unit and the text
  // of its buckling safety factor, as the member-force grid shows them.
  std::array<double, kMaxElems + 1> elemBucklingLoad{};
  std::array<std::string, kMaxElems + 1> elemBucklingSafety;

  // Captions of the member-force and node pages.
  std::array<std::string, 4> LblDeltaMax;
  std::array<std::string, 6> LblMaxResult;
  std::array<std::string, 6> LblMaxResultENo;
  // Titles beside the maxima: LblMMaxTan, LblSMaxTan, LblSFMaxTan,
  // LblSSFMaxTan, each with the unit label of the results.
  std::array<std::string, 4> MaxResultTitles;
  // Titles beside LblDeltaMax(0..3): the largest total displacement and
  // the coordinates of the point where it occurs, with the units of the
  // results shown last (none before a first fill).
  std::array<std::string, 4> DeltaMaxTitles{"最大総変位", "発生Ｘ座標", "発生Ｙ座標", "発生Ｚ座標"};
  bool JointFrameShown = false;  // FrmSetuLoad

  // Member view of the detail page: start node, end node, material, angle.
  std::array<std::string, 4> LblShosai;

  // Material-wise page: maxima 0..11 and the material header 12..17, the
  // member numbers 0..11, the titles of items 0..11 (with unit labels; the
  // safety-factor titles are fixed) and the two maximum positions (value,
  // X, Y, Z).
  std::array<std::string, 18> LblZaiBetu;
  std::array<std::string, 12> LblZaiBetuEno;
  std::array<std::string, 12> ZaiBetuTitles;
  std::array<double, 4> ZaiBetuMaxMomentPos{};
  std::array<double, 4> ZaiBetuMaxStressPos{};

  // Frame-plane page: marks per node and member (1 drawn in full), the
  // caption of the chosen face.
  std::array<std::int16_t, kMaxNodes + 1> ToriNodeFlag{};
  std::array<std::int16_t, kMaxElems + 1> ToriElemFlag{};
  std::string ToriPlaneName;

  ShuukeiData Shuukei;
  ResultSelection Sel;
};

}  // namespace frame
