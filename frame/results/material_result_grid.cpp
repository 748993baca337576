#include "frame/results/material_result_grid.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/document/grade_group_names.h"
#include "frame/results/material_maxima.h"
#include "frame/results/member_rows.h"
#include "frame/results/result_options.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

// Columns of the grid: member, node and material, then the cell columns
// 1..36 in grid columns 3..38. Column 39 stays unwritten.
constexpr int kCellOffset = 2;
constexpr int kHeaderColumns = 40;

struct MaterialRow {
  std::int32_t Member = 0;
  std::string Node;
  MemberRowCells Cells;
};

struct RowBuilder {
  const ResultSource& src;
  int material;
  bool showFlags;
  ResultView& view;
  std::vector<MaterialRow> rows;

  void Add(std::int32_t elem, MemberRowKind kind, const MemberBuckling* buckling = nullptr) {
    const std::int32_t member = src.Source(elem);
    MemberRowInput in;
    in.Elem = elem;
    in.Kind = kind;
    in.Axial = EndRowAxial::Empty;
    if (kind == MemberRowKind::First || kind == MemberRowKind::TrussStart) {
      in.MemberLength = src.MemberLength(member);
      in.Buckling = buckling;
    }
    rows.push_back(MaterialRow{member, MemberRowNodeText(src, elem, NodeKind(kind), showFlags), MemberRowTexts(src, in)});
  }

  // This page writes every node that is not bracketed with its attention
  // flag, the truss rows' ends as well (the member-force grid does not).
  static MemberRowKind NodeKind(MemberRowKind kind) {
    if (kind == MemberRowKind::TrussStart) return MemberRowKind::First;
    if (kind == MemberRowKind::TrussEnd) return MemberRowKind::End;
    return kind;
  }

  // The member's buckling values, also kept in the member lists that the
  // member-force grid writes the same way; a material without ie leaves them.
  std::optional<MemberBuckling> Buckling(std::int32_t elem) {
    const std::int32_t member = src.Source(elem);
    std::optional<MemberBuckling> b = BucklingOfMember(src, member, material, elem);
    if (b) {
      view.elemBucklingLoad.at(static_cast<std::size_t>(member)) = b->Load;
      view.elemBucklingSafety.at(static_cast<std::size_t>(member)) = b->SafetyText;
    }
    return b;
  }

  void AddTruss(std::int32_t elem) {
    const std::optional<MemberBuckling> b = Buckling(elem);
    Add(elem, MemberRowKind::TrussStart, b ? &*b : nullptr);
    Add(elem, MemberRowKind::TrussEnd);
  }

  // A beam member whose segments are the elements first..last.
  void AddBeam(std::int32_t first, std::int32_t last) {
    const std::optional<MemberBuckling> b = Buckling(first);
    Add(first, MemberRowKind::First, b ? &*b : nullptr);
    for (std::int32_t e = first + 1; e <= last; ++e) Add(e, MemberRowKind::Segment);
    Add(last, MemberRowKind::End);
  }
};

bool TrussLike(const ModelTables& model, int material) {
  return model.Materials.Rec[material].TrussKind != 0 || model.Materials.AllTruss != 0;
}

// The rows of every analysis member of the material in this pattern. A
// beam member's segments are the consecutive elements of one input member,
// so each member ends where its own elements end, whatever division count
// the settings hold now.
std::vector<MaterialRow> BuildRows(const ResultSource& src, int material, bool showFlags, ResultView& view) {
  RowBuilder b{src, material, showFlags, view, {}};
  const bool truss = TrussLike(*src.Model, material);
  const std::int32_t count = src.An->anElemCount;
  for (std::int32_t e = 1; e <= count; ++e) {
    if (src.Section(e) != material) continue;
    if (truss) {
      b.AddTruss(e);
      continue;
    }
    std::int32_t last = e;
    while (last < count && src.Section(last + 1) == material && src.Source(last + 1) == src.Source(e)) ++last;
    b.AddBeam(e, last);
    e = last;
  }
  return std::move(b.rows);
}

