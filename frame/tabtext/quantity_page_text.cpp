/*
 * Copies the quantity grid from row 0 on, so the captions go out as an ordinary line, and closes
 * with the comment line.
 */
#include "frame/tabtext/quantity_page_text.h"

#include "frame/tabtext/page_writers.h"

namespace frame {

void WriteQuantityPage(PageLines& p) {
  p.Heading(28);
  const platform::FlexGridModel& g = p.shown.Grids.GridShuukei;
  // A cell outside the grid reads as empty, so a line has nine cells even from a narrower grid.
  for (int r = 0; r < g.Rows(); ++r) p.GridLine({}, g, r, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  if (!p.Omitted(39)) p.Line({"コメント", p.model.Model.Comment});
}

void AppendQuantityPageText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate) {
  PageLines p(text, model, session, shown, in, withTemplate);
  p.Title();
  WriteQuantityPage(p);
}

}  // namespace frame
