// The outlines of the frame's materials: the outline file of each material
// found by its section name in the library, read into the material's slot.

#include "frame/files/material_outlines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "frame/document/frame_doc.h"
#include "tests/support/outline_dxf_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

using testsupport::kOutlineCircle;
using testsupport::OutlineDxf;
using testsupport::OutlineLine;
using testsupport::OutlineSquare;

// Gives each test a temporary folder of its own to hold the drawings it writes, since the test
// library builds a new fixture object for each test.
class MaterialOutlinesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text, const fs::path& folder) {
    return testsupport::WriteOutlineFile(folder, name, text);
  }
  testsupport::TempFolder dir_{"material_outlines"};
};

TEST_F(MaterialOutlinesTest, TheCurrentFolderIsPreferredAndTheMaterialNumberChecked) {
  // The same file name exists in both folders with different content. The square yields 4 segments
  // and the circle 24, so the count tells which of the two was read.
  const fs::path current = dir_.Path() / "current", listed = dir_.Path() / "listed";
  Write("H.dxf", OutlineDxf(OutlineSquare(1)), current);
  Write("H.dxf", OutlineDxf(kOutlineCircle), listed);
  const std::vector<std::string> folders = {(dir_.Path() / "missing").string(), listed.string()};
  SectionOutlines outlines;
  ReadSecDxf("H.dxf", 200, current.string(), folders, outlines);
  EXPECT_EQ(outlines.Material[200].Segments.size(), 4u);
  // Slot 200 is the last one. The next number must throw and not write past the table, even though
  // the file exists.
  EXPECT_THROW(ReadSecDxf("H.dxf", 201, current.string(), folders, outlines), std::out_of_range);
}

TEST_F(MaterialOutlinesTest, ReadWithoutSegmentsOrWithFailureLeavesTheOutline) {
  Write("E.dxf", OutlineDxf(""), dir_.Path());
  Write("Z.dxf", OutlineDxf(OutlineLine(0, 0, 0, 5)), dir_.Path());
  SectionOutlines outlines;
  // A marker segment that none of the drawings contains. Were the slot cleared or partly filled,
  // the comparison at the end would show it.
  outlines.Material[3].Segments = {{0.5, 0.5, -0.5, -0.5}};
  const SectionOutlines before = outlines;
  // A drawing without segments and a missing file both return quietly, while the malformed one
  // throws. In all three cases the old outline has to survive, so a new one may replace it only
  // after the reading has succeeded.
  ReadSecDxf("E.dxf", 3, dir_.Path().string(), {}, outlines);
  ReadSecDxf("none.dxf", 3, dir_.Path().string(), {}, outlines);
  EXPECT_THROW(ReadSecDxf("Z.dxf", 3, dir_.Path().string(), {}, outlines), textfile::FileError);
  EXPECT_EQ(outlines, before);
}

// The library's channel drawing cut after 42 of its lines, inside its
// third entity: refused at the line after the cut, the material's outline
// left as it was rather than drawn in part (two of its segments).
// The whole drawing gives every segment.
TEST_F(MaterialOutlinesTest, ADrawingCutBeforeTheEndOfItsEntitiesIsRefusedAfterTheCut) {
  // Opened as binary so that a carriage return stays part of its line. Adding the line feed back
  // then reproduces the first 42 lines byte for byte.
  std::ifstream whole(testsupport::ProgramDir() + "/Zairyo12/CHANNEL.dxf", std::ios::binary);
  std::string text, line;
  int lines = 0, entities = 0;
  while (std::getline(whole, line)) {
    if (lines < 42) text += line + "\n";
    ++lines;
    // Counts the lines that mention LINE or ARC, as a lower bound for the segments. A curve is
    // split into several segments, the test circle into 24, so the check below asks for at least
    // this many.
    if (line.find("LINE") != std::string::npos || line.find("ARC") != std::string::npos) ++entities;
  }
  // Also catches a drawing that could not be opened, since the count would then be 0, and makes
  // sure the cut really leaves something out.
  ASSERT_GT(lines, 42);
  Write("C.dxf", text, dir_.Path());
  fs::copy_file(testsupport::ProgramDir() + "/Zairyo12/CHANNEL.dxf", dir_.Path() / "W.dxf");
  SectionOutlines outlines;
  ReadSecDxf("W.dxf", 1, dir_.Path().string(), {}, outlines);
  EXPECT_GE(outlines.Material[1].Segments.size(), static_cast<std::size_t>(entities));
  outlines.Material[2].Segments = {{0.5, 0.5, -0.5, -0.5}};
  const SectionOutlines before = outlines;
  try {
    ReadSecDxf("C.dxf", 2, dir_.Path().string(), {}, outlines);
    ADD_FAILURE() << "the cut drawing was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 43) << e.what();
    EXPECT_EQ(e.Cause(), "図形の途中でファイルが終わっています");
    // The refusal may carry the whole path, so just the file name is compared.
    EXPECT_EQ(fs::path(e.File()).filename(), "C.dxf");
  }
  EXPECT_EQ(outlines, before);
}

