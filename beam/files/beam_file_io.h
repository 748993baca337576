#pragma once
// What every reader and writer of the beam data files shares: the file's
// lines with a refusal of bytes that are not code page 932, fields read as
// the BASIC runtime's Val reads them, the section tags, the unit block, the
// title and comment blocks, and how texts are written so that they come
// back unchanged.
//
// Texts are written in double quotes with a quote inside doubled, and the
// first line of every file this program writes says so (kQuotedTextsMark):
// such a file is read with a split that honours the quotes, so that a name
// or comment with commas or quotes comes back whole. A file without the
// mark is one of the older programs, which wrote texts in quotes as they
// stood and cut every record at every comma: it is read exactly so, with
// one quote taken off each end of a field, and reads as it always did (a
// quote inside a text stays, whatever follows it).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "beam/document/beam_units.h"
#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"

namespace beam {

using textfile::LineSource;
using textfile::RecordFields;

// The lines of a beam data file (code page 932). A line that holds a byte
// sequence code page 932 does not have is refused at its line: a damaged
// or foreign file, never one a beam program wrote.
LineSource OpenBeamDataFile(const std::string& path);
// The same check of lines already read.
void RefuseUnreadableText(const std::string& label, const std::vector<std::string>& lines);

// Fields as the beam files are read: the number of the field (Val: blanks
// inside ignored, "1D3" is 1000); an empty field (the writers write every
// number, 0 too), a field that is no number and a number beyond the range
// of a double are refused at the current line.
double NumField(const LineSource& in, const RecordFields& r, int field);
// NumField as a 16-bit integer, halves to even; outside -32768..32767 refused.
std::int16_t IntField(const LineSource& in, const RecordFields& r, int field);
// IntField within lo..hi (a count, an index, a code), else refused naming what.
std::int16_t IntFieldIn(const LineSource& in, const RecordFields& r, int field, int lo, int hi,
                        const std::string& what);

// What the first line of a file with doubled quotes carries.
inline constexpr char kQuotedTextsMark[] = "（文字列は引用符を二重化）";

// Line 1 and 2 (header and version tag, not checked but for the mark that
// chooses how records are cut) and the unit block of
// lines 3 to 6: "TANNI_DATA" must be line 3; the codes of line 5 must be
// those of the lists (a file's code outside them is refused: no caption or
// factor exists for it).
BeamUnitCodes ReadUnitBlock(LineSource& in);
void WriteUnitBlock(basic::SeqWriter& out, std::string_view header, std::string_view versionTag,
                    const BeamUnitCodes& units);

// A text field, a number, an integer of a record.
basic::WriteField TextField(std::string_view text);
basic::WriteField NumberField(double value);
basic::WriteField IntegerField(std::int32_t value);

// The rows of a node or moving-condition section up to its end tag; the
// row that would not fit (nodes beyond 100, conditions beyond 100 together
// with the nodes) is refused: rows are never dropped.
bool NextRowBefore(LineSource& in, std::string_view endTag);

// The "MAT_DATA" section's caption and its count rows of materials 1..count,
// in the columns of the layout: number, [name,] grade, E, density, [added
// mass,] the two base strengths, section name, size, orientation, the
// eleven section values[, colour R, G, B]. Added mass and colours come
// together (the current layout); without them the added mass is 0.
void ReadMaterialRows(LineSource& in, BeamMatTable& materials, int count, bool withName,
                      bool withAddedMassAndColour);

// The "MOVE_NODE_DATA" section of the current and the version-9 layout;
// the condition masses divided by massDivisor (9.80665 for masses held in
// N that the version-9 layout keeps in kg, else 1).
void WriteMoveNodes(basic::SeqWriter& out, const MoveNodeTable& move, const BeamUnitCaptions& cap,
                    double massDivisor);
// The "MOVE_NODE_DATA" section: the ten base points (with their step
// amounts: a positive step keeps the text the file holds, any other is
// "0") and the moving conditions (with their masses), up to the end tag.
// Older layouts have no steps or no masses.
void ReadMoveNodes(LineSource& in, BeamModel& model, bool withSteps, bool withMass);

// "TITLE_DATA" and "COM_DATA": the title as one quoted line, read back
// from the lines up to its end tag joined without separator, one quote
// taken off each end and doubled quotes undone; the comment as its lines
// unquoted, up to the line "COM_DATA_END" in quotes, a line that begins or
// ends with a double quote put in one more pair of quotes, which the
// reader takes off again (so the end tag itself in a comment comes back).
void WriteTitleAndComment(basic::SeqWriter& out, const BeamDocInfo& info);
void ReadTitleAndComment(LineSource& in, BeamDocInfo& info);

// The "JIJU_DATA" section of the older layouts: the flag 1 and the
// gravitational acceleration as a text; read back as its number.
void WriteSelfWeight(basic::SeqWriter& out, double gv);
double ReadSelfWeight(LineSource& in);

}  // namespace beam
