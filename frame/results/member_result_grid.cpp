#include "frame/results/member_result_grid.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"
#include "frame/results/member_rows.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

// Grid column of cell column k is k + kCellColOffset.
constexpr int kCellColOffset = 2;

enum class UnitKind { None, Moment, Stress, Force, Length };

struct HeaderColumn {
  const char* Text;
  UnitKind Unit;
};

// Headers of grid columns 3..38.
constexpr std::array<HeaderColumn, kMemberCellColumns> kHeaders{{
    {"曲げﾓｰﾒﾝﾄＭyB", UnitKind::Moment},
    {"曲げ応力σyB", UnitKind::Stress},
    {"σyB安全率", UnitKind::None},
    {"曲げﾓｰﾒﾝﾄＭzB", UnitKind::Moment},
    {"曲げ応力σzB", UnitKind::Stress},
    {"σzB安全率", UnitKind::None},
    {"ねじりﾓｰﾒﾝﾄＭxB", UnitKind::Moment},
    {"ねじり応力τxB", UnitKind::Stress},
    {"τxB安全率", UnitKind::None},
    {"せん断力ＦyB", UnitKind::Force},
    {"せん断応力τyB", UnitKind::Stress},
    {"τyB安全率", UnitKind::None},
    {"せん断力ＦzB", UnitKind::Force},
    {"せん断応力τzB", UnitKind::Stress},
    {"τzB安全率", UnitKind::None},
    {"軸力ＦxB", UnitKind::Force},
    {"軸応力σxB", UnitKind::Stress},
    {"σxB安全率", UnitKind::None},
    {"要素全長", UnitKind::Length},
    {"座屈荷重Ｆcr", UnitKind::Force},
    {"座屈安全率", UnitKind::None},
    {"相当曲げﾓｰﾒﾝﾄＭyE", UnitKind::Moment},
    {"相当曲げ応力σyE", UnitKind::Stress},
    {"σyE安全率", UnitKind::None},
    {"相当曲げﾓｰﾒﾝﾄＭzE", UnitKind::Moment},
    {"相当曲げ応力σzE", UnitKind::Stress},
    {"σzE安全率", UnitKind::None},
    {"相当ねじりﾓｰﾒﾝﾄＭxE", UnitKind::Moment},
    {"相当ねじり応力τxE", UnitKind::Stress},
    {"τxE安全率", UnitKind::None},
    {"合成引張り応力σsC", UnitKind::Stress},
    {"σsC安全率", UnitKind::None},
    {"合成圧縮応力σcC", UnitKind::Stress},
    {"σcC安全率", UnitKind::None},
    {"合成せん断応力τC", UnitKind::Stress},
    {"τC安全率", UnitKind::None},
}};

const std::string& LabelOf(const UnitLabels& labels, UnitKind kind) {
  static const std::string none;
  switch (kind) {
    case UnitKind::Moment:
      return labels.Moment;
    case UnitKind::Stress:
      return labels.Stress;
    case UnitKind::Force:
      return labels.Force;
    case UnitKind::Length:
      return labels.Length;
    case UnitKind::None:
      break;
  }
  return none;
}

struct MemberRow {
  int Member = 0;
  std::string Node;
  std::int32_t Section = 0;
  MemberRowCells Cells;
};

struct BucklingValue {
  int Member = 0;
  MemberBuckling Value;
};

struct MemberRows {
  std::vector<MemberRow> Rows;
  std::vector<BucklingValue> Buckling;  // of the members that have a value
};

// Where an element stands in its member: its segment number from the
// member's start and the member's segment count. The segments of a member
// are the consecutive elements of that member, so the count is the one the
// run cut it into.
struct SegmentPlace {
  std::int32_t Index = 0;
  std::int32_t Count = 0;
};

std::vector<SegmentPlace> SegmentPlaces(const ResultSource& src) {
  const std::int32_t n = src.An->anElemCount;
  std::vector<SegmentPlace> places(static_cast<std::size_t>(n) + 1);
  for (std::int32_t first = 1; first <= n;) {
    std::int32_t last = first;
    while (last < n && src.Source(last + 1) == src.Source(first)) ++last;
    for (std::int32_t e = first; e <= last; ++e) {
      places[static_cast<std::size_t>(e)] = {e - first + 1, last - first + 1};
    }
    first = last + 1;
  }
  return places;
}

// Truss and brace materials, every member under the all-truss flag, and
// switched-off elements show only their axial group.
bool IsTrussElement(const ResultSource& src, std::int32_t section) {
  if (section < 1) return true;
  const MatTable& mats = src.Model->Materials;
  return mats.AllTruss != 0 || mats.Rec[section].TrussKind != 0;
}

class RowBuilder {
 public:
  RowBuilder(const ResultSource& src, const ResultDisplayOptions& opt) : src_(src), opt_(opt) {}

  void Add(std::int32_t elem, MemberRowKind kind) {
    const int member = src_.Source(elem);
    const std::int32_t section = src_.Section(elem);
    MemberRowInput in;
    in.Elem = elem;
    in.Kind = kind;
    // Two rows per member repeat the axial group at the end; with every
    // segment listed the segment rows carry it.
    in.Axial = opt_.Detail ? EndRowAxial::Empty : EndRowAxial::FromEnd1;
    std::optional<MemberBuckling> buckling;
    if (kind == MemberRowKind::First || kind == MemberRowKind::TrussStart) {
      in.MemberLength = src_.MemberLength(member);
      buckling = BucklingOfMember(src_, member, section, elem);
      if (buckling) {
        in.Buckling = &*buckling;
        out_.Buckling.push_back({member, *buckling});
      }
    }
    out_.Rows.push_back(
        {member, MemberRowNodeText(src_, elem, kind, opt_.ShowFlags), section, MemberRowTexts(src_, in)});
  }

