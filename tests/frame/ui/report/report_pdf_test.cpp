// Reports written to PDF and read back by the poppler and qpdf tools: the
// page count the layout made, the section headings and key numbers in
// reading order, and a protected file that is AES-256 with the chosen
// permissions and does not open without its password.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "common/ui/report/report_render.h"
#include "frame/files/model_files.h"
#include "frame/report/layout/report_run.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_picture_writer.h"
#include "platform/core/twips.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/report_text_fit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

// The output of a shell command and its exit status.
struct ShellRun {
  std::string out;
  int status = -1;
};

ShellRun Shell(const std::string& command) {
  ShellRun r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  r.status = pclose(pipe);
  return r;
}

std::string Quote(const std::string& path) { return "'" + path + "'"; }

int PdfPages(const std::string& path, const std::string& password = {}) {
  const ShellRun info = Shell("pdfinfo " + (password.empty() ? "" : "-upw " + password + " ") + Quote(path));
  const std::size_t at = info.out.find("Pages:");
  if (info.status != 0 || at == std::string::npos) return -1;
  return std::stoi(info.out.substr(at + 6));
}

// Whether the texts occur in the PDF's text in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& items) {
  std::size_t from = 0;
  for (const std::string& item : items) {
    const std::size_t at = text.find(item, from);
    ASSERT_NE(at, std::string::npos) << "not found after offset " << from << ": " << item;
    from = at + item.size();
  }
}

// A cell text as the report prints it, without the colour marks.
std::string Shown(std::string text) {
  for (const char* mark : {" CBIG", " CMAX"})
    if (text.ends_with(mark)) text.resize(text.size() - 5);
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

// The headings the layout printed and, per table, the first cell of its
// first and last rows: what a reader must find in this order.
std::vector<std::string> KeyTexts(const ReportDataFile& data, const ReportLayoutSettings& s,
                                  const ReportTableTemplate& t) {
  std::vector<std::string> keys{data.Title};
  for (const int c : SectionsOfKind(s.ReportKind)) {
    if (SectionSkipped(s, t, c)) continue;
    const ReportDataSection* section = data.Find(c);
    if (section == nullptr) continue;
    if (section->HasTitle && !section->Title.empty() && t.NotOutKomoku[static_cast<std::size_t>(kReportSections[static_cast<std::size_t>(c)].Heading)] != 1) {
      keys.push_back(section->Title);
    }
    for (const ReportRow* row : {section->Rows.empty() ? nullptr : &section->Rows.front(),
                                 section->Rows.size() < 2 ? nullptr : &section->Rows.back()}) {
      if (row == nullptr) continue;
      for (const ReportField& f : *row) {
        const std::string v = Shown(f.Text);
        // A value that fits its cell; long texts may be cut by their column.
        if (!v.empty() && v.size() <= 6 && v.find(' ') == std::string::npos) {
          keys.push_back(v);
          break;
        }
      }
    }
  }
  return keys;
}

// The full report of the document's current results written as the output
// command writes it, laid out and put into a PDF.
struct WrittenReport {
  report::ReportPages pages;
  ReportDataFile data;
  std::string pdf;
};

WrittenReport WriteFullReport(FrameDoc& doc, const std::string& folder, const ShownPages& shown = {1, 0, 1, 0}) {
  WrittenReport w;
  const ReportDataInputs in = test::InputsFor(shown);
  EXPECT_EQ(WriteReportData(doc.Model, doc.Session, doc.View, in), ReportFileOutcome::Written);
  DrawInputs picture;
  picture.PicWidthTwips = platform::PixelsToTwips(800);
  picture.PicHeightTwips = platform::PixelsToTwips(600);
  picture.ResultsShownFlg = 1;
  picture.Pages = shown;
  picture.AccelerationTexts = {"0", "0", "-1"};
  EXPECT_EQ(SavePreViewImg(doc.Model, doc.Session, doc.View, picture), ReportFileOutcome::Written);
  w.data = ReadReportDataFile(ReportDataPath(doc.Session.Paths.WorkDir), doc.Session.Settings.PreView.ReportKind);
  w.pages = RunReport(doc.Model, doc.Session);
  w.pdf = (std::filesystem::path(folder) / "report.pdf").string();
  report::WriteReportPdf(w.pages, w.pdf, doc.Model.Model.Title, std::nullopt);
  return w;
}

// At least `minKeys` texts to find: a report that lost its tables fails.
void ExpectPdfHoldsTheReport(FrameDoc& doc, const WrittenReport& w, std::size_t minKeys = 20) {
  EXPECT_EQ(PdfPages(w.pdf), static_cast<int>(w.pages.Pages.size()));
  const ShellRun text = Shell("pdftotext -layout " + Quote(w.pdf) + " -");
  ASSERT_EQ(text.status, 0) << text.out;
  const std::vector<std::string> keys =
      KeyTexts(w.data, LayoutSettingsFor(doc.Model, doc.Session), ReadReportTableTemplate(doc.Session.OutTemplate));
  EXPECT_GT(keys.size(), minKeys);
  ExpectInOrder(text.out, keys);
  // The footer of the last page, however the text tool spaces it.
  const std::string total = std::to_string(w.pages.Pages.size());
  std::string packed;
  for (const char ch : text.out)
    if (ch != ' ') packed.push_back(ch);
  EXPECT_NE(packed.find("\n" + total + "/" + total + "\n"), std::string::npos);
}

class ReportPdfSamples : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportPdfSamples, TheFullReportOfASampleModelReadsBackFromThePdf) {
  testsupport::TempFolder work("report_pdf");
  auto doc = test::ReportDoc(work.Path().string());
  ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", GetParam());
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
  const WrittenReport w = WriteFullReport(*doc, work.Path().string());
  ExpectPdfHoldsTheReport(*doc, w);
  // Every cell fits its column in the print font (the grade's long name
  // among them).
  EXPECT_GT(testsupport::ExpectEveryTextFits(w.pages), 100);
  // The other reports of the pages: input only, material quantities,
  // material-wise results.
  for (const ShownPages& shown : {ShownPages{0, 0, 0, 0}, ShownPages{2, 0, 0, 0}, ShownPages{1, 0, 3, 0}}) {
    SCOPED_TRACE("TabMain " + std::to_string(shown.TabMain) + ", TabPost " + std::to_string(shown.TabPost));
    const WrittenReport other = WriteFullReport(*doc, work.Path().string(), shown);
    ExpectPdfHoldsTheReport(*doc, other, 3);
    testsupport::ExpectEveryTextFits(other.pages);
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportPdfSamples, ::testing::Values("sample.ZS12", "sample.ZP12"));

TEST(ReportPdfBounds, AFrameAtTheTableBoundsReadsBackFromThePdf) {
  testsupport::TempFolder work("report_pdf_bounds");
  auto doc = test::ReportDoc(work.Path().string());
  std::unique_ptr<FrameDoc> frame = benchframe::BuildFrame({2, 4, 27});
  doc->Model = frame->Model;
  doc->Model.ClcSet.TxtBunkatu = 1;
  doc->Model.Model.Patterns.Current = 1;
  doc->Model.Model.Title = "上限の骨組";
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 1));
  const WrittenReport w = WriteFullReport(*doc, work.Path().string());
  EXPECT_GT(w.pages.Pages.size(), 100u);
  ExpectPdfHoldsTheReport(*doc, w);
}

