/*
 * Turns the stored results of one element into the texts of one table row, indexed by cell column.
 * The row kind decides which element end is read and which groups are written through a RowWriter;
 * a cell that is not written stays an empty string. Buckling texts are copied from the row's
 * input, so a result such as that of BucklingOfMember has to be obtained first. The node cell
 * comes separately from MemberRowNodeText, which follows the same row kinds.
 */
#include "frame/results/member_rows.h"

#include "frame/results/result_text.h"

namespace frame {
namespace {

// The stored value with its sign reversed, without a negative zero.
double Negated(double v) { return v == 0 ? 0.0 : -v; }

// Holds references, so the source and the cell array must outlive it. The const methods can still
// change the cells, because constness does not reach through a reference member.
struct RowWriter {
  const ResultSource& src;
  MemberRowCells& cells;
  void Value(int k, double v) const { cells[static_cast<std::size_t>(k)] = ResultText(v, src.SigDigits); }
  void Safety(int k, double v) const { cells[static_cast<std::size_t>(k)] = SafetyText(v, src.SigDigits); }
  void Text(int k, const char* t) const { cells[static_cast<std::size_t>(k)] = t; }
  // A force or moment, its stress and the stress's safety factor in cell
  // columns k, k + 1 and k + 2.
  void Group(int k, double force, double stress, double safety) const {
    Value(k, force);
    Value(k + 1, stress);
    Safety(k + 2, safety);
  }
};

// Bending, shear and equivalent bending groups, signed by `s`; the
// equivalent torsion and combined groups as stored.
void WriteMemberGroups(const RowWriter& w, const ElemEndResult& r, double s) {
  // Only the sign of s counts, not its size. With -1 a stored 12.5 becomes -12.5 and a stored 0
  // stays 0; the safety factors are passed on unchanged.
  auto signedValue = [s](double v) { return s < 0 ? Negated(v) : v; };
  w.Group(1, signedValue(r.EndForce[5]), signedValue(r.Stress[5]), r.Safety[5]);
  w.Group(4, signedValue(r.EndForce[6]), signedValue(r.Stress[6]), r.Safety[6]);
  w.Group(10, signedValue(r.EndForce[2]), signedValue(r.Stress[2]), r.Safety[2]);
  w.Group(13, signedValue(r.EndForce[3]), signedValue(r.Stress[3]), r.Safety[3]);
  w.Group(22, signedValue(r.EqMoment[2]), signedValue(r.EqStress[2]), r.Safety[8]);
  w.Group(25, signedValue(r.EqMoment[3]), signedValue(r.EqStress[3]), r.Safety[9]);
  w.Group(28, r.EqMoment[1], r.EqStress[1], r.Safety[7]);
  // The combined stresses have no force column: a stress and its factor.
  for (int i = 1; i <= 3; ++i) {
    // i = 1 fills cells 31 and 32 with Safety[10], and i = 3 fills cells 35 and 36 with
    // Safety[12].
    w.Value(29 + 2 * i, r.CombStress[static_cast<std::size_t>(i)]);
    w.Safety(30 + 2 * i, r.Safety[static_cast<std::size_t>(9 + i)]);
  }
}

void WriteTorsion(const RowWriter& w, const ElemEndResult& r) { w.Group(7, r.EndForce[4], r.Stress[4], r.Safety[4]); }

void WriteAxial(const RowWriter& w, const ElemEndResult& r) { w.Group(16, r.EndForce[1], r.Stress[1], r.Safety[1]); }

void WriteLengthAndBuckling(const RowWriter& w, const MemberRowInput& in) {
  w.Value(19, in.MemberLength);
  // A null pointer leaves cells 20 and 21 empty.
  if (in.Buckling != nullptr) {
    w.cells[20] = in.Buckling->LoadText;
    w.cells[21] = in.Buckling->SafetyText;
  }
}

}  // namespace

MemberRowCells MemberRowTexts(const ResultSource& src, const MemberRowInput& in) {
  MemberRowCells cells;
  const RowWriter w{src, cells};
  switch (in.Kind) {
    case MemberRowKind::First: {
      const ElemEndResult& r = src.Elem(in.Elem, 1);
      WriteMemberGroups(w, r, 1);
      WriteTorsion(w, r);
      WriteAxial(w, r);
      WriteLengthAndBuckling(w, in);
      break;
    }
    case MemberRowKind::Segment: {
      const ElemEndResult& r = src.Elem(in.Elem, 1);
      WriteMemberGroups(w, r, 1);
      WriteAxial(w, r);
      break;
    }
    case MemberRowKind::End:
      WriteMemberGroups(w, src.Elem(in.Elem, 2), -1);
      // The axial values come from end 1 of the same element and keep their stored sign, unlike
      // the groups above.
      if (in.Axial == EndRowAxial::FromEnd1) WriteAxial(w, src.Elem(in.Elem, 1));
      break;
    case MemberRowKind::TrussStart:
      w.Text(1, src.Section(in.Elem) >= 1 ? "トラス部材" : "無効部材");
      // The dashes stop at column 15 because the axial group starts at 16; columns 22 to 36 stay
      // empty.
      for (int k = 2; k <= 15; ++k) w.Text(k, "-");
      WriteAxial(w, src.Elem(in.Elem, 1));
      WriteLengthAndBuckling(w, in);
      break;
    case MemberRowKind::TrussEnd:
      break;
  }
  return cells;
}

std::string MemberRowNodeText(const ResultSource& src, std::int32_t elem, MemberRowKind kind, bool showFlags) {
  const int end = kind == MemberRowKind::End || kind == MemberRowKind::TrussEnd ? 2 : 1;
  const std::int32_t q = src.OldNumber(src.ElemNode(elem, end));
  if (kind == MemberRowKind::Segment) return "[" + std::to_string(q) + "]";
  const bool flagged = showFlags && kind != MemberRowKind::TrussStart && kind != MemberRowKind::TrussEnd;
  // The range test must come before the lookup, since q indexes the model's node records; a number
  // outside 1..Count gets an empty flag.
  const std::string flag = flagged && q >= 1 && q <= src.Model->Nodes.Count ? src.Model->Nodes.Rec[q].Flag : "";
  return NodeLabel(q, flag, flagged);
}

std::optional<MemberBuckling> BucklingOfMember(const ResultSource& src, int member, std::int32_t section,
                                               std::int32_t elem) {
  if (section < 1 || section > kMaxMaterials) return std::nullopt;  // a switched-off element has no material
  // With an AxialSign of -1 a stored -50 is passed on as 50. The force is read at end 1 of the
  // given element only, so later segments do not affect the result.
  const double compression = src.Elem(elem, 1).EndForce[1] * src.AxialSign;
  return CalcMemberBuckling(src.Model->Materials.Rec[section], src.MemberLength(member), src.Units.LengthFactor,
                            src.Units.ForceFactor, compression, src.SigDigits);
}

}  // namespace frame
