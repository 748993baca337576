/*
 * Checks the text lines of the two drawing exports, DXF and the line-by-line CAD form, for a model
 * of one member. OneMember fills a document by hand, with its view terms, window and node
 * positions, and the tests hand it to DxfLines or CadDrawingLines. After then finds a record by
 * its leading lines and returns what follows, so most checks do not depend on where in the output
 * the record stands. The lines are compared in memory and no file is written.
 */
#include "common/drawing/projection.h"
#include "frame/export/export_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>


namespace frame {
namespace {

// One member from (0, 0, 0) to (1000, 0, 0) seen from the front, with every
// item on its own layer.
struct OneMember {
  // Has to stay above doc: members are initialised in the order of declaration, and doc binds to
  // the object held here.
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  OneMember() {
    doc.Session.Settings.LaySet.TxtScale = 1;
    for (int i = 0; i < kLayerItems; ++i) {
      doc.Session.Settings.LaySet.TxtLayer[static_cast<std::size_t>(i)] = std::to_string(i);
      doc.Session.Settings.LaySet.TxtCol[static_cast<std::size_t>(i)] = "7";
    }
    // Two exceptions to the numbered layers and colour 7: item 8 has no colour and item 9 no layer
    // name, for the fallbacks checked in the DXF test.
    doc.Session.Settings.LaySet.TxtCol[8] = "";
    doc.Session.Settings.LaySet.TxtLayer[9] = "";
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.TxtSupMax = img.TxtLoadMax = img.TxtAxisGMax = "5";
    doc.View.Picture.Terms = drawing::MakeViewTerms(0, 0);
    doc.View.Picture.PictureScale = {-100, 600, 1100, -600};
    doc.Model.Model.Nodes.Count = 2;
    doc.Model.Model.Nodes.Rec[2].X = 1000;
    doc.View.Picture.NodePic[2] = {1000, 0};
    doc.Model.Model.Elems.Count = 1;
    doc.Model.Model.Elems.Rec[1] = {1, 2, 1, 0};
  }
};

// The lines after the first occurrence of `from`, n of them.
std::vector<std::string> After(const std::vector<std::string>& lines, const std::vector<std::string>& from,
                               std::size_t n) {
  // Finds the first match only, so `from` must be long enough to single out the record. No match
  // gives an empty vector, and a match near the end gives fewer than n lines, so either one fails
  // the comparison instead of reading past the end.
  const auto at = std::search(lines.begin(), lines.end(), from.begin(), from.end());
  if (at == lines.end()) return {};
  const auto first = at + static_cast<std::ptrdiff_t>(from.size());
  return {first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, lines.end() - first))};
}

TEST(DxfFile, HeaderThenEntitiesSectionWithLayerAndColourPerEntity) {
  OneMember f;
  const std::vector<std::string> lines = DxfLines(f.doc.Model, f.doc.Session, f.doc.View, 9).Lines();
  // 18 header lines and 4 closing lines, the two ranges compared below.
  ASSERT_GE(lines.size(), 22u);
  // The header names the version and the code page of the texts.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 18),
            (std::vector<std::string>{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
                                      "$DWGCODEPAGE", "  3", "ANSI_932", "  0", "ENDSEC", "  0", "SECTION", "  2",
                                      "ENTITIES"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
  EXPECT_EQ(After(lines, {"  0", "LINE", "  8", "2"}, 10),
            (std::vector<std::string>{" 62", "7", " 10", "0.000000", " 20", "0.000000", " 11", "1000.000000", " 21",
                                      "0.000000"}));
  // R = 600, u = 12: the node marks have radius 12.
  EXPECT_EQ(After(lines, {"  0", "CIRCLE", "  8", "0", " 62", "7", " 10", "1000.000000", " 20", "0.000000"}, 2),
            (std::vector<std::string>{" 40", "12.000000"}));
  // No colour: the colour group is left out; no layer: layer "0".
  EXPECT_EQ(After(lines, {"  0", "TEXT", "  8", "8"}, 8),
            (std::vector<std::string>{" 10", "12.000000", " 20", "12.000000", " 40", "24.000000", "  1", "1"}));
  // Item 9 falls back to layer "0", which it shares with the node circles; starting the search at
  // TEXT keeps those out. The member number stands at 55 % of the member plus u: 0.55 × 1000 + 12
  // = 562.
  EXPECT_EQ(After(lines, {"  0", "TEXT", "  8", "0", " 62", "7", " 10"}, 1), (std::vector<std::string>{"562.000000"}));
}

TEST(CadDrawingFile, RecordsInTheLinePrintForm) {
  OneMember f;
  f.doc.Session.Settings.ImgSet.OptAxisG = 1;
  const std::vector<std::string> lines = CadDrawingLines(f.doc.Model, f.doc.Session, f.doc.View, 9).Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), (std::vector<std::string>{"LAYER", "0", "7"}));
  EXPECT_EQ(After(lines, {"LAYER", "2", "7"}, 5), (std::vector<std::string>{"LINE", " 0 ", " 0 ", " 1000 ", " 0 "}));
  EXPECT_EQ(After(lines, {"LAYER", "11", "7"}, 2), (std::vector<std::string>{"PENCOLOR", " 1 "}));
  // Every layer record is there, the item 3 and 4 layers twice.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LAYER"), 14);
}

}  // namespace
}  // namespace frame
