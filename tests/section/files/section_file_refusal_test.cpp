// Malformed section data files are refused with the file and the line of
// the fault; a refused open changes nothing of the document, and a save
// that cannot be made is reported and leaves the names and the mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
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

// The line a refusal of a file cut to these bytes names: the line the cut
// is in, or, where the cut follows a line end, the first line it lacks.
// Either is the number of line ends before the cut plus one.
int LineOfCut(std::string_view bytes) {
  int ends = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The files end their lines in CR LF: a cut between the two is a cut
    // inside the line the CR ends.
    if (bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] != '\n')) ++ends;
  }
  return ends + 1;
}

// A read of a cut file is the whole file, or a cut after a whole line of a
// comment of several lines, which no reader can tell from a shorter
// comment: then everything else is the whole file's and the comment is
// its first lines. The fault, or empty.
std::string WholeOrCommentCut(const SectionFileContent& read, const SectionFileContent& whole) {
  if (read == whole) return {};
  SectionFileContent rest = read;
  rest.Settings.DataComment = whole.Settings.DataComment;
  if (!(rest == whole)) return "read in part";
  if (whole.Settings.DataComment.rfind(read.Settings.DataComment + "\r\n", 0) != 0) {
    return "the comment \"" + read.Settings.DataComment + "\" is not the whole comment's first lines";
  }
  return {};
}

// The fault of a refusal of the file at path cut so that its refusal
// names `line`, or empty.
std::string RefusedAt(const textfile::FileError& e, const std::string& path, int line) {
  if (e.File() != path || e.Line() != line) {
    return "refused at " + e.File() + " line " + std::to_string(e.Line()) + ", not line " + std::to_string(line) + ": " + e.what();
  }
  return {};
}

const char* const kSamples[] = {"sample_h.ZC12", "sample_pipe.ZC12", "sample_angle.ZC12", "sample_box.ZC12"};

// Every shipped sample, as the program folder holds it, cut after each of
// its bytes (so after each of its lines too, and inside each): the cut file
// is refused with its path and the line where it ends, or it reads as the
// whole file.
TEST(SectionFileRefusal, EveryByteCutOfEveryShippedSampleIsRefusedWhereItEndsOrReadWhole) {
  testsupport::TempFolder dir("section_byte_cuts");
  for (const char* sample : kSamples) {
    const std::string bytes = textfile::ReadFileBytes(testsupport::ProgramDir() + "/Sample/" + sample);
    const SectionFileContent whole = ReadSectionFile(testsupport::ProgramDir() + "/Sample/" + sample);
    ASSERT_GT(whole.Shape.TotalCount(), 0) << sample;
    ASSERT_FALSE(whole.Settings.DataTitle.empty()) << sample;
    const std::string path = (dir.Path() / sample).string();
    int faults = 0;
    for (std::size_t n = 0; n < bytes.size() && faults < 5; ++n) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, n);
      // A cut between the CR and the LF of a line is a cut inside it: no
      // reader can tell the line whole (a comment's further lines gone).
      const bool insideLineEnd = n > 0 && bytes[n - 1] == '\r' && bytes[n] == '\n';
      std::string fault;
      try {
        fault = WholeOrCommentCut(ReadSectionFile(path), whole);
        if (fault.empty() && insideLineEnd) fault = "read though cut between the CR and the LF of line " + std::to_string(LineOfCut(std::string_view(bytes).substr(0, n)));
      } catch (const textfile::FileError& e) {
        fault = RefusedAt(e, path, LineOfCut(std::string_view(bytes).substr(0, n)));
      }
      if (!fault.empty()) {
        ++faults;
        ADD_FAILURE() << sample << " cut after byte " << n << " of " << bytes.size() << ": " << fault;
      }
    }
  }
}

