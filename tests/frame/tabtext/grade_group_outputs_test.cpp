// The material-grade group as the four outputs of one window name it: the
// CSV export, the HTML export, the report data and the page copy. They take
// the name and the remark from one rule, so they never differ.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/html/html_page.h"
#include "common/textfile/text_file.h"
#include "frame/csv/csv_export.h"
#include "frame/html/html_export.h"
#include "frame/report/report_data_writer.h"
#include "frame/tabtext/full_report_text.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using Lines = std::vector<std::string>;
using NameAndRemark = std::pair<std::string, std::string>;

// The line after the first one that begins with `caption`.
std::string LineAfter(const Lines& lines, const std::string& caption) {
  // The bound i + 1 leaves the last line out, since nothing follows it. Without a match the
  // failure is recorded and "" returned; Cut makes one field of that, so the caller's at(3)
  // throws.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind(caption, 0) == 0) return lines[i + 1];
  }
  ADD_FAILURE() << "no line " << caption;
  return "";
}

// Cut at every separator (no quoting: the tests' texts hold none).
Lines Cut(const std::string& line, char separator) {
  // Starts with one empty field, so n separators give n + 1 fields and empty ones keep their
  // place: "a,,b" gives "a", "", "b". Reading an empty remark by its index depends on this.
  Lines out(1);
  for (const char c : line) {
    if (c == separator) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// The size test keeps front() and back() off an empty string and leaves a lone quote as it is.
std::string Unquoted(const std::string& s) {
  return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

class GradeGroupOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = test::ReportDoc(work_.Path().string());
    test::FillSmallModelResults(*doc_);
    // Differs from the current group's name 鉄骨, so a result tells whether the name came from the
    // group list or from the model.
    doc_->Model.Model.Materials.GradeGroup = "鉄骨(旧)";
  }

  NameAndRemark Csv() const {
    CsvExportInputs in;
    in.Window = test::InputsFor({1, 0, 0, 0});
    in.Complete = true;
    const Lines fields = Cut(LineAfter(BuildCsvExport(doc_->Model, doc_->Session, doc_->View, in).Lines(), "\"節点数\""), ',');
    return {Unquoted(fields.at(3)), Unquoted(fields.at(4))};
  }

  NameAndRemark Html() const {
    HtmlTemplates templates;
    templates.Parts = *html::ReadHtmlTableParts({"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"});
    templates.Overall = {"TABLE_基本データ"};
    HtmlExportInputs in;
    in.Window = test::InputsFor({1, 0, 0, 0});
    in.ResultShown = doc_->Session.ResultShown;
    in.ImageName = "frame.bmp";
    // The cells of the second row: after the five captions.
    Lines cells;
    for (const std::string& l : BuildHtmlPage(doc_->Model, doc_->Session, doc_->View, templates, in)) {
      // The 7 taken off are the 3 characters of "<C>" and the 4 of "</C>": "<C>鉄骨</C>" leaves 鉄骨.
      // The captions are collected too, hence the indices 5 + 3 and 5 + 4 below.
      if (l.rfind("<C>", 0) == 0) cells.push_back(l.substr(3, l.size() - 7));
    }
    return {cells.at(8), cells.at(9)};
  }

  NameAndRemark Report() const {
    const BuiltReportData built = BuildPreViewData(doc_->Model, doc_->Session, doc_->View, test::InputsFor({1, 0, 0, 0}));
    const ReportDataSection* s = built.File.Find("BASE_DATA");
    // A missing section yields "?", which equals no expected pair, so the comparison reports it
    // and nothing null is dereferenced.
    if (s == nullptr || s->Headers.empty()) return {"?", "?"};
    const std::string name = s->Headers[0].at(3).Text, remark = s->Headers[0].at(4).Text;
    return {name.substr(std::string("材質グループ=").size()), remark.substr(std::string("グループコメント=").size())};
  }

  NameAndRemark PageCopy() const {
    FullReportInputs in;
    in.Window = test::InputsFor({1, 0, 0, 0});
    std::string text;
    AppendFullReport(text, doc_->Model, doc_->Session, doc_->View, in, false);
    const Lines fields = Cut(LineAfter(textfile::SplitLines(text), "節点数\t"), '\t');
    return {fields.at(3), fields.at(4)};
  }

  // The order must match the outputs array in the test, which labels a failure by index.
  std::vector<NameAndRemark> All() const { return {Csv(), Html(), Report(), PageCopy()}; }

  // Declared before doc_ so that the folder is destroyed after the document created in it.
  testsupport::TempFolder work_{"grade_group_outputs"};
  std::unique_ptr<FrameDoc> doc_;
};

// Without a valid group these outputs fall back to the stored name, unlike the per-material page,
// which then leaves the name empty. One document serves the three cases; Current alone is changed
// between them.
TEST_F(GradeGroupOutputs, EveryOutputNamesTheGroupAlike) {
  struct Case {
    const char* what;
    int current;
    NameAndRemark expected;
  } cases[] = {
      {"the current group", 0, {"鉄骨", "鋼材の材質"}},
      {"no group chosen: the name the model was stored with", -1, {"鉄骨(旧)", ""}},
      {"a group index beyond the list: as none chosen", 5, {"鉄骨(旧)", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_->Model.Grades.Current = c.current;
    const std::vector<NameAndRemark> all = All();
    const char* outputs[] = {"CSV", "HTML", "report", "page copy"};
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], c.expected) << outputs[i];
  }
}

}  // namespace
}  // namespace frame
