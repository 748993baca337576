// Malformed section data files are refused with the file and the line of
// the fault; a refused open changes nothing of the document, and a save
// that cannot be made is reported and leaves the names and the mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/document/section_doc.h"
#include "section/files/section_files.h"
#include "tests/section/section_test_models.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

namespace fs = std::filesystem;

struct RefusalCase {
  const char* what;
  std::vector<std::string> lines;
  int line;           // the line the refusal names
  const char* cause;  // part of the message
};

std::vector<std::string> Header() { return {kSectionFileTitle, "ZC12", ""}; }

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const std::vector<std::string> kGoodGrid = {"\"KEIJO_END\"", " 1 ", "0", "10", " 1 ", "0", "10"};

std::vector<RefusalCase> RefusalCases() {
  std::vector<RefusalCase> cases = {
      {"a line's coordinate is no number", With(Header(), {"\"L\",0,abc,1,1"}), 4, ""},
      {"a line with three coordinates", With(Header(), {"\"C\",0,0,1", "\"L\",0,0,1"}), 5, "直線"},
      {"an arc with five coordinates", With(Header(), {"\"A\",0,0,1,1,2"}), 4, "円弧"},
      {"a circle without radius", With(Header(), {"\"C\",0,0"}), 4, "円"},
      {"a grid count beyond its table", With(Header(), {"\"KEIJO_END\"", " 8001 "}), 5, "8000"},
      {"a grid count that is no number", With(Header(), {"\"KEIJO_END\"", " x "}), 5, ""},
      {"a grid position beyond a double", With(Header(), {"\"KEIJO_END\"", " 1 ", "0", "1E400"}), 7, ""},
      {"a grid position beyond the internal range", With(Header(), {"\"KEIJO_END\"", " 1 ", "0", "1E12"}), 7, "範囲"},
      {"the file ends inside the grid", With(Header(), {"\"KEIJO_END\"", " 2 ", "0", "5"}), 8, "途中"},
      {"a current file without its dimension block", With(Header(), With(kGoodGrid, {"\"NODE_DATA\"", "\"NODE_DATA_END\"", " 0 "})), 14, "DIM_DATA"},
      {"more dimensions than the table holds", With(Header(), With(kGoodGrid, {"\"DIM_DATA\"", " 32 "})), 12, "31"},
      {"a dimension row short of its texts", With(Header(), With(kGoodGrid, {"\"DIM_DATA\"", " 1 ", "1,0,0,1,1,0,0,1"})), 13, "寸法"},
      {"an element on a node the mesh does not have",
       With(Header(), With(kGoodGrid, {"\"NODE_DATA\"", "1,1,0,0", "2,2,1,0", "3,3,1,1", "\"NODE_DATA_END\"", "\"ELEM_DATA\"", "1,1,2,9,0",
                                       "\"ELEM_DATA_END\"", "\"DIM_DATA\"", " 0 ", "\"DIM_DATA_END\""})),
       17, "節点番号"},
      {"a node number beyond a long",
       With(Header(), With(kGoodGrid, {"\"NODE_DATA\"", "1,1,3000000000,0", "\"NODE_DATA_END\"", "\"DIM_DATA\"", " 0 ", "\"DIM_DATA_END\""})), 12, ""},
      {"a unit system that does not exist", With(Header(), With(kGoodGrid, {"\"DIM_DATA\"", " 0 ", "\"DIM_DATA_END\"", " 5 "})), 14, "単位系"},
      {"a length unit that does not exist",
       With(Header(), With(kGoodGrid, {"\"DIM_DATA\"", " 0 ", "\"DIM_DATA_END\"", " 0 ", "3", "3", "", "", "1", "1", " 1 ", " 1 ", " 3 "})),
       23, "長さの単位"},
  };
  RefusalCase lines{"more lines than the table holds", Header(), 3 + kMaxShapeElems + 1, "5000"};
  for (int i = 0; i <= kMaxShapeElems; ++i) lines.lines.push_back("\"L\",0,0,1," + std::to_string(i));
  cases.push_back(lines);
  RefusalCase nodes{"more nodes than the table holds", With(Header(), kGoodGrid), 0, "8000"};
  nodes.lines.push_back("\"NODE_DATA\"");
  for (int i = 1; i <= kMaxMeshNodes + 1; ++i) nodes.lines.push_back(std::to_string(i) + "," + std::to_string(i) + ",0,0");
  nodes.line = static_cast<int>(nodes.lines.size());
  nodes.lines.push_back("\"DIM_DATA\"");
  nodes.lines.push_back(" 0 ");
  nodes.lines.push_back("\"DIM_DATA_END\"");
  cases.push_back(nodes);
  return cases;
}

