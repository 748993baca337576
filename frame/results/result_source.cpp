/*
 * Gates all reading of a pattern's results: MakeResultSource first tests that the pattern is
 * solved and held, then that the analysis model, result tables and member lengths fit the input
 * model, and then works out the units. If one of these steps fails, the caller gets a notice and
 * no source. The ResultSource accessors then look up the model's own tables through pointers, so
 * they rely on those checks still holding. The last two functions choose the notice text for a
 * failed fill and for a page.
 */
#include "frame/results/result_source.h"

#include <exception>
#include <stdexcept>

#include "common/basic/basic_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/unit_factors.h"
#include "platform/core/message_text.h"

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// Tables are indexed from 1 with slot 0 in front, so a last index of 5 needs a size of at least 6.
// A negative last index fails.
bool Covers(std::size_t size, std::int32_t last) { return last >= 0 && size > Idx(last); }

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// The analysis model is complete for its own counts and for the model's
// input nodes and members.
bool AnalysisFits(const AnalysisModel& an, const ModelTables& m) {
  const std::int32_t nodes = an.anNodeTotal;
  const std::int32_t elems = an.anElemTotal;
  // The run may have more nodes than the input, but not fewer; the totals may exceed the counts,
  // but not fall below them.
  if (an.anNodeCount < m.Nodes.Count || nodes < an.anNodeCount || elems < an.anElemCount) return false;
  if (an.anElemCount < 0) return false;
  for (const auto* v : {&an.anNodeX, &an.anNodeY, &an.anNodeZ}) {
    if (!Covers(v->size(), nodes)) return false;
  }
  if (!Covers(an.anRenumNew.size(), nodes) || !Covers(an.anRenumOld.size(), nodes)) return false;
  if (!Covers(an.anElemNode.size(), elems) || !Covers(an.anElemSource.size(), elems)) return false;
  for (std::int32_t n = 1; n <= nodes; ++n) {
    // The loop below uses anRenumNew as an index into the coordinates, so its range has to be
    // proven first. An old number may be 0, a new one may not.
    if (!InRange(an.anRenumNew[Idx(n)], 1, nodes) || !InRange(an.anRenumOld[Idx(n)], 0, nodes)) return false;
  }
  // The input nodes stand where the run put them.
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const std::size_t at = Idx(an.anRenumNew[Idx(n)]);
    const NodeRecord& r = m.Nodes.Rec[n];
    // Exact comparison is intended: moving an input node by any amount after the run makes its
    // results count as not matching.
    if (an.anNodeX[at] != r.X || an.anNodeY[at] != r.Y || an.anNodeZ[at] != r.Z) return false;
  }
  // Every member has its segments, consecutive and in member order; link
  // elements follow and belong to no member.
  std::int32_t previous = 0;
  for (std::int32_t e = 1; e <= elems; ++e) {
    for (const std::int32_t node : an.anElemNode[Idx(e)]) {
      if (!InRange(node, 1, nodes)) return false;
    }
    const std::int32_t source = an.anElemSource[Idx(e)];
    if (e <= an.anElemCount) {
      // With 3 members and 4 counted elements, sources 1, 1, 2, 3 pass, while 1, 3 fails at the 3
      // because member 2 was skipped. The test against 1 is needed because previous starts at 0
      // and would accept a 0 on the first element.
      if (source < 1 || (source != previous && source != previous + 1)) return false;
      previous = source;
    } else if (source != 0) {
      return false;
    }
  }
  // Catches members at the end of the input that have no element.
  return previous == m.Elems.Count;
}

// Relies on AnalysisFits having accepted the totals. The tables must reach the link elements too,
// hence the totals and not the counts.
bool ResultsFit(const PatternResults& p, const AnalysisModel& an) {
  if (!Covers(p.Node.size(), an.anNodeTotal) || !Covers(p.Elem.size(), an.anElemTotal) ||
      !Covers(p.ElemSection.size(), an.anElemTotal)) {
    return false;
  }
  for (std::int32_t e = 1; e <= an.anElemTotal; ++e) {
    if (!InRange(p.ElemSection[Idx(e)], 0, kSectionRowCount - 1)) return false;
  }
  return true;
}

ResultUnits MakeResultUnits(const FrameModel& model, const FrameSettings& settings, const ResultBasis& basis) {
  // Lengths and forces as computed; the displacement and rotation display
  // choice and the Pa captions as currently set.
  UnitCodes codes = basis.Units;
  // Set before the factors are taken, since DispFactor and RotFactor read these codes. The basis
  // itself stays as stored, because codes is a copy.
  codes.Deflection = model.Model.Units.Deflection;
  codes.Pascal = model.Model.Units.Pascal;
  ResultUnits u;
  u.LengthFactor = LengthFactor(codes.Length);
  u.ForceFactor = ForceFactor(codes.Force);
  u.DispFactor = DispFactor(codes);
  u.RotFactor = RotFactor(codes);
  u.Labels = MakeUnitLabels(codes, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  return u;
}

}  // namespace

