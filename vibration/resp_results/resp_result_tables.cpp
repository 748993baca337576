/*
 * Sizes the result tables and forms the texts and lists a window shows from them. The functions
 * after Size only read tables that are already filled.
 */
#include "vibration/resp_results/resp_result_tables.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration {

// Indexed by MaxKind, so the order must follow that enum: entry 3 is the caption of kMaxQy.
const std::array<const char*, kMaxKinds> kMaxKindCaptions = {
    "変位",         "引張り軸力",   "圧縮軸力",     "Ｙ軸せん断力", "Ｚ軸せん断力",
    "ねじりﾓｰﾒﾝﾄ",  "Ｙ軸曲げﾓｰﾒﾝﾄ", "Ｚ軸曲げﾓｰﾒﾝﾄ", "引張り軸応力", "圧縮軸応力",
    "Ｙ軸せん断応力", "Ｚ軸せん断応力", "ねじり応力",   "Ｙ軸曲げ応力", "Ｚ軸曲げ応力",
};

bool IsAbsoluteKind(int kind) {
  return kind != kMaxDisp && kind != kMaxTensionN && kind != kMaxCompressionN && kind != kMaxTensionStress &&
         kind != kMaxCompressionStress;
}

// The counts are set along with the storage because NodeAt and ElemAt compute their offsets from
// them. With 10 output steps, 4 nodes and 3 elements, a node table holds 11 × 5 = 55 values and an
// element table 11 × 4 × 3 = 132. Max and NodeMaxDisp are left alone.
void RespResultTables::Size(int outCount, int nodeCount, int elemCount) {
  OutCount = outCount;
  NodeCount = nodeCount;
  ElemCount = elemCount;
  const std::size_t nodeValues = static_cast<std::size_t>(outCount + 1) * static_cast<std::size_t>(nodeCount + 1);
  const std::size_t elemValues = static_cast<std::size_t>(outCount + 1) * static_cast<std::size_t>(elemCount + 1) * 3;
  for (auto& table : Node) table.assign(nodeValues, 0.0);
  for (auto& table : Elem) table.assign(elemValues, 0.0);
}

std::string MaxValueText(const RespResultTables& r, int kind, int sigDigits) {
  return format::FormatSig(r.Max[static_cast<std::size_t>(kind)].Value, static_cast<std::int16_t>(sigDigits));
}

std::string MaxTimeText(const RespResultTables& r, int kind, int sigDigits) {
  return format::FormatSig(r.Max[static_cast<std::size_t>(kind)].Time, static_cast<std::int16_t>(sigDigits));
}

std::vector<std::string> TimeItems(const RespResultTables& r) {
  std::vector<std::string> items;
  // Without this, empty tables would still give one item, for step 0.
  if (r.Empty()) return items;
  items.reserve(static_cast<std::size_t>(r.OutCount) + 1);
  for (int t = 0; t <= r.OutCount; ++t) {
    // Rounds in whole milliseconds: a step of 0.00125 s with output at each step gives 3.75 at t =
    // 3, which becomes 4 and then 0.004.
    items.push_back(basic::CStr(std::floor(r.TimeStep * 1000 * r.OutputEvery * t + 0.5) / 1000));
  }
  return items;
}

// Starts at 1 because entry 0 holds the overall largest. If only nodes 2 and 5 moved and
// MaxDispNode is 5, selected is 1, a list position and not a node number.
std::vector<int> MovedNodes(const RespResultTables& r, int& selected) {
  std::vector<int> nodes;
  selected = -1;
  for (int n = 1; n < static_cast<int>(r.NodeMaxDisp.size()); ++n) {
    if (r.NodeMaxDisp[static_cast<std::size_t>(n)] > 0) {
      if (n == r.MaxDispNode) selected = static_cast<int>(nodes.size());
      nodes.push_back(n);
    }
  }
  return nodes;
}

}  // namespace vibration
