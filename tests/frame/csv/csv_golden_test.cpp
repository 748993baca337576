// The CSV files of both sample models, calculated, pinned byte for byte as
// the export writes them (CP932, CR LF): the main result page, the member
// detail, the frame plane, the per-material and the quantity page, each in
// the complete variant and in the standard template's, and the space
// sample's pages once more in the complete variant with a title, a comment
// and a material name that hold commas, double quotes and a line break.
// Each file is then
// read back by Python's csv module and the cells it finds compared with
// the result grids the page shows. ZENK_WRITE_GOLDEN=1 writes the files
// anew (to be read and checked before they are committed).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/csv/csv_export.h"
#include "frame/files/model_files.h"
#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "tests/support/python_csv_rows.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using Row = std::vector<std::string>;

struct GoldenPage {
  const char* name;
  ShownPages shown;
};

constexpr GoldenPage kPages[] = {
    {"main", {1, 0, 0, 0}},  {"member", {1, 0, 2, 0}},   {"plane", {1, 0, 2, 1}},
    {"material", {1, 0, 3, 0}}, {"quantity", {2, 0, 0, 0}},
};

struct GoldenCase {
  const char* sample;
  const char* page;
  const char* variant;  // "complete", "template" or "texts" (complete, with awkward texts)
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.sample << " " << c.page << " " << c.variant;
}

const GoldenPage& PageNamed(const std::string& name) {
  for (const GoldenPage& p : kPages) {
    if (name == p.name) return p;
  }
  throw std::invalid_argument(name);
}

std::vector<Row> ParsedRows(const std::vector<std::string>& jsonLines) {
  std::vector<Row> rows;
  for (const std::string& line : jsonLines) {
    const QJsonArray cells = QJsonDocument::fromJson(QByteArray::fromStdString(line)).array();
    Row row;
    for (const auto& c : cells) row.push_back(c.toString().toStdString());
    rows.push_back(row);
  }
  return rows;
}

// The cells of grid row r in the columns given.
Row GridCells(const platform::FlexGridModel& g, int r, const std::vector<int>& cols) {
  Row out;
  for (const int c : cols) out.push_back(g.TextMatrix(r, c));
  return out;
}

bool StartsWith(const Row& row, const Row& cells) {
  return row.size() >= cells.size() && std::equal(cells.begin(), cells.end(), row.begin());
}

// Every data row of the grid, in the columns given, begins a record of the
// file, one after another in the grid's order (the file's own captions may
// differ from the grid's).
void ExpectGridTable(const std::vector<Row>& rows, const platform::FlexGridModel& g, const std::vector<int>& cols,
                     const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_GT(g.Rows(), 1) << "the grid is empty";
  const std::size_t n = static_cast<std::size_t>(g.Rows() - 1);
  for (std::size_t at = 0; at + n <= rows.size(); ++at) {
    bool all = true;
    for (std::size_t r = 0; r < n && all; ++r) all = StartsWith(rows[at + r], GridCells(g, static_cast<int>(r) + 1, cols));
    if (all) return;
  }
  ADD_FAILURE() << "no run of records holds the grid's rows, the first being "
                << ::testing::PrintToString(GridCells(g, 1, cols));
}

// The columns given: the row's three key cells, then first to last.
std::vector<int> Columns(std::initializer_list<int> keys, int first, int last) {
  std::vector<int> out(keys);
  for (int c = first; c <= last; ++c) out.push_back(c);
  return out;
}

class CsvGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CsvGolden, TheSampleFileIsPinnedAndReadsBackIntoTheGrids) {
  const GoldenCase& c = GetParam();
  const GoldenPage& page = PageNamed(c.page);
  testsupport::TempFolder work("csv_golden");
  auto doc = test::ReportDoc(work.Path().string());
  const bool plane = std::string(c.sample) == "sample.ZP12";
  if (plane) doc->Session.Build = MakeBuildConstants("2D");
  ReadDataFile(doc->Model, testsupport::ProgramDir() + "/Sample", c.sample);
  AnalysisRunState run;
  ASSERT_TRUE(test::CalculateAndShow(*doc, run, DivisionsInUse(doc->Model.ClcSet.TxtBunkatu)));
  const std::string variant = c.variant;
  if (variant == "texts") {
    doc->Model.Model.Title = "門形, \"サンプル\"";
    doc->Model.Model.Comment = "一行目\r\n\"二\",行目";
    doc->Model.Model.Materials.Rec[1].Name = "柱,\"梁\"";
    // The pages that list materials take their names from the grids.
    FillMaterialResultGrid(doc->Model, doc->Session, doc->View, 1);
    FillTakeOffGrid(doc->Model, doc->Session.Settings.MainPage, doc->View, TakeOffChoices{});
  }
  if (std::string(c.page) == "member") FillMemberDetail(doc->Model, doc->Session, doc->View, "1");
  if (std::string(c.page) == "plane") SelectFramePlane(doc->Model, doc->Session.Settings, doc->View, "1", 0);