TEST(SectionFileRefusal, MalformedFilesAreRefusedWithFileAndLine) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.what);
    textfile::LineSource in("bad.ZC12", c.lines);
    try {
      ParseSectionFile(in, true);
      ADD_FAILURE() << "read without a refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "bad.ZC12");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
    }
  }
}

// Files of other kinds under a section file's name: each is refused at
// the line that shows it is none, and nothing of it is read as a section.
TEST(SectionFileRefusal, FilesThatAreNoSectionFilesAreRefused) {
  testsupport::TempFolder dir("section_not_a_section");
  const fs::path folder = dir.Path();
  // A PNG picture: its signature, a header chunk and bytes of no text.
  std::string png = "\x89PNG\r\n\x1a\n";
  const unsigned char header[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 16, 0, 0, 0, 16, 8, 6, 0, 0, 0, 0x1f, 0xf3, 0xff, 0x61};
  png.append(reinterpret_cast<const char*>(header), sizeof header);
  std::mt19937 rng(60);
  std::string noise;
  for (int i = 0; i < 4000; ++i) noise += static_cast<char>(rng() & 0xff);
  struct Case {
    const char* what;
    std::string bytes;
    int line;
  };
  const Case cases[] = {
      {"a PNG picture", png, 1},
      {"random bytes", noise, 1},
      {"a beam data file", textfile::ReadFileBytes(testsupport::ProgramDir() + "/Sample/sample.ZB12"), 1},
      {"an empty file", "", 1},
      {"a section title over a type of no section file", textfile::ToCp932(std::string(kSectionFileTitle) + "\r\nZB12\r\n\r\n"), 2},
      {"a title and a type with a shape record in line 3",
       textfile::ToCp932(std::string(kSectionFileTitle) + "\r\nZC12\r\n\"L\",0,0,1,0\r\n\"KEIJO_END\"\r\n"), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder / "photo.ZC12").string();
    textfile::WriteFileAtomic(path, c.bytes);
    try {
      ReadSectionFile(path);
      ADD_FAILURE() << "read as a section";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find("断面性能計算のデータファイルではありません"), std::string::npos) << e.what();
    }
  }
}

// The line after which a file of the lines of a whole one may end: right
// after the shape block (the shape alone), and anywhere in the settings
// block, whose lines an older writer may not have written. Everywhere else
// the file was cut before what must follow.
bool MayEndAfter(const std::vector<std::string>& lines, std::size_t count, bool withMesh) {
  std::size_t shapeEnd = 0, settingsFrom = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (shapeEnd == 0 && textfile::IsTagLine(lines[i], "KEIJO_END")) shapeEnd = i + 1;
    if (withMesh && textfile::IsTagLine(lines[i], "DIM_DATA_END")) settingsFrom = i + 1;
  }
  if (!withMesh) {  // the two grid counts, each with its positions
    std::size_t at = shapeEnd;
    for (int d = 0; d < 2; ++d) at += 2 + static_cast<std::size_t>(std::stoi(lines[at]));
    settingsFrom = at;
  }
  return count == shapeEnd || count >= settingsFrom;
}