// Each sample written by the program in every kind it writes is cut after
// each of its lines: the writer writes every line in every kind, so the
// cut file is refused at the first line it lacks, or it is the whole file.
TEST(SectionFileRefusal, ASampleInEveryKindCutAfterAnyLineIsRefusedWhereItEndsOrReadWhole) {
  const SectionFileKind kinds[] = {SectionFileKind::ZC12, SectionFileKind::ZC11, SectionFileKind::ZC10, SectionFileKind::Z9C,
                                   SectionFileKind::Z8C,  SectionFileKind::ZC3,  SectionFileKind::ZC2,  SectionFileKind::Snapshot};
  for (const char* sample : kSamples) {
    const SectionFileContent shipped = ReadSectionFile(testsupport::ProgramDir() + "/Sample/" + sample);
    for (const SectionFileKind kind : kinds) {
      const std::vector<std::string> lines = SectionFileText(shipped, kind).Lines();
      const bool withMesh = kind == SectionFileKind::ZC12 || kind == SectionFileKind::ZC11 || kind == SectionFileKind::Snapshot;
      textfile::LineSource all("whole", lines);
      const SectionFileContent whole = ParseSectionFile(all, withMesh);
      for (std::size_t count = 0; count < lines.size(); ++count) {
        SCOPED_TRACE(std::string(sample) + " as " + lines[1] + " cut after line " + std::to_string(count));
        textfile::LineSource in("cut", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
        std::string fault;
        try {
          fault = WholeOrCommentCut(ParseSectionFile(in, withMesh), whole);
        } catch (const textfile::FileError& e) {
          fault = RefusedAt(e, "cut", static_cast<int>(count) + 1);
        }
        EXPECT_EQ(fault, "");
      }
    }
  }
}

// A file of an older edition (its own title) may end where that edition
// stopped writing: right after the shape block, or after any whole line of
// the settings block, the lines after its end at their defaults. Inside a
// block, or inside a line, it is refused where it ends.
TEST(SectionFileRefusal, AnOlderEditionsFileMayEndAfterItsShapeOrAnySettingsLine) {
  const SectionFileContent shipped = ReadSectionFile(testsupport::ProgramDir() + "/Sample/sample_h.ZC12");
  std::vector<std::string> lines = SectionFileText(shipped, SectionFileKind::Z9C).Lines();
  lines[0] = "VORMINDゼンク構造解析９－断面性能計算";
  std::size_t shapeEnd = 0;
  while (!textfile::IsTagLine(lines[shapeEnd], "KEIJO_END")) ++shapeEnd;
  const std::size_t settingsFrom = shapeEnd + 5;  // the two grid counts of 0, each with one position
  SectionFileSettings defaults;
  defaults.DataReserve = "4";
  for (std::size_t count = 0; count <= lines.size(); ++count) {
    SCOPED_TRACE("cut after line " + std::to_string(count));
    textfile::LineSource in("old.Z9C", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
    const bool mayEnd = count == shapeEnd + 1 || count >= settingsFrom;
    try {
      const SectionFileContent read = ParseSectionFile(in, false);
      EXPECT_TRUE(mayEnd) << "read in part";
      EXPECT_EQ(read.Shape, shipped.Shape);
      if (count <= settingsFrom) {
        EXPECT_EQ(read.Settings, defaults);
      }
    } catch (const textfile::FileError& e) {
      EXPECT_FALSE(mayEnd) << e.what();
      EXPECT_EQ(e.Line(), static_cast<int>(count) + 1) << e.what();
    }
  }
  // The torque and the length read, the lines after them at their defaults.
  {
    textfile::LineSource in("old.Z9C", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(settingsFrom + 6)));
    const SectionFileSettings read = ParseSectionFile(in, false).Settings;
    EXPECT_EQ(read.TrqText, "1000");
    EXPECT_EQ(read.YoungText, "79000");
    EXPECT_EQ(read.MaterialName, "任意");
    EXPECT_TRUE(read.GentenMode);
    EXPECT_EQ(read.ContourDivText, "20");
    EXPECT_EQ(read.DataTitle, "");
  }
  // Its torque line cut from 1000 to 10, without its line end.
  std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(settingsFrom + 6));
  ASSERT_EQ(cut.back(), "1000");
  cut.back() = "10";
  textfile::LineSource in("old.Z9C", cut, false);
  try {
    ParseSectionFile(in, false);
    ADD_FAILURE() << "a torque cut short was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), static_cast<int>(cut.size()));
    EXPECT_NE(std::string(e.what()).find("途中で切れています"), std::string::npos) << e.what();
  }
}