  CsvExportInputs in;
  in.Window = test::InputsFor(page.shown);
  in.Window.ZaiBetuText = "1";
  in.Complete = variant != "template";
  in.Version = {12, 3, 4};
  ASSERT_FALSE(CsvPageRefusal(doc->View.Grids, page.shown).has_value());
  const csv::CsvFile file = BuildCsvExport(doc->Model, doc->Session, doc->View, in);
  const std::string written = (work.Path() / "out.csv").string();
  file.SaveAs(written);
  std::ifstream written_file(written, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(written_file), std::istreambuf_iterator<char>()};

  std::string name = std::string(c.sample) + "_" + c.page + "_" + variant + ".csv";
  name[name.find('.')] = '_';
  const std::filesystem::path golden = std::filesystem::path(testsupport::TestDataDir()) / "csv" / name;
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << bytes;
  }
  std::ifstream golden_file(golden, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(golden_file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(expected.empty()) << golden;
  EXPECT_EQ(bytes, expected) << golden;

  // An independent reader finds one row per record, and the grids' cells.
  const std::vector<Row> rows = ParsedRows(testsupport::PythonCsvRows(written));
  ASSERT_EQ(rows.size(), file.Lines().size());
  EXPECT_EQ(rows.front().at(1), doc->Model.Model.Title);
  const FrameGrids& g = doc->View.Grids;
  const std::string p = c.page;
  if (variant == "texts") {
    EXPECT_EQ(rows.back(), (Row{"コメント", doc->Model.Model.Comment}));
    if (p == "main" || p == "material") {
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.size() > 1 && r[0] == "1" && r[1] == "柱,\"梁\""; }));
    }
  }
  if (variant == "template") return;  // the template variant's marks and filters are pinned by the golden file
  // The member tables of the main, plane and per-material pages: bending,
  // shear, axial with buckling, and combined stresses.
  const auto memberTables = [&](const platform::FlexGridModel& grid) {
    ExpectGridTable(rows, grid, Columns({0, 1, 2}, 3, 8), "bending");
    ExpectGridTable(rows, grid, Columns({0, 1, 2}, 12, 17), "shear");
    ExpectGridTable(rows, grid, Columns({0, 1, 2}, 18, 23), "axial");
    ExpectGridTable(rows, grid, Columns({0, 1, 2}, 33, 38), "combined");
  };
  if (p == "main") {
    ExpectGridTable(rows, g.GridNode, Columns({0}, 1, 7), "displacements");
    memberTables(g.GridForce);
  }
  if (p == "plane") {
    ExpectGridTable(rows, g.GridNode2, Columns({0}, 1, 7), "displacements");
    memberTables(g.GridForce2);
  }
  if (p == "member") {
    ExpectGridTable(rows, g.GridNode2, Columns({0}, 1, 3), "coordinates");
    ExpectGridTable(rows, g.GridNode2, Columns({0}, 4, 10), "displacements");
    ExpectGridTable(rows, g.GridForce2, Columns({0}, 1, 6), "bending");
    ExpectGridTable(rows, g.GridForce2, Columns({0}, 10, 15), "shear");
    ExpectGridTable(rows, g.GridForce2, Columns({0}, 28, 33), "combined");
  }
  if (p == "material") memberTables(g.GridForce3);
  if (p == "quantity") ExpectGridTable(rows, g.GridShuukei, Columns({0}, 1, 8), "quantities");
}

std::vector<GoldenCase> AllCases() {
  std::vector<GoldenCase> out;
  for (const char* sample : {"sample.ZS12", "sample.ZP12"}) {
    for (const GoldenPage& p : kPages) {
      for (const char* variant : {"complete", "template", "texts"}) {
        if (std::string(variant) != "texts" || std::string(sample) == "sample.ZS12") out.push_back({sample, p.name, variant});
      }
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, CsvGolden, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           std::string n = std::string(info.param.sample) + "_" + info.param.page + "_" + info.param.variant;
                           for (char& ch : n) ch = ch == '.' ? '_' : ch;
                           return n;
                         });

}  // namespace
}  // namespace frame
