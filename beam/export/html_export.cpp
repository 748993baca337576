/*
 * Reads the page template with its table fragments, and expands it into the lines of a web page.
 * BeamHtmlPage pairs marker texts with functions, most of them made by BeamHtml::Section, and
 * ExpandHtmlTemplate is given them with the HtmlPage they write to. A section function checks the
 * template's flags, writes its heading and then calls the BeamHtml method that adds the tables.
 * Model, view and template are held by reference throughout, so they must outlive the expansion.
 */
#include "beam/export/html_export.h"

#include <algorithm>
#include <optional>

#include "beam/export/output_tables.h"
#include "common/html/html_files.h"

namespace beam {
namespace {

constexpr tables::Format kHtml = tables::Format::Html;

class BeamHtml {
 public:
  BeamHtml(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl)
      : m_(m), v_(v), tpl_(tpl) {}

  // A section's marker: nothing while the section is left out, else its
  // heading (unless that is left out) and its tables.
  html::HtmlMarker Section(std::string_view marker, int section, int heading, void (BeamHtml::*write)(html::HtmlPage&)) {
    // The function keeps this and the method's pointer, so the BeamHtml object must stay alive and
    // in place until the template has been expanded.
    return {marker, [this, section, heading, write](html::HtmlPage& page) {
              if (tpl_.NotOutPut[static_cast<std::size_t>(section)] != 0) return;
              page.Heading(tpl_.NotOutKomoku[static_cast<std::size_t>(heading)] == 0,
                           tpl_.Komoku[static_cast<std::size_t>(heading)]);
              (this->*write)(page);
            }};
  }

  void General(html::HtmlPage& p) {
    const BeamTable t = GeneralTable(m_, v_);
    // The general table has a single record whose cells ignore the record number, so 0 serves as
    // well as another number.
    Table(p, t, {0});
  }

  void Nodes(html::HtmlPage& p) {
    // The page's cells come from the grid's texts, so the smaller count wins: 12 nodes with 10
    // grid rows give 10 rows, not two more of mostly empty cells.
    Table(p, NodeDataTable(m_, v_),
          RecordsUpTo(std::min<int>(m_.Nodes.Count, static_cast<int>(v_.NodeGrid.size()))));
  }

  void Materials(html::HtmlPage& p) {
    Table(p, tpl_.OutMat != 0 ? MaterialLineTable(m_) : MaterialTable(m_, v_), MaterialsWithSection(m_));
  }

  void Pattern(html::HtmlPage& p) {
    Table(p, PatternTable(m_, v_), {v_.Pattern});
    std::vector<int> loaded;
    // Node n has its texts in grid row n - 1, so n may equal the row count: with 4 rows node 4
    // stays and a loaded node 5 is dropped.
    for (const int n : LoadedNodes(m_)) {
      if (static_cast<std::size_t>(n) <= v_.LoadGrid.size()) loaded.push_back(n);
    }
    Table(p, PointLoadTable(m_, v_), loaded);
    Table(p, DistributedLoadTable(m_, v_),
          RecordsUpTo(std::min<int>(m_.LoadWork.TrapCount, static_cast<int>(v_.TrapGrid.size()))));
  }

  void MoveNodes(html::HtmlPage& p) {
    // Section has already written the heading by now, so this leaves out the table alone.
    if (m_.MoveNodes.Count < 1) return;
    Table(p, MoveNodeDataTable(m_, v_), MoveConditions(m_, v_));
  }

  void Maxima(html::HtmlPage& p) {
    p.OpenTable();
    for (const int row : {1, 2}) p.Row(tables::Texts(MaximaTable(v_, row).Paired(0, kHtml)));
    p.CloseTable();
  }

