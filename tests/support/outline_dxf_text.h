#pragma once
// Outline drawings written as text for the tests: a DXF of one ENTITIES
// section around the entities given, the entities the tests use, and the
// file of such a drawing.

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

inline std::string OutlineDxf(const std::string& entities) {
  return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

inline std::string OutlineLine(double x1, double y1, double x2, double y2) {
  return "  0\nLINE\n  8\n0\n 10\n" + std::to_string(x1) + "\n 20\n" + std::to_string(y1) + "\n 11\n" +
         std::to_string(x2) + "\n 21\n" + std::to_string(y2) + "\n";
}

// count horizontal lines of length 100, one above the other.
inline std::string OutlineLines(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += OutlineLine(0, i, 100, i + 1);
  return s;
}

// An arc of radius 10 around the origin from start to end (degrees).
inline std::string OutlineArc(double start, double end) {
  return "  0\nARC\n  8\n0\n 10\n0\n 20\n0\n 40\n10\n 50\n" + std::to_string(start) + "\n 51\n" +
         std::to_string(end) + "\n";
}

// A circle of radius 10 around the origin.
inline constexpr char kOutlineCircle[] = "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n10\n";

// A square of four vertices with the given flag.
inline std::string OutlineSquare(int flag) {
  return "  0\nLWPOLYLINE\n  8\n0\n 90\n4\n 70\n" + std::to_string(flag) +
         "\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n 10\n0\n 20\n10\n";
}

// Writes text as the file name in folder (made when missing); its path.
inline std::string WriteOutlineFile(const std::filesystem::path& folder, const std::string& name,
                                    const std::string& text) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << text;
  return (folder / name).string();
}

}  // namespace testsupport
