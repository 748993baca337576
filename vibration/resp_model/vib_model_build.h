#pragma once
// Builds the response program's analysis model from the structure tables:
// the structural steps (subdivision, joint links, supports, springs,
// section rows, SI units) and the load steps (node masses and member
// self-weight under the accelerations, point, member and trapezoidal loads,
// the static load list and the dynamic force lists).
//
// A structure the engine cannot calculate is refused here, before anything
// is assembled, with messages naming what is wrong: no support, a member
// without a material or with one the tables do not hold, a member of length
// 0, a material with A or E not above 0 or a Poisson ratio of -1.

#include <array>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/vib_analysis_model.h"

namespace vibration {

// Accelerations in G, 1..3 = X, Y, Z.
struct VibAccelTable {
  std::array<double, 4> Static{};
  std::array<double, 4> Dynamic{};
};

// Where the structure's own loads go.
enum class LoadActMode { Static = 0, Dynamic = 1, Off = 2 };

struct VibModelConditions {
  int Divisions = 1;  // segments per member that is cut; below 1 means 4
  LoadActMode LoadAct = LoadActMode::Static;
  VibAccelTable Accel;
};

enum class VibModelStatus {
  Ok,
  NoSupports,    // "支持条件がありません。" under "支持条件チェック"
  BadMembers,    // the messages name each member
  TooLarge,      // more analysis nodes or elements than kMaxAnalysisNodes
};

// The most analysis nodes (and elements) a model may have: far beyond the
// tables' bounds at the finest division, and what the engine's memory
// check can still weigh.
inline constexpr int kMaxAnalysisNodes = 1000000;

struct VibModelBuild {
  VibModelStatus Status = VibModelStatus::Ok;
  std::vector<std::string> Messages;
  VibAnalysisModel Model;
};

inline constexpr char kNoSupportsMessage[] = "支持条件がありません。";
inline constexpr char kNoSupportsTitle[] = "支持条件チェック";

// The structure's tables are read only; the support kind "ﾋﾟﾝ支持" is read
// as "ピン支持" (NormalizeSupportNames writes it back, as the window keeps it).
VibModelBuild BuildVibModel(const VibStructTables& tables, const VibModelConditions& conditions);

void NormalizeSupportNames(VibStructTables& tables);

// The restraint flags of a support kind (1..6), for a node that is neither
// free nor on a spring; a one-way kind ("Ｘ＋自由", "Ｙ－固定", ...) holds its
// own axis. Any name the program does not know restrains nothing.
std::array<int, 7> SupportFlags(const std::string& kind);

}  // namespace vibration