TEST(SectionFileRefusal, RefusedOpenChangesNothing) {
  testsupport::TempFolder dir("section_refused_open");
  const std::string folder = dir.Path().string();
  SectionDoc doc;
  int passes = 0;
  AdoptSteps steps{[&passes](SectionModel&) { ++passes; }, {}};
  WriteSectionFile(test::FixtureSection(), folder + "/good.ZC12");
  OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, "good.ZC12", steps);
  ASSERT_EQ(passes, 1);
  ASSERT_EQ(doc.Model.Mesh.ElemCnt, 2);
  doc.Session.DataChanged = true;
  const SectionFileContent before = ContentOf(doc.Model);
  textfile::WriteLines(folder + "/bad.ZC12", {kSectionFileTitle, "ZC12", "", "\"L\",0,0,1,1", "\"L\",0,zz,1,1"});
  try {
    OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, "bad.ZC12", steps);
    ADD_FAILURE() << "a bad file was opened";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 5);
  }
  EXPECT_THROW(OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, "missing.ZC12", steps), textfile::FileError);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(ContentOf(doc.Model), before);
  EXPECT_EQ(doc.Session.CurFileName, "good.ZC12");
  EXPECT_EQ(doc.Session.DataFileName, "good.ZC12");
  EXPECT_EQ(doc.Session.Paths.DataDir, folder);
  EXPECT_TRUE(doc.Session.DataChanged);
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
  doc.Model.Result.Valid = true;
  doc.View.ViewState.ViewZoom = 0.25;
  doc.View.ViewState.ZoomHistory[0].Zoom = 0.5;
  OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, "s.ZC12", steps);
  EXPECT_EQ(order, (std::vector<std::string>{"outline", "grid"}));
  EXPECT_EQ(doc.Model.Mesh.ElemCnt, 2);
  EXPECT_EQ(doc.Model.Mesh.NodeCnt, 6);
  EXPECT_EQ(doc.Model.Mesh.GridX[1], 123457);
  EXPECT_EQ(doc.Model.Mesh.GridPitch, 2.5);
  EXPECT_EQ(doc.Model.Dims.DimCount, 2);
  EXPECT_EQ(doc.Session.ShapeErrState, 1);
  EXPECT_TRUE(doc.Session.FemUnavailable);
  EXPECT_FALSE(doc.Model.Result.Valid);
  EXPECT_EQ(doc.View.ViewState.ViewZoom, 1);
  EXPECT_EQ(doc.View.ViewState.ZoomHistory[0].Zoom, 0);
  // An outline the pass finds closed gives the finite elements back.
  steps.OutlinePass = [](SectionModel& m) {
    m.Scan.ShapeCheckErr = 0;
    m.Mesh.ElemCnt = 0;
  };
  OpenSectionFile(doc.Model, doc.Session, doc.View.ViewState, folder, "s.ZC10", steps);
  EXPECT_EQ(doc.Session.ShapeErrState, 0);
  EXPECT_FALSE(doc.Session.FemUnavailable);
  EXPECT_EQ(doc.Model.Dims.DimCount, 0);
  EXPECT_EQ(doc.Model.Mesh.ElemCnt, 0);
  EXPECT_EQ(doc.Model.Mesh.NodeCnt, 0);
  EXPECT_EQ(doc.Model.Mesh.GridNX, 2);
  EXPECT_EQ(doc.Session.CurFileName, "s.ZC10");
}

TEST(SectionFileRefusal, SavesThatCannotBeMadeAreReportedAndChangeNoName) {
  testsupport::TempFolder dir("section_refused_save");
  const std::string folder = dir.Path().string();
  SectionDoc doc;
  const SectionFileContent fixture = test::FixtureSection();
  doc.Model.Shape = fixture.Shape;
  doc.Session.CurFileName = doc.Session.DataFileName = "old.ZC12";
  doc.Session.Paths.DataDir = "/old";
  doc.Session.DataChanged = true;
  for (const char* name : {"new.Z7C", "new.txt", "new"}) {
    EXPECT_THROW(SaveSectionFile(doc.Model, doc.Session, folder, name), textfile::FileError) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / name)) << name;
  }
  EXPECT_THROW(SaveSectionFile(doc.Model, doc.Session, folder + "/no such folder", "new.ZC12"), textfile::FileError);
  EXPECT_EQ(doc.Session.CurFileName, "old.ZC12");
  EXPECT_EQ(doc.Session.DataFileName, "old.ZC12");
  EXPECT_EQ(doc.Session.Paths.DataDir, "/old");
  EXPECT_TRUE(doc.Session.DataChanged);

  SaveSectionFile(doc.Model, doc.Session, folder, "new.zc12");
  EXPECT_EQ(doc.Session.CurFileName, "new.zc12");
  EXPECT_EQ(doc.Session.Paths.DataDir, folder);
  EXPECT_FALSE(doc.Session.DataChanged);
  EXPECT_EQ(ReadSectionFile(folder + "/new.zc12").Shape.LineCount, fixture.Shape.LineCount);
}

}  // namespace
}  // namespace section
