#pragma once
// The section data file: the outline as line, circle and arc records, the
// grid lines, for the current kinds the mesh and the dimension lines, and
// the settings block with the title and the comment. The kind is given by
// the end of the file name:
//
//   .ZC12 .ZC11        type line "ZC12"/"ZC11", with the mesh and dimensions
//   .ZC10 .Z9C .Z8C    without them
//   .ZC3 .ZC2          without them, line 3 "ゼンク３" / "ゼンク６データ"
//   .ct$               undo snapshots: with the mesh and dimensions
//
// The reader builds a fresh model and refuses, with file and line, what it
// cannot read whole: a number that is not one, a count or node number
// outside its table, more elements, grid lines, nodes, elements or
// dimensions than the tables hold, a current-kind file without its
// dimension block. A kind without a block leaves that block empty, so that
// nothing of the section held before survives in the one read.
//
// A cut file is refused where it ends, never read with its rest lost. This
// program's writer puts the same title on every kind and writes every line
// of every block, the settings block's nineteen lines and at least one
// comment line included, each with its line end: a file with that title
// that ends before them is refused at the first line it lacks, and a file
// whose last line has no line end at that line. An older edition's file
// (another title) may end where that edition stopped writing: after the
// shape block, or after any whole line of the settings block, whose later
// lines then keep their defaults. A cut after a whole line of a comment of
// several lines cannot be told from a shorter comment.
//
// Grid positions are written in thousandths of a millimetre with every
// digit they have and read back to the internal unit they came from; the
// texts of the settings block take the whole line, so that a title or a
// material name with a comma comes back as it was.

#include <string>

#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"
#include "section/document/section_model.h"

namespace section {

// Line 1 of every kind.
inline constexpr char kSectionFileTitle[] = "VORMINDゼンク構造解析12－断面性能計算";

enum class SectionFileKind { None, ZC12, ZC11, ZC10, Z9C, Z8C, ZC3, ZC2, Snapshot };

// The kind a file name asks for, by its extension in any case; None for any
// other name (".Z7C" too: its header lines are not known).
SectionFileKind SectionFileKindOf(const std::string& fileName);
// The name ends in "CT$", "ZC11" or "ZC12" (any case): the file holds the
// mesh and dimension block.
bool HasMeshBlock(const std::string& fileName);

// What a data file holds: every part of the model that it stores.
struct SectionFileContent {
  ShapeElemTable Shape;
  DimTable Dims;
  SectionMesh Mesh;  // grid lines, nodes and elements (no outline polyline)
  SectionFileSettings Settings;
  bool operator==(const SectionFileContent&) const = default;
};

// The content of a model, as a write takes it.
SectionFileContent ContentOf(const SectionModel& model);

// The whole file as lines (UTF-8). A kind of None is refused with
// std::invalid_argument: nothing is written for a name of no known kind.
basic::SeqWriter SectionFileText(const SectionFileContent& content, SectionFileKind kind);
// The refusal of a save under a name of no known kind.
textfile::FileError UnknownKindError(const std::string& path);
// Writes the file at path in the kind of its name, atomically. Throws
// textfile::FileError when the name is of no known kind or the file cannot
// be written; the file that was there is then as it was.
void WriteSectionFile(const SectionFileContent& content, const std::string& path);

// Reads a file in the kind of name (withMesh: the mesh and dimension block
// follows the grid). Throws textfile::FileError.
SectionFileContent ParseSectionFile(textfile::LineSource& in, bool withMesh);
SectionFileContent ReadSectionFile(const std::string& path);

// The dimension block alone (undo of a dimension change). Throws
// textfile::FileError, also when the file has no dimension block.
DimTable ReadDimData(const std::string& path);

// What a save does to the outline first: every stored coordinate of the
// lines, circles and arcs and every circle radius to 0.001 mm, halves up
// (Int(v x 1000 + 0.5) / 1000). The arcs' radii and angles stay.
void RoundShapeForSave(ShapeElemTable& shape);

}  // namespace section