  // Written row by row instead of through Table, since rows can be left out and marks have to
  // follow their values. The loop starts at 1 because result r sits at Cells[r].
  void Results(html::HtmlPage& p) {
    const BeamTable t = ResultDataTable(v_, tpl_);
    p.OpenTable();
    p.Row(tables::Texts(t.Headings(kHtml)));
    for (int r = 1; r <= ResultRowCount(m_, v_); ++r) {
      const ResultRowMarks rm = MarksOfRow(v_.Results.Cells[static_cast<std::size_t>(r)], v_.Results.Maxima, tpl_);
      if (!rm.Shown) continue;
      p.OpenRow();
      // The mark is the template's text itself, directly behind the value.
      const auto mark = [&rm](const tables::Column<int>& c, int) {
        // Source is the column's number in the result grid; MarkedQuantity turns it into the index
        // of the mark, which has an empty text where the value earned none.
        return rm.Marks[static_cast<std::size_t>(MarkedQuantity(c.Source))].Text;
      };
      for (const tables::MarkedCell& c : t.MarkedCells(r, kHtml, mark)) p.Cell(c.Value.Text, c.Mark);
      p.CloseRow();
    }
    p.CloseTable();
  }

  void Remarks(html::HtmlPage& p) {
    if (tpl_.NotOutPut[10] == 0) {
      p.OpenTable();
      p.Row(tables::Texts(RemarksTable(v_).Paired(0, kHtml)));
      p.CloseTable();
    }
    // An empty comment gives no table at all here, while the CSV file still gets its comment row.
    if (tpl_.NotOutPut[11] == 0 && !v_.Comment.empty()) {
      p.OpenTable();
      p.OpenRow();
      p.CellHtml(html::HtmlCommentText(v_.Comment));
      p.CloseRow();
      p.CloseTable();
    }
  }

 private:
  // A table of its heading row and the rows of the records.
  static void Table(html::HtmlPage& p, const BeamTable& t, const std::vector<int>& records) {
    p.OpenTable();
    for (const tables::Row& row : TableRows(t, records, kHtml)) p.Row(tables::Texts(row));
    p.CloseTable();
  }

  const BeamModel& m_;
  const BeamOutputView& v_;
  const BeamOutTemplate& tpl_;
};

}  // namespace

std::variant<BeamHtmlTemplates, BeamHtmlRefusal> ReadBeamHtmlTemplates(const std::vector<std::string>& folders) {
  std::variant<html::HtmlLayout, std::string> layout = html::ReadHtmlLayout(folders, kBeamHtmlTemplate, kBeamHtmlTableFile);
  // get_if gives a null pointer unless the variant holds the refusal's message, so past this line
  // the layout is surely there.
  if (auto* refusal = std::get_if<std::string>(&layout)) return BeamHtmlRefusal{std::move(*refusal)};
  html::HtmlLayout& l = std::get<html::HtmlLayout>(layout);
  return BeamHtmlTemplates{std::move(l.Page), std::move(l.Parts)};
}

std::vector<std::string> BeamHtmlPage(const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl,
                                      const BeamHtmlTemplates& templates, const std::string& imageName) {
  // The markers refer to this object, to view and to imageName; all of them last until the
  // function returns, and the expansion is finished by then.
  BeamHtml b(model, view, tpl);
  std::vector<html::HtmlMarker> markers{
      {"ファイル名＋日付",
       [&view](html::HtmlPage& p) {
         if (!view.HeaderLine.empty()) p.Text(view.HeaderLine);
       }},
      {"計算タイトル",
       [&view](html::HtmlPage& p) {
         if (!view.Title.empty()) p.Text(view.Title);
       }},
      {"画像ファイル名", [&imageName](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }},
      b.Section("TABLE_基本データ", 1, 1, &BeamHtml::General),
      b.Section("TABLE_節点データ", 2, 2, &BeamHtml::Nodes),
      b.Section("TABLE_材料データ", 3, 3, &BeamHtml::Materials),
      b.Section("TABLE_荷重パターンデータ", 4, 4, &BeamHtml::Pattern),
      b.Section("TABLE_可動節点データ", 5, 5, &BeamHtml::MoveNodes),
      b.Section("TABLE_各種最大値データ", 6, 6, &BeamHtml::Maxima),
      b.Section("TABLE_たわみ・モーメント・応力値データ", 7, 7, &BeamHtml::Results),
      b.Section("TABLE_備考", 9, 8, &BeamHtml::Remarks),
  };
  html::HtmlPage page(templates.Parts);
  html::ExpandHtmlTemplate(templates.Page, markers, page);
  return page.TakeLines();
}

}  // namespace beam
