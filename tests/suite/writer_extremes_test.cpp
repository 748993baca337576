// Each data-file writer of the suite through the edges of the range of
// doubles: the largest double and the doubles just below it (whose 15
// digits would round beyond it), the smallest normal double, subnormals
// and zero of both signs, written into real fields of each program's
// sample and read back by the program's own reader as the same values.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "beam/document/beam_units.h"
#include "beam/files/beam_files.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "section/files/section_data_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using Limits = std::numeric_limits<double>;

// The values of both signs: the four doubles at the top whose 15-digit
// texts would lie beyond the largest double, the first one below them,
// the smallest normal double, subnormals and zero.
std::vector<double> EdgeValues() {
  std::vector<double> v;
  double top = Limits::max();
  for (int i = 0; i < 5; ++i, top = std::nextafter(top, 0.0)) v.push_back(top);
  for (const double x : {Limits::min(), std::nextafter(Limits::min(), 0.0), 1e-320, Limits::denorm_min(), 0.0}) {
    v.push_back(x);
  }
  const std::size_t positive = v.size();
  for (std::size_t i = 0; i < positive; ++i) v.push_back(-v[i]);
  return v;
}

// The value read back: the same double for those at the top, which keep
// their shortest digits; any other within the rounding of its 15 digits
// (a subnormal within its own spacing), a zero without its sign.
void ExpectSame(double got, double want, const char* field) {
  if (std::fabs(want) > 1.797693134862315e308) {
    EXPECT_EQ(got, want) << field << ": " << std::hexfloat << want;
  } else {
    EXPECT_LE(std::fabs(got - want), 5e-15 * std::fabs(want) + Limits::denorm_min()) << field << ": " << std::hexfloat
                                                                                     << want;
    EXPECT_EQ(std::signbit(got), want < 0) << field;
  }
}

TEST(WriterExtremes, TheFrameWriterWritesWhatItsReaderReadsBack) {
  testsupport::TempFolder dir("writer_extremes_frame");
  const std::string folder = dir.Path().string();
  fs::copy_file(testsupport::ProgramDir() + "/Sample/sample.ZS12", dir.Path() / "sample.ZS12");
  for (const double v : EdgeValues()) {
    frame::FrameDoc doc;
    frame::ReadDataFile(doc.Model, folder, "sample.ZS12");
    frame::ModelTables& m = doc.Model.Model;
    m.Nodes.Rec[2].X = v;
    m.Nodes.Rec[3].Mass = v;
    m.Materials.Rec[1].IyB = v;
    m.Materials.Rec[1].Strength[4] = v;
    frame::WriteDataFile(doc.Model, doc.Session, folder, "rt.ZS12");
    frame::FrameDoc back;
    ASSERT_NO_THROW(frame::ReadDataFile(back.Model, folder, "rt.ZS12")) << std::hexfloat << v;
    const frame::ModelTables& b = back.Model.Model;
    ExpectSame(b.Nodes.Rec[2].X, v, "node X");
    ExpectSame(b.Nodes.Rec[3].Mass, v, "node mass");
    ExpectSame(b.Materials.Rec[1].IyB, v, "IyB");
    ExpectSame(b.Materials.Rec[1].Strength[4], v, "torsion strength");
  }
}

TEST(WriterExtremes, TheBeamWriterWritesWhatItsReaderReadsBack) {
  testsupport::TempFolder dir("writer_extremes_beam");
  const std::string path = (dir.Path() / "rt.ZB12").string();
  for (const double v : EdgeValues()) {
    beam::BeamFileRead read = beam::ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {});
    beam::BeamModel& m = read.Model;
    m.Nodes.Rec[2].X = v;
    m.Nodes.Rec[4].SpringK = v;
    m.Materials.Rec[1].E = v;
    m.Materials.Rec[2].I = v;
    beam::WriteBeamFile(m, beam::BeamFileFormat::ZB12, beam::SectionCaptionsOf(0), path);
    beam::BeamFileRead back;
    ASSERT_NO_THROW(back = beam::ReadBeamFile(path, {})) << std::hexfloat << v;
    ExpectSame(back.Model.Nodes.Rec[2].X, v, "node X");
    ExpectSame(back.Model.Nodes.Rec[4].SpringK, v, "spring constant");
    ExpectSame(back.Model.Materials.Rec[1].E, v, "E");
    ExpectSame(back.Model.Materials.Rec[2].I, v, "I");
  }
}

TEST(WriterExtremes, TheSectionWriterWritesWhatItsReaderReadsBack) {
  testsupport::TempFolder dir("writer_extremes_section");
  const std::string path = (dir.Path() / "rt.ZC12").string();
  for (const double v : EdgeValues()) {
    section::SectionFileContent c = section::ReadSectionFile(testsupport::ProgramDir() + "/Sample/sample_h.ZC12");
    c.Shape.Lines[1].x1 = v;
    c.Shape.Lines[2].y2 = v;
    c.Dims.Rows[1].x3 = v;
    section::WriteSectionFile(c, path);
    section::SectionFileContent back;
    ASSERT_NO_THROW(back = section::ReadSectionFile(path)) << std::hexfloat << v;
    ExpectSame(back.Shape.Lines[1].x1, v, "line x1");
    ExpectSame(back.Shape.Lines[2].y2, v, "line y2");
    ExpectSame(back.Dims.Rows[1].x3, v, "dimension x3");
  }
}

}  // namespace