// Adds a document whose materials refer to a small section library, so that RefreshSectionOutlines
// has to go from section name to library entry to outline file.
class RefreshOutlinesTest : public MaterialOutlinesTest {
 protected:
  void SetUp() override {
    Write("H1.dxf", OutlineDxf(OutlineSquare(1)), dir_.Path());
    Write("P1.dxf", OutlineDxf(kOutlineCircle), dir_.Path());
    Write("BAD.dxf", OutlineDxf(OutlineLine(0, 0, 0, 5)), dir_.Path());
    doc_.Session.Zairyo.ZairyoDirs = {dir_.Path().string()};
    // An entry names a CSV file, and the outline is the DXF file with the same stem: H1.CSV leads
    // to H1.dxf. The extension occurs in both letter cases on purpose, and the last entry names no
    // file.
    doc_.Session.SecLib.Entries = {{"H形鋼", "0", "H1.CSV"}, {"鋼管", "0", "P1.csv"}, {"壊れ", "0", "BAD.csv"},
                           {"任意", "0", ""}};
    doc_.Model.Model.Materials.Rec[1].SectionName = "H形鋼";
    doc_.Model.Model.Materials.Rec[2].SectionName = "鋼管";
    doc_.Model.Model.Materials.Rec[3].SectionName = "壊れ";
    // No library entry has this name. Slots 1 and 200 share one section, so the same file must be
    // read into both the first and the last slot.
    doc_.Model.Model.Materials.Rec[4].SectionName = "ない";
    doc_.Model.Model.Materials.Rec[200].SectionName = "H形鋼";
    // RefreshSectionOutlines acts only while this flag is set, and clears it when done.
    doc_.Model.Model.SectionOutlineRefresh = 1;
  }
  FrameDoc doc_;
};

TEST_F(RefreshOutlinesTest, ChoosesFilesReadsOutlinesAndClearsTheFlag) {
  // A leftover file name from an earlier section, which the refresh has to clear because the
  // present section is not in the library.
  doc_.Session.Outlines.Material[4].SectionDxfName = "old.dxf";
  const std::vector<std::string> failures = RefreshSectionOutlines(doc_.Model, doc_.Session, 0);
  EXPECT_EQ(doc_.Model.Model.SectionOutlineRefresh, 0);
  const auto& m = doc_.Session.Outlines.Material;
  EXPECT_EQ(m[1].SectionDxfName, "H1.dxf");
  EXPECT_EQ(m[1].Segments.size(), 4u);
  EXPECT_EQ(m[2].Segments.size(), 24u);
  // Slot 200 comes after the malformed slot 3, so one failure must not end the run; it is returned
  // in the list instead of being thrown.
  EXPECT_EQ(m[200].Segments.size(), 4u);
  EXPECT_EQ(m[4].SectionDxfName, "");  // no library entry of that name
  EXPECT_EQ(m[5].SectionDxfName, "");
  // The malformed outline leaves its material without outline and is reported.
  EXPECT_EQ(m[3].SectionDxfName, "BAD.dxf");
  EXPECT_TRUE(m[3].Segments.empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("BAD.dxf"), std::string::npos);
}

TEST_F(RefreshOutlinesTest, KeptOutlinesAreReadAgainOnlyWithTheSectionDisplayOn) {
  const std::vector<sections::OutlineSegment> marker = {{0.25, 0.25, -0.25, -0.25}};
  doc_.Session.Outlines.Material[1].Segments = marker;
  // With 0 as the last argument a slot that already has segments keeps them, although the flag is
  // set and H1.dxf is there to be read.
  RefreshSectionOutlines(doc_.Model, doc_.Session, 0);
  EXPECT_EQ(doc_.Session.Outlines.Material[1].Segments, marker);

  doc_.Session.Outlines.Material[1].Segments = marker;
  RefreshSectionOutlines(doc_.Model, doc_.Session, 1);  // flag already cleared: nothing happens
  EXPECT_EQ(doc_.Session.Outlines.Material[1].Segments, marker);

  // The first call cleared the flag, so it must be set again. With 2 as the last argument the kept
  // marker then gives way to the 4 segments of the square.
  doc_.Model.Model.SectionOutlineRefresh = 1;
  RefreshSectionOutlines(doc_.Model, doc_.Session, 2);
  EXPECT_EQ(doc_.Session.Outlines.Material[1].Segments.size(), 4u);
}

}  // namespace
}  // namespace frame
