// Every data-file reader of the suite, given its samples cut after each of
// their lines, either refuses the cut file, naming the file and a line
// within it (or the line after its end, where something is missing), or
// reads it as a whole file of a layout that may end there. Those cut points
// are named for each sample below; at every other one a read that succeeds
// took part of a file for the whole, which is the fault this test finds.
//
// The samples: the programs' shipped samples, the fixtures of tests/data,
// the older beam layouts of the beam reader's fuzz seeds and the frame
// sample's exchange file that the build writes with the frame program's
// writer, and the outline drawings of the section library the build makes.
// Each file is read by the reader its program opens it with.

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "tests/suite/reader_samples.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace readersamples;

struct Sample {
  const char* program;
  std::string file;     // below the source folder, or the program folder for "bin/"
  const char* name;     // the name the cut files get (the reader goes by it)
  const Reader* read;
  std::set<int> endings;  // line counts after which the layout may end, besides the whole file
  int optionalTail = 0;   // the last lines of the file that may be missing
};

// Every line count from first to last.
std::set<int> Every(int first, int last) {
  std::set<int> s;
  for (int k = first; k <= last; ++k) s.insert(k);
  return s;
}

const std::vector<Sample>& Samples() {
  // The older layouts end in optional parts: the frame's ZR2 and Z3D after
  // their tables, with a trailer (title, comment, self-weight) that is read
  // only with more than five lines and, in ZR2, a comment that runs to the
  // end of the file; the plane frame's ZN3 after its materials, each block
  // of strengths and densities optional, with a trailer read only with more
  // than four lines; the beam's ZN1 after each of its four levels, with a
  // rest read only with four lines or more.
  static const std::vector<Sample> samples = {
      {"frame", "bin/Sample/sample.ZS12", "sample.ZS12", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/reader/every_section.ZS12.txt", "every_section.ZS12", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/extreme/rotation_1e308.ZV12", "extreme.ZV12", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/reader/version9.Z9S.txt", "version9.Z9S", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/reader/version7.Z7S.txt", "version7.Z7S", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/legacy/frame.ZR2", "frame.ZR2", &kSpaceFrame, Every(446, 452)},
      {"frame", "tests/data/model_files/legacy/frame.ZR3", "frame.ZR3", &kSpaceFrame, {}},
      {"frame", "tests/data/model_files/legacy/frame.Z3D", "frame.Z3D", &kSpaceFrame, Every(36, 41)},
      {"frame", "tests/data/model_files/legacy/portal.Z6R", "portal.Z6R", &kSpaceFrame, {}},
      {"frame 2D", "bin/Sample/sample.ZP12", "sample.ZP12", &kPlaneFrame, {}},
      {"frame 2D", "tests/data/model_files/plane/portal.Z6R", "portal.Z6R", &kPlaneFrame, {}},
      {"frame 2D", "tests/data/model_files/plane/truss.Z6T", "truss.Z6T", &kPlaneFrame, {}},
      {"frame 2D", "tests/data/model_files/plane/truss_short.ZN2", "truss_short.ZN2", &kPlaneFrame, {}},
      {"frame 2D", "tests/data/model_files/plane/frame_v5.ZN3", "frame_v5.ZN3", &kPlaneFrame, {36, 37, 38, 40, 42, 43, 44, 45, 46}},
      {"beam", "bin/Sample/sample.ZB12", "sample.ZB12", &kBeam, {}},
      {"beam", "fuzz/corpus/beam_data_file_fuzz/sample.Z9B.seed", "sample.Z9B", &kBeam, {}},
      {"beam", "fuzz/corpus/beam_data_file_fuzz/sample.Z6B.seed", "sample.Z6B", &kBeam, {}},
      {"beam", "fuzz/corpus/beam_data_file_fuzz/oldest.ZN1.seed", "oldest.ZN1", &kBeam, {27, 28, 29, 32, 33, 34, 35}},
      // A section file of the program's own writer holds every line of its
      // settings block and the first line of its comment; the comment, the
      // rest of the file, may end after any of its lines (sample_h's has
      // two).
      {"section", "bin/Sample/sample_h.ZC12", "sample_h.ZC12", &kSection, {53}},
      {"section", "bin/Sample/sample_pipe.ZC12", "sample_pipe.ZC12", &kSection, {}},
      {"section", "bin/Sample/sample_box.ZC12", "sample_box.ZC12", &kSection, {}},
      {"section", "bin/Sample/sample_angle.ZC12", "sample_angle.ZC12", &kSection, {}},
      // An empty exchange file asks to open a saved result, as the one-line
      // file does.
      {"vibration", "bin/Sample/ZENK3DVIB_sample.TMP", "ZENK3DVIB.TMP", &kExchange, {0}},
      {"vibration", "tests/data/vibration/sample.ZR12", "sample.ZR12", &kRespResult, {}},
      {"vibration", "tests/data/vibration/sample.ZM12", "sample.ZM12", &kModeResult, {}},
      // The list may end after any of its entries.
      {"launcher", "tests/data/launcher/PLOTWAY.INI", "PLOTWAY.INI", &kCadList, Every(1, 3)},
  };
  // A drawing's entities end at their ENDSEC: the "  0" and "EOF" after it
  // add nothing to the outline.
  static const std::vector<Sample> withOutlines = [] {
    std::vector<Sample> all = samples;
    for (const char* drawing : {"CHANNEL.dxf", "H_SHAPE.dxf", "I_SHAPE.dxf", "EQUAL_ANGLE.dxf", "UNEQUAL_ANGLE.dxf",
                                "ROUND_PIPE.dxf", "SQUARE_TUBE.dxf"}) {
      all.push_back({"frame", std::string("bin/Zairyo12/") + drawing, drawing, &kFrameOutline, {}, 2});
      all.push_back({"beam", std::string("bin/Zairyo12/") + drawing, drawing, &kBeamOutline, {}, 2});
    }
    return all;
  }();
  return withOutlines;
}

void PrintTo(const Sample& s, std::ostream* out) { *out << s.file; }

class ReaderCuts : public ::testing::TestWithParam<Sample> {};

TEST_P(ReaderCuts, ACutFileIsRefusedAtItsLineOrIsAWholeFileOfItsLayout) {
  const Sample& s = GetParam();
  const std::vector<std::string> lines = LinesWithEnds(SamplePath(s.file));
  ASSERT_GT(lines.size(), 2u) << s.file;
  testsupport::TempFolder dir("reader_cuts");
  const std::string path = (dir.Path() / s.name).string();
  const int whole = static_cast<int>(lines.size());
  std::string bytes;
  int faults = 0;
  for (int keep = 0; keep <= whole && faults < 10; ++keep) {
    if (keep > 0) bytes += lines[static_cast<std::size_t>(keep - 1)];
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const bool mayEnd = keep >= whole - s.optionalTail || s.endings.count(keep) > 0;
    const auto fault = [&](const std::string& what) {
      ++faults;
      ADD_FAILURE() << s.file << " cut after line " << keep << " of " << whole << ": " << what;
    };
    try {
      (*s.read)(path);
      if (!mayEnd) fault("read as a whole file");
    } catch (const textfile::FileError& e) {
      const int lowest = keep == 0 ? 0 : 1;
      if (mayEnd) {
        fault(std::string("refused where its layout may end: ") + e.what());
      } else if (fs::path(e.File()).filename() != fs::path(path).filename() || e.Line() < lowest ||
                 e.Line() > keep + 1) {
        fault("refused at line " + std::to_string(e.Line()) + " of " + e.File() + ": " + e.what());
      }
    } catch (const std::exception& e) {
      fault(std::string("raised no file error: ") + e.what());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReaderCuts, ::testing::ValuesIn(Samples()), SampleName<Sample>);

}  // namespace
