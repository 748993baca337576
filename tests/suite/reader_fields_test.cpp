// Every record of a data file holds as many fields as its kind has: a line
// one field short would be read with its last value as 0 (an empty field
// reads as 0), and a line one field long holds a value that no field of the
// kind takes, so either is a line the reader cannot take as it stands. Each
// sample's every record line, taken one field short and one field long in
// its turn, is refused at that line, naming the file.
//
// The records are the lines that hold a number (or an empty field): tags,
// captions, titles, comments and the file's kind are texts the readers
// take as they stand. The samples are the current and the older layouts of
// the frame, beam and section files among those of the cut sweep, each
// read by the reader its program opens it with; each kind of record is
// damaged at its first line in a sample. Of the older programs' files read
// as one stream of values, the one written one value a line (ZR2) is here;
// the others hold their values in any line layout, so that no line of
// theirs has a count of its own.

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "tests/suite/reader_samples.h"
#include "tests/support/temp_folder.h"

namespace fields {
namespace {

namespace fs = std::filesystem;
using namespace readersamples;

struct Sample {
  const char* program;
  std::string file;  // below the source folder, or the program folder for "bin/"
  const char* name;  // the name the damaged files get (the reader goes by it)
  const Reader* read;
  std::set<int> texts = {};  // lines of free text that may look like numbers
  // Lines of a kind its layout also holds one field shorter: their short
  // damage takes two fields away.
  std::set<int> alsoOneShorter = {};
};

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = {
      {"frame", "bin/Sample/sample.ZS12", "sample.ZS12", &kSpaceFrame},
      {"frame", "tests/data/model_files/reader/every_section.ZS12.txt", "every_section.ZS12", &kSpaceFrame},
      {"frame", "tests/data/model_files/reader/version9.Z9S.txt", "version9.Z9S", &kSpaceFrame},
      {"frame", "tests/data/model_files/reader/version7.Z7S.txt", "version7.Z7S", &kSpaceFrame},
      {"frame 2D", "bin/Sample/sample.ZP12", "sample.ZP12", &kPlaneFrame},
      {"beam", "bin/Sample/sample.ZB12", "sample.ZB12", &kBeam},
      {"beam", "fuzz/corpus/beam_data_file_fuzz/sample.Z9B.seed", "sample.Z9B", &kBeam},
      {"beam", "fuzz/corpus/beam_data_file_fuzz/sample.Z6B.seed", "sample.Z6B", &kBeam},
      // The section's settings hold the shear modulus as the text typed and
      // a spare text.
      {"section", "bin/Sample/sample_h.ZC12", "sample_h.ZC12", &kSection, {38, 44}},
      {"section", "bin/Sample/sample_pipe.ZC12", "sample_pipe.ZC12", &kSection, {23, 29}},
      {"section", "bin/Sample/sample_box.ZC12", "sample_box.ZC12", &kSection, {30, 36}},
      {"section", "bin/Sample/sample_angle.ZC12", "sample_angle.ZC12", &kSection, {30, 36}},
      {"section", "tests/data/section/small_mesh.ZC12.txt", "small_mesh.ZC12", &kSection, {36}},
      // The older programs' files. A rigid-frame member of version 6 is
      // written with a seventh field, always 0, and found without it.
      {"frame", "tests/data/model_files/legacy/frame.ZR3", "frame.ZR3", &kSpaceFrame},
      {"frame", "tests/data/model_files/legacy/portal.Z6R", "portal.Z6R", &kSpaceFrame, {}, {15}},
      {"frame 2D", "tests/data/model_files/plane/portal.Z6R", "portal.Z6R", &kPlaneFrame, {}, {16}},
      {"frame 2D", "tests/data/model_files/plane/truss.Z6T", "truss.Z6T", &kPlaneFrame},
      // Written one value a line: a forced displacement (line 22) and the
      // self-weight factors (448 to 450) are texts, an empty one written as
      // an empty line.
      {"frame", "tests/data/model_files/legacy/frame.ZR2", "frame.ZR2", &kSpaceFrame, {22, 448, 449, 450}},
  };
  return samples;
}

// The line without its line end.
std::string Bare(const std::string& line) { return line.substr(0, line.find_first_of("\r\n")); }

// Where the line's fields end: the commas outside double quotes, and the
// line's end. Code page 932 never has a comma or a quote as a second byte.
std::vector<std::size_t> FieldEnds(const std::string& line) {
  std::vector<std::size_t> ends;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ',' && !quoted) ends.push_back(i);
  }
  ends.push_back(line.size());
  return ends;
}