// Every shipped sample, as shipped and written as an older kind without the
// mesh block, cut after each of its lines: the cut file is refused at the
// line where it ends, or it is a whole file of a layout that may end there
// and gives what the whole file holds up to that line.
TEST(SectionFileRefusal, ASampleCutAfterAnyLineIsRefusedWhereItEndsOrReadWhole) {
  for (const char* sample : {"sample_h.ZC12", "sample_pipe.ZC12", "sample_angle.ZC12", "sample_box.ZC12"}) {
    const SectionFileContent whole = ReadSectionFile(testsupport::ProgramDir() + "/Sample/" + sample);
    for (const SectionFileKind kind : {SectionFileKind::ZC12, SectionFileKind::ZC10}) {
      const bool withMesh = kind == SectionFileKind::ZC12;
      const std::vector<std::string> lines = SectionFileText(whole, kind).Lines();
      int refused = 0;
      for (std::size_t count = 0; count <= lines.size(); ++count) {
        SCOPED_TRACE(std::string(sample) + (withMesh ? "" : " as ZC10") + " cut after line " + std::to_string(count));
        textfile::LineSource in("cut.ZC12", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
        try {
          const SectionFileContent read = ParseSectionFile(in, withMesh);
          EXPECT_TRUE(MayEndAfter(lines, count, withMesh)) << "read in part";
          EXPECT_EQ(read.Shape, whole.Shape);
          if (withMesh && count > 0 && !textfile::IsTagLine(lines[count - 1], "KEIJO_END")) {
            EXPECT_EQ(read.Dims, whole.Dims);
          }
        } catch (const textfile::FileError& e) {
          ++refused;
          EXPECT_FALSE(MayEndAfter(lines, count, withMesh)) << e.what();
          EXPECT_EQ(e.File(), "cut.ZC12");
          EXPECT_EQ(e.Line(), static_cast<int>(count) + 1) << e.what();
        }
      }
      EXPECT_GT(refused, 3);
    }
  }
}

TEST(SectionFileRefusal, RefusedOpenChangesNothing) {
  testsupport::TempFolder dir("section_refused_open");
  const std::string folder = dir.Path().string();
  SectionDoc doc;
  int passes = 0;
  AdoptSteps steps{[&passes](SectionModel&) { ++passes; }, {}};
  WriteSectionFile(test::FixtureSection(), folder + "/good.ZC12");
  OpenSectionFile(doc, doc, doc.ViewState, folder, "good.ZC12", steps);
  ASSERT_EQ(passes, 1);
  ASSERT_EQ(doc.Mesh.ElemCnt, 2);
  doc.DataChanged = true;
  const SectionFileContent before = ContentOf(doc);
  textfile::WriteLines(folder + "/bad.ZC12", {kSectionFileTitle, "ZC12", "", "\"L\",0,0,1,1", "\"L\",0,zz,1,1"});
  try {
    OpenSectionFile(doc, doc, doc.ViewState, folder, "bad.ZC12", steps);
    ADD_FAILURE() << "a bad file was opened";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 5);
  }
  EXPECT_THROW(OpenSectionFile(doc, doc, doc.ViewState, folder, "missing.ZC12", steps), textfile::FileError);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(ContentOf(doc), before);
  EXPECT_EQ(doc.CurFileName, "good.ZC12");
  EXPECT_EQ(doc.DataFileName, "good.ZC12");
  EXPECT_EQ(doc.Paths.DataDir, folder);
  EXPECT_TRUE(doc.DataChanged);
}

