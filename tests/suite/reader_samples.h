#pragma once
// The suite's data-file readers as their programs open a file, and the
// samples' lines as the bytes stand: shared by the sweeps that damage the
// samples line by line (cut after a line, a field taken from or added to a
// line) and look for the refusal at the line.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "beam/drawing/section_figures.h"
#include "beam/files/beam_files.h"
#include "common/env/cad_list.h"
#include "common/sections/section_outline_dxf.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_file_types.h"
#include "frame/files/material_outlines.h"
#include "frame/files/model_files.h"
#include "section/files/section_data_file.h"
#include "tests/support/test_paths.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/resp_files/resp_result_file.h"

namespace readersamples {

namespace fs = std::filesystem;

// Reads the file at path as its program opens it; throws as the reader does.
using Reader = std::function<void(const std::string& path)>;

inline void ReadFrameFile(const std::string& path, bool planeBuild) {
  static const frame::FrameDoc space;
  static const frame::FrameDoc plane = [] {
    frame::FrameDoc d;
    d.Model.FramePlane = "2D";
    return d;
  }();
  const std::string name = fs::path(path).filename().string();
  const frame::ModelReader reader = frame::ReaderForOpen(name, planeBuild);
  ASSERT_NE(reader, frame::ModelReader::None) << name;
  (void)frame::ReadModelFile((planeBuild ? plane : space).Model, reader, fs::path(path).parent_path().string(), name);
}

inline const Reader kSpaceFrame = [](const std::string& path) { ReadFrameFile(path, false); };
inline const Reader kPlaneFrame = [](const std::string& path) { ReadFrameFile(path, true); };
inline const Reader kBeam = [](const std::string& path) { (void)beam::ReadBeamFile(path, beam::BeamReadOptions{}); };
inline const Reader kSection = [](const std::string& path) { (void)section::ReadSectionFile(path); };
inline const Reader kExchange = [](const std::string& path) {
  static vibration::VibStructTables tables;
  tables = vibration::VibStructTables{};
  (void)vibration::ReadVibTmpFile(path, tables);
};
inline const Reader kRespResult = [](const std::string& path) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  (void)vibration::OpenRespResult(in, vibration::RespResultTables{});
};
inline const Reader kModeResult = [](const std::string& path) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  (void)vibration::mode::OpenModeResult(in, true, 2);
};
// The CAD list reports a list it cannot take as damaged, with its fault.
inline const Reader kCadList = [](const std::string& path) {
  const env::CadListRead read = env::ReadCadList(path);
  if (read.Damaged) throw *read.Fault;
};

// An outline drawing as the frame reads a material's outline, and as the
// beam and vibration programs read their figures (their segment limit).
inline const Reader kFrameOutline = [](const std::string& path) {
  frame::SectionOutlines outlines;
  frame::ReadSecDxf(fs::path(path).filename().string(), 1, fs::path(path).parent_path().string(), {}, outlines);
};
inline const Reader kBeamOutline = [](const std::string& path) {
  (void)sections::ReadOutlineSegments(path, beam::kMaxFigureSegments);
};

// A sample file below the source folder, or the program folder for "bin/".
inline std::string SamplePath(const std::string& file) {
  if (file.rfind("bin/", 0) == 0) return testsupport::ProgramDir() + "/" + file.substr(4);
  return testsupport::SourceDir() + "/" + file;
}

// The file's lines with their line ends, as the bytes stand. The fixtures
// kept as UTF-8 text (".txt") become what the programs write: code page
// 932 with CR LF.
inline std::vector<std::string> LinesWithEnds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool utf8 = fs::path(path).extension() == ".txt";
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\n', at);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    std::string line = bytes.substr(at, next - at);
    if (utf8) line = textfile::ToCp932(line.substr(0, line.find_first_of("\r\n"))) + "\r\n";
    lines.push_back(std::move(line));
    at = next;
  }
  return lines;
}

// A sample's test name: its program and file name, every character that is
// no letter or digit an underscore.
template <typename Sample>
std::string SampleName(const ::testing::TestParamInfo<Sample>& info) {
  std::string name = std::string(info.param.program) + "_" + info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace readersamples