// True when a field of the line is a number, or empty.
bool IsRecord(const std::string& line) {
  if (line.empty()) return false;
  std::size_t begin = 0;
  for (const std::size_t end : FieldEnds(line)) {
    const std::string field = line.substr(begin, end - begin);
    if (field.find_first_not_of(" ") == std::string::npos ||
        field.find_first_not_of(" +-.0123456789E") == std::string::npos) {
      return true;
    }
    begin = end + 1;
  }
  return false;
}

std::string FieldsShort(const std::string& line, std::size_t fewer) {
  const std::vector<std::size_t> ends = FieldEnds(line);
  return ends.size() <= fewer ? std::string() : line.substr(0, ends[ends.size() - 1 - fewer]);
}

std::string OneFieldLong(const std::string& line) { return line + ",0"; }

// The kind of a record: its label (a record whose first field is a text),
// or else the text line above its table (a caption or a tag) and its
// number of fields. Each kind is damaged at its first line.
// A line of one value is a kind of its own: a block of such lines holds
// one setting a line.
std::string KindOf(const std::string& line, int lineNo, const std::string& above) {
  const std::vector<std::size_t> ends = FieldEnds(line);
  if (ends.size() == 1) return "#" + std::to_string(lineNo);
  if (line.front() == '"') return line.substr(0, ends.front());
  return above + "#" + std::to_string(ends.size());
}

void PrintTo(const Sample& s, std::ostream* out) { *out << s.file; }

class ReaderFields : public ::testing::TestWithParam<Sample> {};

TEST_P(ReaderFields, ARecordOneFieldShortOrLongIsRefusedAtItsLine) {
  const Sample& s = GetParam();
  const std::vector<std::string> lines = LinesWithEnds(SamplePath(s.file));
  ASSERT_GT(lines.size(), 2u) << s.file;
  testsupport::TempFolder dir("reader_fields");
  const std::string path = (dir.Path() / s.name).string();
  int kinds = 0, faults = 0;
  std::set<std::string> seen;
  std::string above;
  for (std::size_t k = 0; k < lines.size() && faults < 20; ++k) {
    const std::string line = Bare(lines[k]);
    const int lineNo = static_cast<int>(k) + 1;
    if (!IsRecord(line) || s.texts.count(lineNo) > 0) {
      above = line;
      continue;
    }
    if (!seen.insert(KindOf(line, lineNo, above)).second) continue;
    ++kinds;
    const std::size_t fewer = s.alsoOneShorter.count(lineNo) > 0 ? 2 : 1;
    for (const std::string& damaged : {FieldsShort(line, fewer), OneFieldLong(line)}) {
      std::string bytes;
      for (std::size_t i = 0; i < lines.size(); ++i) bytes += i == k ? damaged + "\r\n" : lines[i];
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      const auto fault = [&](const std::string& what) {
        ++faults;
        ADD_FAILURE() << s.file << " line " << lineNo << " 「" << line << "」 as 「" << damaged << "」: " << what;
      };
      try {
        (*s.read)(path);
        fault("read as whole");
      } catch (const textfile::FileError& e) {
        if (fs::path(e.File()).filename() != fs::path(path).filename() || e.Line() != lineNo) {
          fault("refused at line " + std::to_string(e.Line()) + " of " + e.File() + ": " + e.what());
        }
      } catch (const std::exception& e) {
        fault(std::string("raised no file error: ") + e.what());
      }
    }
  }
  EXPECT_GT(kinds, 2) << "the sample has records";
}

INSTANTIATE_TEST_SUITE_P(Samples, ReaderFields, ::testing::ValuesIn(Samples()), SampleName<Sample>);

}  // namespace
}  // namespace fields