  MemberRows Take() { return std::move(out_); }

 private:
  const ResultSource& src_;
  const ResultDisplayOptions& opt_;
  MemberRows out_;
};

MemberRows BuildMemberRows(const ResultSource& src, const ResultDisplayOptions& opt) {
  const std::vector<SegmentPlace> places = SegmentPlaces(src);
  RowBuilder rows(src, opt);
  for (std::int32_t e = 1; e <= src.An->anElemCount; ++e) {
    if (!opt.MemberShown(src.Source(e))) continue;
    if (IsTrussElement(src, src.Section(e))) {
      rows.Add(e, MemberRowKind::TrussStart);
      rows.Add(e, MemberRowKind::TrussEnd);
      continue;
    }
    const SegmentPlace& at = places[static_cast<std::size_t>(e)];
    if (at.Index == 1) {
      rows.Add(e, MemberRowKind::First);
    } else if (opt.Detail) {
      rows.Add(e, MemberRowKind::Segment);
    }
    if (at.Index == at.Count) rows.Add(e, MemberRowKind::End);
  }
  return rows.Take();
}

// The maxima a stress column is highlighted for: the numbers of their
// texts as the grid shows them; a maximum that shows as 0 marks nothing.
struct StressColumn {
  int Col = 0;
  std::vector<double> Maxima;
  bool Signed = false;  // compare signed numbers, else absolute ones

  bool IsMaximum(double cellNumber) const {
    for (const double m : Maxima) {
      if (m == 0) continue;
      if (Signed ? cellNumber == m : std::fabs(cellNumber) == std::fabs(m)) return true;
    }
    return false;
  }
};

std::vector<StressColumn> StressColumns(const ResultMaxima& maxima, int sigDigits) {
  auto shown = [&](double v) { return NumberOfText(ResultText(v, sigDigits)); };
  auto absolute = [&](int col, int entry) {
    return StressColumn{col, {shown(std::fabs(maxima.stressMax.at(static_cast<std::size_t>(entry))))}, false};
  };
  return {
      absolute(4, 2),
      absolute(7, 3),
      absolute(10, 1),
      absolute(13, 4),
      absolute(16, 5),
      StressColumn{19, {shown(maxima.stressMax[6]), shown(maxima.stressMax[7])}, true},
      absolute(25, 9),
      absolute(28, 10),
      absolute(31, 8),
      absolute(33, 11),
      absolute(35, 12),
      absolute(37, 13),
  };
}

}  // namespace

void WriteMemberGridHeaders(const UnitLabels& labels, platform::FlexGridModel& grid) {
  const char* const idHeaders[] = {"要素", "節点", "材料"};
  for (int c = 0; c <= kCellColOffset; ++c) grid.SetTextMatrix(0, c, idHeaders[c]);
  for (int k = 1; k <= kMemberCellColumns; ++k) {
    const HeaderColumn& h = kHeaders[static_cast<std::size_t>(k - 1)];
    grid.SetTextMatrix(0, k + kCellColOffset, std::string(h.Text) + LabelOf(labels, h.Unit));
  }
}

void FillMemberResultGrid(const ResultSource& src, const ResultDisplayOptions& opt, const ResultMaxima& maxima,
                          ResultView& view, platform::FlexGridModel& grid) {
  // Every row is built before anything is written, so results that cannot
  // be read leave the grid and the buckling lists as they were.
  const MemberRows built = BuildMemberRows(src, opt);

  ColumnWidths widths(kMemberCellColumns + 1);
  for (const MemberRow& row : built.Rows) {
    for (int k = 1; k <= kMemberCellColumns; ++k) widths.Measure(k, row.Cells[static_cast<std::size_t>(k)]);
  }

  const std::vector<StressColumn> stress = StressColumns(maxima, src.SigDigits);
  grid.SetRows(static_cast<int>(built.Rows.size()) + 1);
  int r = 0;
  for (const MemberRow& row : built.Rows) {
    ++r;
    grid.SetTextMatrix(r, 0, std::to_string(row.Member));
    grid.SetTextMatrix(r, 1, row.Node);
    grid.SetTextMatrix(r, 2, std::to_string(row.Section));
    for (int k = 1; k <= kMemberCellColumns; ++k) {
      grid.SetTextMatrix(r, k + kCellColOffset, widths.Align(k, row.Cells[static_cast<std::size_t>(k)]));
    }
    for (const StressColumn& s : stress) {
      const bool mark =
          opt.Highlight && s.IsMaximum(NumberOfText(row.Cells[static_cast<std::size_t>(s.Col - kCellColOffset)]));
      grid.SetCellBackColor(r, s.Col, mark ? opt.HighlightColour : kCellWhite);
    }
  }

  for (const BucklingValue& b : built.Buckling) {
    view.elemBucklingLoad.at(static_cast<std::size_t>(b.Member)) = b.Value.Load;
    view.elemBucklingSafety.at(static_cast<std::size_t>(b.Member)) = b.Value.SafetyText;
  }
}

}  // namespace frame
