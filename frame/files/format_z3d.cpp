/*
 * Fills the model from an old space-program file in one forward pass. A single ValueStream is
 * consumed in file order, so each reader must take exactly its own values before the next one
 * starts. What the stream leaves over is handled as lines, whose meaning depends on their distance
 * from the end.
 */
#include "frame/files/format_z3d.h"

#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "frame/files/format_legacy_common.h"

namespace frame {
namespace {

void ReadNodes(ValueStream& in, ModelTables& m) {
  in.Part("節点");
  // The limit is checked before the loop because the count drives the one-based writes into Rec
  // and PointLoad; a count of 0 reads no nodes.
  const int count = in.Checked(0, kMaxNodes, "節点数");
  for (int i = 1; i <= count; ++i) {
    NodeRecord& n = m.Nodes.Rec[i];
    n.X = in.Number();
    n.Y = in.Number();
    n.Z = in.Number();
    n.SupportKind = in.Text();
    // Only this half-width spelling is converted; other support names are kept as read.
    if (n.SupportKind == "ﾋﾟﾝ支持") n.SupportKind = "ピン支持";
    for (double& p : m.PLoadWork.Loads.PointLoad[i]) p = in.Number();
  }
  m.Nodes.Count = static_cast<std::int16_t>(count);
}

// Lines L1..Lj: title, comment lines, self-weight flag, GX, GY, GZ; used
// only when there are more than five. Returns the self-weight flag.
int ApplyTrailer(const LineSource& src, const std::vector<std::string>& lines, LoadedModel& out) {
  const int j = static_cast<int>(lines.size());
  if (j <= 5) return 0;
  RequireTrailerNumbers(src, lines, j - 3, j);
  RequireTrailerFlag(src, lines, j - 3);
  const auto L = [&](int k) -> const std::string& { return lines[static_cast<std::size_t>(k - 1)]; };
  out.Model.Title = L(1);
  std::string comment = L(2);
  // With j = 9, the comment is L2 to L5, the flag L6 and the factors L7 to L9; with j = 6 the loop
  // does not run and the comment is L2 alone.
  for (int k = 3; k <= j - 4; ++k) comment += basic::kCrLf + L(k);
  out.Model.Comment = comment;
  for (int k = 0; k < 3; ++k) out.Clc.SelfWeightFactors[static_cast<std::size_t>(k)] = FactorText(L(j - 2 + k));
  return TrailerInteger(src, L(j - 3));
}

}  // namespace

void ReadDataFileZ3DInto(LineSource& src, LoadedModel& out) {
  try {
    ModelTables& m = out.Model;
    src.Skip(3);
    ValueStream in(src);
    ReadNodes(in, m);
    ReadStreamMembersAndMaterials(in, out);
    m.Units = ReadStreamUnits(in);
    const int selfWeight = ApplyTrailer(src, in.TrailerLines(kLegacyTrailerLines), out);
    MatchLegacyGrades(src, out);
    SetUpLegacyPattern(out, selfWeight, "V1_Data");
  } catch (const basic::RuntimeError& e) {
    src.Fail(e.what());
  }
}

}  // namespace frame
