#pragma once
// The result of the last response calculation, or of a saved result that
// was opened again: per output step the node translations (mm) and the
// element end forces (N, N·mm) and stresses (N/mm²) of the analysis model,
// the fifteen extremes with where and when each occurs, and the largest
// displacement of every input node. Filled only by the report reader (or
// by the saved result's reader, through it); everything else reads it.
//
// Histories are flat arrays: a node table holds (steps + 1) × (nodes + 1)
// values, an element table (steps + 1) × (elements + 1) × 3 (ends 1 and 2;
// index 0 of node, element and end holds nothing and stays 0).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vibration {

// The node histories.
enum class NodeHistory { DispX, DispY, DispZ, DispTotal };
inline constexpr int kNodeHistories = 4;
// The element histories: forces, then the stresses in the same order.
enum class ElemHistory { ForceN, ForceQy, ForceQz, ForceMx, ForceMy, ForceMz,
                         StressN, StressQy, StressQz, StressMx, StressMy, StressMz };
inline constexpr int kElemHistories = 12;

// The extremes, by kind.
inline constexpr int kMaxKinds = 15;
enum MaxKind {
  kMaxDisp = 0,
  kMaxTensionN = 1,      // smallest end-1 axial force (compression positive)
  kMaxCompressionN = 2,  // largest end-1 axial force
  kMaxQy = 3, kMaxQz = 4, kMaxMx = 5, kMaxMy = 6, kMaxMz = 7,
  kMaxTensionStress = 8, kMaxCompressionStress = 9,
  kMaxStressQy = 10, kMaxStressQz = 11, kMaxStressMx = 12, kMaxStressMy = 13, kMaxStressMz = 14,
};
// The option captions of the kinds, as the window shows them.
extern const std::array<const char*, kMaxKinds> kMaxKindCaptions;
// Whether a kind is taken by the largest magnitude at either end (the
// others by the signed value at end 1, or the resultant displacement).
bool IsAbsoluteKind(int kind);

struct RespMaxRecord {
  double Value = 0;     // signed value at the place of the extreme
  double AbsValue = 0;  // absolute kinds: the largest magnitude
  int Elem = 0, Node = 0, Step = 0;
  double Time = 0;
  bool operator==(const RespMaxRecord&) const = default;
};

struct RespResultTables {
  double TotalTime = 0;  // s
  double TimeStep = 0;   // s
  int StepCount = 0;     // calculation steps
  int OutputEvery = 1;   // calculation steps per output step
  int OutCount = 0;      // output steps 0..OutCount
  int NodeCount = 0, ElemCount = 0;  // analysis nodes and elements
  int InputNodeCount = 0;

  std::array<std::vector<double>, kNodeHistories> Node;
  std::array<std::vector<double>, kElemHistories> Elem;
  std::array<RespMaxRecord, kMaxKinds> Max{};
  // By input node 1..InputNodeCount; entry 0 the largest of them, with
  // MaxDispNode the first input node that reaches it (0: all at rest).
  std::vector<double> NodeMaxDisp{0}, NodeMaxDispTime{0};
  int MaxDispNode = 0;

  bool Empty() const { return Node[0].empty(); }
  void Size(int outCount, int nodeCount, int elemCount);

  std::size_t NodeAt(int t, int n) const {
    return static_cast<std::size_t>(t) * static_cast<std::size_t>(NodeCount + 1) + static_cast<std::size_t>(n);
  }
  std::size_t ElemAt(int t, int e, int end) const {
    return (static_cast<std::size_t>(t) * static_cast<std::size_t>(ElemCount + 1) + static_cast<std::size_t>(e)) * 3 +
           static_cast<std::size_t>(end);
  }
  double& N(NodeHistory h, int t, int n) { return Node[static_cast<std::size_t>(h)][NodeAt(t, n)]; }
  double N(NodeHistory h, int t, int n) const { return Node[static_cast<std::size_t>(h)][NodeAt(t, n)]; }
  double& E(ElemHistory h, int t, int e, int end) { return Elem[static_cast<std::size_t>(h)][ElemAt(t, e, end)]; }
  double E(ElemHistory h, int t, int e, int end) const {
    return Elem[static_cast<std::size_t>(h)][ElemAt(t, e, end)];
  }

  // The time of output step t in seconds.
  double TimeOf(int t) const { return static_cast<double>(t) * OutputEvery * TimeStep; }

  bool operator==(const RespResultTables&) const = default;
};

// The texts the window shows beside the extremes: the value and the time
// of each kind in the program's significant digits.
std::string MaxValueText(const RespResultTables& r, int kind, int sigDigits);
std::string MaxTimeText(const RespResultTables& r, int kind, int sigDigits);
// The time list's items, one per output step: the time rounded to three
// decimals, without trailing zeros.
std::vector<std::string> TimeItems(const RespResultTables& r);
// The node list's items: the input nodes that moved, ascending; selected
// the index of MaxDispNode in them (-1 when the list is empty).
std::vector<int> MovedNodes(const RespResultTables& r, int& selected);

}  // namespace vibration