void CopyHeader(const platform::FlexGridModel& from, platform::FlexGridModel& to) {
  const int cols = std::min({kHeaderColumns, from.Cols(), to.Cols()});
  for (int c = 0; c < cols; ++c) to.SetTextMatrix(0, c, from.TextMatrix(0, c));
}

// Every cell column is measured over all rows before any row is written, so
// that a column lines up on its decimal point. Columns 0..38 of every row
// are rewritten, so no text of an earlier fill remains.
void WriteRows(const std::vector<MaterialRow>& rows, int material, platform::FlexGridModel& grid) {
  ColumnWidths widths(kMemberCellColumns + 1);
  for (const MaterialRow& row : rows) {
    for (int k = 1; k <= kMemberCellColumns; ++k) widths.Measure(k, row.Cells[static_cast<std::size_t>(k)]);
  }
  if (grid.FixedRows() > 1) grid.SetFixedRows(1);
  grid.SetRows(static_cast<int>(rows.size()) + 1);
  if (!rows.empty()) grid.SetFixedRows(1);
  const std::string materialText = std::to_string(material);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const MaterialRow& row = rows[i];
    grid.SetTextMatrix(r, 0, std::to_string(row.Member));
    grid.SetTextMatrix(r, 1, row.Node);
    grid.SetTextMatrix(r, 2, materialText);
    for (int k = 1; k <= kMemberCellColumns; ++k) {
      grid.SetTextMatrix(r, k + kCellOffset, widths.Align(k, row.Cells[static_cast<std::size_t>(k)]));
    }
  }
}

}  // namespace

namespace {

// Without results that can be shown (the notice is the result pages' own)
// the grid keeps its header row only and no maximum is kept.

void FillMaterialRows(const FrameModel& model, const FrameSession& session, ShownView& shown, int material) {
  ResultView& view = shown.ResultPages;
  platform::FlexGridModel& grid = shown.Grids.GridForce3;
  const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current);
  const bool showable = check.Source && material >= 1 && material <= kMaxMaterials;
  ClearMaterialMaxima(view);
  std::vector<MaterialRow> rows;
  if (showable) {
    WriteMaterialMaximaTitles(check.Source->Units.Labels, view);
    rows = BuildRows(*check.Source, material, DisplayOptionsOf(model, session.Settings).ShowFlags, view);
  }
  WriteRows(rows, material, grid);
  CopyHeader(shown.Grids.GridForce, grid);
  if (showable) FillMaterialMaxima(grid, *check.Source, view);
}

}  // namespace

// A material whose rows cannot be filled (a value no text can show) gets
// the header row only, no maxima and the page's notice saying why; the
// other pages are not touched.
void FillMaterialResultGrid(const FrameModel& model, const FrameSession& session, ShownView& shown, int material) {
  try {
    shown.ResultPages.MaterialNotice.clear();
    FillMaterialRows(model, session, shown, material);
  } catch (const std::exception& e) {
    ClearMaterialMaxima(shown.ResultPages);
    WriteRows({}, material, shown.Grids.GridForce3);
    CopyHeader(shown.Grids.GridForce, shown.Grids.GridForce3);
    shown.ResultPages.MaterialNotice = FillFailedNotice(e);
  }
}

void FillMaterialCaptions(const FrameModel& model, ResultView& pages, int material) {
  if (material < 1 || material > kMaxMaterials) return;
  const MaterialRecord& m = model.Model.Materials.Rec[material];
  std::array<std::string, 18>& lbl = pages.LblZaiBetu;
  lbl[12] = m.Name;
  lbl[13] = GradeGroupName(model);
  lbl[14] = m.Grade;
  lbl[15] = m.SectionName;
  lbl[16] = m.Size;
  lbl[17] = m.TrussKind == 1 ? "トラス部材" : m.TrussKind == 2 ? "ブレース材" : "無し";
}

}  // namespace frame
