/*
 * Turns the page shown in the main window into the records of a CSV file. BuildCsvExport writes
 * the header record, then chooses by the page tabs between the model and result sections and a
 * single page writer, whose cells PageRecords turns into fields; CsvBuild collects it all.
 * CsvPageRefusal is not called from there, so a caller has to ask it first.
 */
#include "frame/csv/csv_export.h"

#include "common/tables/csv_row.h"
#include "frame/csv/csv_sections.h"
#include "frame/tabtext/page_writers.h"
#include "frame/tabtext/report_header_line.h"

namespace frame {

void CsvBuild::Add(const tables::Row& cells) { out.Add(tables::CsvRecordOf(cells, tables::CsvReals::Shortest)); }

void CsvBuild::Heading(int h) {
  // A heading needs both the template variant and a flag of 0 for h.
  if (Complete() || flags.NotOutKomoku.at(static_cast<std::size_t>(h)) != 0) return;
  Add(csv::CsvRecord{report.tpl.Headings.at(static_cast<std::size_t>(h))});
}

std::optional<CsvRefusal> CsvPageRefusal(const FrameGrids& grids, const ShownPages& pages) {
  const FrameGrids& g = grids;
  // One row or none means the grid holds no data yet.
  if (pages.TabMain == 1 && pages.TabPost == 2 && g.GridNode2.Rows() <= 1) {
    if (pages.TabShosai == 0) return CsvRefusal{"個別要素詳細ＣＳＶ出力", "表示要素番号を選択して下さい."};
    return CsvRefusal{"通り別詳細ＣＳＶ出力", "基準節点を選択して下さい."};
  }
  if (pages.TabMain == 2 && g.GridShuukei.Rows() <= 1) {
    return CsvRefusal{"材料集計表ＣＳＶ出力", "材料集計データがありません."};
  }
  if (pages.TabMain == 1 && pages.TabPost == 3 && g.GridForce3.Rows() <= 1) {
    return CsvRefusal{"材料別詳細ＣＳＶ出力", "表示材料Noを選択して下さい."};
  }
  return std::nullopt;
}

namespace {

csv::CsvRecord HeaderRecord(const FrameModel& model, const FrameSession& session, const CsvExportInputs& in) {
  csv::CsvRecord r;
  r.Texts(ExportTitleCells(model, session, in.Window, in.Version));
  r.Text("出力テンプレート設定(0=反映する,1=反映しない)").Int(in.Complete ? 1 : 0);
  return r;
}

// The detail, per-material and quantity pages: the same lines as their
// tab-separated texts, each cell a field.
void PageRecords(CsvBuild& b, void (*write)(PageLines&)) {
  PageLines page(
      [&b](const PageCells& cells) {
        csv::CsvRecord r;
        for (const PageCell& c : cells) {
          // The cell's own flag decides the field type, so a number held as text stays text.
          if (c.integer) r.Int(c.number);
          else r.Text(c.text);
        }
        b.Add(r);
      },
      PageForm::Csv, b.model, b.session, b.shown, b.in.Window, !b.Complete());
  write(page);
}

}  // namespace

csv::CsvFile BuildCsvExport(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                            const CsvExportInputs& in) {
  CsvBuild b(model, session, shown, in);
  b.Add(HeaderRecord(model, session, in));
  const ShownPages& p = in.Window.Pages;
  // With the input page shown the file holds the whole model whatever the
  // hidden result page is, so that no page is written without its refusal.
  if (p.TabMain == 0 || (p.TabMain == 1 && (p.TabPost == 0 || p.TabPost == 1))) {
    CsvInputSections(b);
    CsvNodeResultSections(b);
    CsvResultMaxima(b);
    CsvMemberSections(b);
    CsvClosingSection(b);
  } else if (p.TabMain == 1 && p.TabPost == 2) {
    PageRecords(b, p.TabShosai == 0 ? WriteMemberDetailPage : WritePlaneDetailPage);
  } else if (p.TabMain == 1 && p.TabPost == 3) {
    PageRecords(b, WriteMaterialPage);
  } else if (p.TabMain == 2) {
    PageRecords(b, WriteQuantityPage);
  }
  // The move is needed because b.out is a member, which a plain return would copy. Tabs that match
  // no branch leave only the header record.
  return std::move(b.out);
}

}  // namespace frame
