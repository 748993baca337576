#pragma once
// A small section library as the section program writes it (code page 932):
// folder "a" with an H shape of many-digit values and the size tables of
// the built-in pipe, round and flat bar; folder "b" with another H shape
// table and, being the last folder, the arbitrary kind.

#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/program_setup.h"

namespace frame::testlib {

inline constexpr char kSizeHeader[] = "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az";

inline void WriteTable(const std::filesystem::path& folder, const std::string& name,
                       const std::vector<std::string>& lines) {
  std::filesystem::create_directories(folder);
  textfile::WriteLines((folder / name).string(), lines);
}

// Writes the library below root and answers its two folders.
inline ZairyoPathList WriteSampleSectionLibrary(const std::filesystem::path& root) {
  const std::filesystem::path a = root / "a", b = root / "b";
  // Values with more digits than any display keeps.
  WriteTable(a, "H_SHAPE.CSV",
             {"\"H形鋼\",JIS", kSizeHeader,
              "\"H-100x100\",21.5912345,378.123456,134.987654,2.49876543,75.6123456,26.9123456,"
              "4.81234567,3.12345678,0,6.5",
              "H-150x75,17.85,666.1,49.51,1.66,88.81,13.2,3.3,2.1,5.5,11"});
  WriteTable(a, "PIPE.csv", {"鋼管", "サイズ,外径,肉厚", "\"P-60.5x3.2\",60.5,3.2", "P-89.1x4,89.1,4"});
  WriteTable(a, "ROUND.csv", {"丸鋼", "サイズ,径", "R16,16"});
  WriteTable(a, "FLAT.csv", {"平鋼", "サイズ,幅,厚", "FB-50x6,50,6"});
  WriteTable(b, "H2.csv", {"H形鋼", kSizeHeader, "H-200x100,26.67,1810,134,2.2,181,26.8,5.1,3.9,0,0"});
  ZairyoPathList folders;
  folders.ZairyoNames = {"標準", "その他"};
  folders.ZairyoDirs = {a.string(), b.string()};
  folders.ZairyoCount = 2;
  return folders;
}

}  // namespace frame::testlib
