// The sample's tab-separated texts in every layout (nodes, moving
// conditions, the result grid, the material names, the load patterns and
// the whole calculation data) pinned by golden files, after the result
// copy's cells were checked against the result table the grid shows and
// its reactions against the loads of the sample reckoned by hand.
// ZENK_WRITE_GOLDEN=1 writes the golden files anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "beam/export/clip_data.h"
#include "beam/results/result_table.h"
#include "common/basic/number_text.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// The text's lines without their CR LF; a line end that is not CR LF fails.
std::vector<std::string> GoldenClipLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a row without CR LF: " << text.substr(at);
      break;
    }
    const std::string line = text.substr(at, end - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

std::vector<std::string> GoldenClipCells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
    cells.push_back(line.substr(from, tab - from));
  }
  cells.push_back(line.substr(from));
  return cells;
}

// The golden file is UTF-8 with LF line ends, so that a change reads as a
// diff.
void ExpectGoldenClip(const std::vector<std::string>& lines, const std::string& name) {
  const std::filesystem::path golden = std::filesystem::path(testsupport::TestDataDir()) / "beam" / name;
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::ofstream out(golden, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
  std::ifstream in(golden, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(text.empty()) << golden;
  std::vector<std::string> expected;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    expected.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  EXPECT_EQ(lines, expected) << golden;
}

TEST(BeamClipGolden, TheResultCopyHoldsTheResultTableAndEveryLayoutIsPinned) {
  test::CalculatedSample s = test::CalculateSample();
  BeamDoc& doc = *s.Doc;
  const BeamOutputView view = OutputViewOf(doc, s.Table, "[sample(長期)]-2026/7/5");

  // The result copy against the result table as the window's grid shows
  // it, computed here on its own: every row, all twelve cells.
  const ResultTable table = DspGridRes(doc, s.Table);
  const std::vector<std::string> results = GoldenClipLines(MakeClipData(2, doc, view, s.Template));
  ASSERT_EQ(results.size(), table.Cells.size());
  ASSERT_GE(results.size(), 3u);
  for (std::size_t r = 0; r < results.size(); ++r) {
    const std::vector<std::string> cells = GoldenClipCells(results[r]);
    ASSERT_EQ(cells.size(), table.Cells[r].size()) << "row " << r;
    for (std::size_t c = 0; c < cells.size(); ++c) EXPECT_EQ(cells[c], table.Cells[r][c]) << r << "," << c;
  }

  // And by hand: the sample's first pattern carries 10 kN/m over its 12 m,
  // the two moving loads of 30 kN, and with G = 1 its weight: the steel of
  // 8337 mm² over 6 m and of 6314 mm² over 6 m at 7.85 g/cm³, the 60 kg/m
  // added to the second, and the node's 500 kg. The reactions the copy
  // shows (to four digits) carry it all.
  const double steel = (8337e-6 * 6 + 6314e-6 * 6) * 7850;
  const double weightKn = (steel + 60 * 6 + 500) * 9.80665 / 1000;
  const double loadKn = 10 * 12 + 2 * 30 + weightKn;
  double reactions = 0;
  for (std::size_t r = 1; r < results.size(); ++r) reactions += basic::Val(GoldenClipCells(results[r]).at(5));
  EXPECT_NEAR(reactions, loadKn, 0.05);

  for (const auto& [kind, name] : std::vector<std::pair<int, std::string>>{{0, "sample_clip_nodes.txt"},
                                                                          {1, "sample_clip_moving.txt"},
                                                                          {2, "sample_clip_results.txt"},
                                                                          {3, "sample_clip_materials.txt"},
                                                                          {4, "sample_clip_patterns.txt"},
                                                                          {10, "sample_clip_whole.txt"}}) {
    SCOPED_TRACE(name);
    ExpectGoldenClip(GoldenClipLines(MakeClipData(kind, doc, view, s.Template)), name);
  }
}

}  // namespace
}  // namespace beam