TEST(ReportPdfProtection, AProtectedPdfIsAes256WithTheChosenPermissionsAndNeedsItsPassword) {
  testsupport::TempFolder work("report_pdf_protect");
  auto doc = test::ReportDoc(work.Path().string());
  test::MakePortal(*doc, test::kKiloNewtonMetre);
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, 2));
  const WrittenReport plain = WriteFullReport(*doc, work.Path().string());
  struct Case {
    report::PdfPermissions permissions;
    const char* print;
    const char* modify;
    const char* extract;
  };
  const std::vector<Case> cases{
      {{true, false, true}, "print high resolution: allowed", "modify other: not allowed", "extract for any purpose: allowed"},
      {{false, true, false}, "print high resolution: not allowed", "modify other: allowed", "extract for any purpose: not allowed"},
  };
  for (const Case& c : cases) {
    const std::string path = (work.Path() / "protected.pdf").string();
    report::WriteReportPdf(plain.pages, path, "t", report::PdfProtection{"s3cret", c.permissions});
    const ShellRun shown = Shell("qpdf --show-encryption --password=s3cret " + Quote(path));
    ASSERT_EQ(shown.status, 0) << shown.out;
    EXPECT_NE(shown.out.find("R = 6"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("AESv3"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(c.print), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(c.modify), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(c.extract), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("modify annotations: allowed"), std::string::npos) << shown.out;
    // Not without the password, nor with another.
    EXPECT_EQ(PdfPages(path), -1);
    EXPECT_NE(Shell("qpdf --check --password=wrong " + Quote(path)).status, 0);
    EXPECT_EQ(PdfPages(path, "s3cret"), static_cast<int>(plain.pages.Pages.size()));
    const ShellRun text = Shell("pdftotext -upw s3cret " + Quote(path) + " -");
    EXPECT_NE(text.out.find(doc->Model.Model.Title.empty() ? "1" : doc->Model.Model.Title), std::string::npos);
  }
}

}  // namespace
}  // namespace frame