TEST(SectionFileRefusal, OlderKindsClearWhatTheyLackAndTheMeshOutlivesTheOutlinePass) {
  testsupport::TempFolder dir("section_older_kind");
  const std::string folder = dir.Path().string();
  WriteSectionFile(test::FixtureSection(), folder + "/s.ZC12");
  WriteSectionFile(test::FixtureSection(), folder + "/s.ZC10");
  SectionDoc doc;
  std::vector<std::string> order;
  AdoptSteps steps{[&order](SectionModel& m) {
                     order.push_back("outline");
                     m.Scan.ShapeCheckErr = 1;
                     m.Mesh.ElemCnt = 0;  // the pass throws the mesh away
                   },
                   [&order](SectionModel& m) {
                     order.push_back("grid");
                     m.Mesh.GridPitch = 2.5;
                   }};
  doc.Result.Valid = true;
  doc.ViewState.ViewZoom = 0.25;
  doc.ViewState.ZoomHistory[0].Zoom = 0.5;
  OpenSectionFile(doc, doc, doc.ViewState, folder, "s.ZC12", steps);
  EXPECT_EQ(order, (std::vector<std::string>{"outline", "grid"}));
  EXPECT_EQ(doc.Mesh.ElemCnt, 2);
  EXPECT_EQ(doc.Mesh.NodeCnt, 6);
  EXPECT_EQ(doc.Mesh.GridX[1], 123457);
  EXPECT_EQ(doc.Mesh.GridPitch, 2.5);
  EXPECT_EQ(doc.Dims.DimCount, 2);
  EXPECT_EQ(doc.ShapeErrState, 1);
  EXPECT_TRUE(doc.FemUnavailable);
  EXPECT_FALSE(doc.Result.Valid);
  EXPECT_EQ(doc.ViewState.ViewZoom, 1);
  EXPECT_EQ(doc.ViewState.ZoomHistory[0].Zoom, 0);
  // An outline the pass finds closed gives the finite elements back.
  steps.OutlinePass = [](SectionModel& m) {
    m.Scan.ShapeCheckErr = 0;
    m.Mesh.ElemCnt = 0;
  };
  OpenSectionFile(doc, doc, doc.ViewState, folder, "s.ZC10", steps);
  EXPECT_EQ(doc.ShapeErrState, 0);
  EXPECT_FALSE(doc.FemUnavailable);
  EXPECT_EQ(doc.Dims.DimCount, 0);
  EXPECT_EQ(doc.Mesh.ElemCnt, 0);
  EXPECT_EQ(doc.Mesh.NodeCnt, 0);
  EXPECT_EQ(doc.Mesh.GridNX, 2);
  EXPECT_EQ(doc.CurFileName, "s.ZC10");
}

TEST(SectionFileRefusal, SavesThatCannotBeMadeAreReportedAndChangeNoName) {
  testsupport::TempFolder dir("section_refused_save");
  const std::string folder = dir.Path().string();
  SectionDoc doc;
  const SectionFileContent fixture = test::FixtureSection();
  doc.Shape = fixture.Shape;
  doc.CurFileName = doc.DataFileName = "old.ZC12";
  doc.Paths.DataDir = "/old";
  doc.DataChanged = true;
  for (const char* name : {"new.Z7C", "new.txt", "new"}) {
    EXPECT_THROW(SaveSectionFile(doc, doc, folder, name), textfile::FileError) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / name)) << name;
  }
  EXPECT_THROW(SaveSectionFile(doc, doc, folder + "/no such folder", "new.ZC12"), textfile::FileError);
  EXPECT_EQ(doc.CurFileName, "old.ZC12");
  EXPECT_EQ(doc.DataFileName, "old.ZC12");
  EXPECT_EQ(doc.Paths.DataDir, "/old");
  EXPECT_TRUE(doc.DataChanged);

  SaveSectionFile(doc, doc, folder, "new.zc12");
  EXPECT_EQ(doc.CurFileName, "new.zc12");
  EXPECT_EQ(doc.Paths.DataDir, folder);
  EXPECT_FALSE(doc.DataChanged);
  EXPECT_EQ(ReadSectionFile(folder + "/new.zc12").Shape.LineCount, fixture.Shape.LineCount);
}

}  // namespace
}  // namespace section