std::int32_t ResultSource::SolverNode(int inputNode) const { return An->anRenumNew.at(Idx(inputNode)); }

const NodeResult& ResultSource::NodeOfInput(int inputNode) const { return NodeAtSolver(SolverNode(inputNode)); }

const NodeResult& ResultSource::NodeAtSolver(std::int32_t solverNode) const {
  return Res->Of(Pattern).Node.at(Idx(solverNode));
}

const ElemEndResult& ResultSource::Elem(std::int32_t elem, int end) const {
  // The end is used below without a bounds check, and an end of 0 would silently pick the unused
  // slot.
  if (end != 1 && end != 2) throw std::out_of_range("element end " + std::to_string(end));
  return Res->Of(Pattern).Elem.at(Idx(elem))[static_cast<std::size_t>(end)];
}

std::int32_t ResultSource::Section(std::int32_t elem) const { return Res->Of(Pattern).ElemSection.at(Idx(elem)); }

std::int32_t ResultSource::OldNumber(std::int32_t solverNode) const { return An->anRenumOld.at(Idx(solverNode)); }

std::int32_t ResultSource::Source(std::int32_t elem) const { return An->anElemSource.at(Idx(elem)); }

// For sources 1, 1, 2, member 1 from element 1 gives {1, 2}, and member 2 from element 3 gives {3,
// 1}. A from that is not at the member's first element gives a short or zero count.
ResultSource::MemberElements ResultSource::ElementsOfMember(int member, std::int32_t from) const {
  const std::int32_t elemCount = An->anElemCount;
  int n = 0;
  while (from + n <= elemCount && Source(from + n) == member) ++n;
  return {from, n};
}

std::int32_t ResultSource::ElemNode(std::int32_t elem, int end) const {
  if (end != 1 && end != 2) throw std::out_of_range("element end " + std::to_string(end));
  // The node pair is stored from 0, unlike the end results, which are indexed by the end itself.
  return An->anElemNode.at(Idx(elem))[static_cast<std::size_t>(end - 1)];
}

double ResultSource::MemberLength(int member) const { return Doc->MemberLengths.at(Idx(member)); }

bool ResultSource::HasElements(std::int32_t first, std::int32_t count) const {
  // Widened to 64 bits so that a large first plus count cannot overflow. First 5 with count 3
  // needs a total of at least 7.
  return first >= 1 && count >= 0 && static_cast<std::int64_t>(first) + count - 1 <= An->anElemTotal;
}

ResultSourceCheck MakeResultSource(const FrameModel& model, const FrameSession& session, int pattern) {
  ResultSourceCheck check;
  // The range test comes first because pattern indexes Rec in the next condition.
  if (pattern < 1 || pattern > kMaxLoadPatterns || model.Model.Patterns.Rec[pattern].Solved != 1 ||
      !model.Results.Holds(pattern)) {
    check.Notice = kNotCalculatedNotice;
    return check;
  }
  const PatternResults& p = model.Results.Of(pattern);
  if (!AnalysisFits(model.Analysis, model.Model) || !ResultsFit(p, model.Analysis) ||
      !Covers(model.MemberLengths.size(), model.Model.Elems.Count)) {
    check.Notice = kResultMismatchNotice;
    return check;
  }
  ResultSource s;
  try {
    s.Units = MakeResultUnits(model, session.Settings, p.Basis);
  } catch (const std::exception&) {
    check.Notice = kResultMismatchNotice;  // unit codes no unit exists for
    return check;
  }
  // The source points into the model, so it must not outlive the model or be used after its tables
  // change; units, sign and digits are copies.
  s.Doc = &model;
  s.Model = &model.Model;
  s.An = &model.Analysis;
  s.Res = &model.Results;
  s.Pattern = pattern;
  // A sign stored with the results wins, so changing the option later does not reinterpret them;
  // the current option counts only when the stored sign is 0.
  s.AxialSign = p.Basis.AxialSign != 0 ? p.Basis.AxialSign : (session.Settings.OptionSet.ChkForceXSet[0] == 1 ? -1 : 1);
  s.SigDigits = session.Paths.SigDigits;
  check.Source = s;
  return check;
}

std::string FillFailedNotice(const std::exception& e) {
  const auto* runtime = dynamic_cast<const basic::RuntimeError*>(&e);
  if (runtime != nullptr && runtime->code() == basic::ErrorCode::Overflow) {
    return std::string(kResultFillFailedNotice) + kOutOfRangeCause;
  }
  return std::string(kResultFillFailedNotice) + platform::MessageText(e);
}

const std::string& ResultPageNotice(const ResultView& view, int page) {
  // Static because a reference is returned; the other returns refer into view and last only as
  // long as it does.
  static const std::string kNone;
  if (!view.Notice.empty()) return view.Notice;
  switch (static_cast<ResultTab>(page)) {
    case ResultTab::Detail: return view.DetailNotice;
    case ResultTab::Material: return view.MaterialNotice;
    default: return kNone;
  }
}

}  // namespace frame
