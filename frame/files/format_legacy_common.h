#pragma once
// What the data files of the older frame programs share: the 24 materials
// with one base strength, the unit codes and their factors, the joint and
// support-kind rules, the grade matching against the current grade group,
// the one load pattern they carry, the title and comment sections, and the
// value stream of the layouts that are read one value after another.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/seq_file.h"
#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"
#include "frame/document/unit_factors.h"
#include "frame/files/grade_matching.h"  // MatchGrades, ForceFactor, LengthFactor
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "platform/core/message_box.h"

namespace frame {

// The older programs know materials 1 to 24 only.
constexpr int kLegacyMaterials = 24;
// At most this many trailer lines follow the values of a value stream.
constexpr int kLegacyTrailerLines = 100;
// The fields of a material record of a version 6 rigid-frame file.
constexpr int kZ6RMaterialFields = 23;

// The input page the window shows after a read: the materials page after a
// Z6R read (its sections must be chosen again), else the first page with
// the material grid scrolled to column 24 and back.
constexpr int kTabPreAfterZ6R = 5;
constexpr int kTabPreAfterLegacy = 0;

// The four unit codes (deflection 0..3, force 0..3, length 0..2, Pa display
// 0..1); a code outside its choices is refused at the current line.
UnitCodes CheckedUnitCodes(const LineSource& src, double deflection, double force, double length,
                           double pascal);
// A unit record: its four fields.
UnitCodes ReadUnitRecord(const LineSource& src, const RecordFields& r);

// Joint rule: the file's condition "剛接合" or "ピン接合" and the model's
// three condition texts.
void ApplyJointCondition(std::string_view condition, JointRecord& joint);
std::string JointConditionOf(const JointRecord& joint);

// Support kinds as the older space programs write them: "柱脚" and every
// four-character name ending in "自由" become "ピン支持".
std::string LegacySupportName(const std::string& kind);

// The five reference strengths of one base strength by StrengthRatios.
std::array<double, 5> StrengthsFromBase(double base, const ClcSettings& clc);

// MatchGrades of materials 1..24 against the current grade group. The window
// then lists the group's grades followed by "任意".
void MatchLegacyGrades(const LineSource& src, LoadedModel& out);

// Makes pattern 1 current and gives it the working loads, the accelerations
// of the self-weight texts when selfWeightFlag is 1 (else 0, 0, 0), the
// inclined-length option and name.
void SetUpLegacyPattern(LoadedModel& out, int selfWeightFlag, const std::string& name);

// A text read from a file as the self-weight boxes show it: the number of
// the text in its plain form ("0.5", "-1").
std::string FactorText(std::string_view text);

// Reads lines until one contains tag (consumed); refuses the file when it
// ends first.
void FindSection(LineSource& src, std::string_view tag);
// True when the line holds tag + "_END".
bool IsSectionEnd(std::string_view line, std::string_view tag);

// One leading and one trailing double quote removed.
std::string UnquoteLine(std::string_view line);
// TITLE_DATA after its tag: lines up to the end tag joined without
// separator. The title is written as a quoted text, so a line that stands
// wholly in quotes also turns each doubled quote back into one.
std::string ReadTitleLines(LineSource& src);
// COM_DATA after its tag: lines up to the end tag joined with CR LF.
std::string ReadCommentLines(LineSource& src);
// TITLE_DATA and COM_DATA sections. A comment line that begins or ends with
// a double quote is written in a pair of quotes, so that the quote that a
// reader removes is not the comment's own.
void WriteTitleAndComment(basic::SeqWriter& out, const std::string& title, const std::string& comment);

// A record of texts in quotes (captions).
void WriteTextRecord(basic::SeqWriter& out, const std::vector<std::string>& texts);

// Texts of a value stream are written unquoted, so a comma, a double quote
// or a line break would split them or shift every value after them. They are
// replaced by "，", "”" and a blank; replaced is set when one was.
std::string StreamText(std::string_view text, bool& replaced);
// The notice that the Save command shows after such a replacement.
platform::MsgShown StreamTextNotice();

// The values of a value stream, read one after another whatever the line
// layout: separated by commas or line ends; a value in double quotes runs
// to the next double quote and may hold commas (what follows it up to the
// comma is dropped); blanks around an unquoted value are dropped; an empty
// line is one empty value. Every refusal names the line.
class ValueStream {
 public:
  explicit ValueStream(LineSource& src) : src_(src) {}
  // A stream written one value a line: a line that holds more than one
  // value (a text with a comma, read on, would put every later value out
  // of step), or no number where one is read, is refused at its line,
  // naming the part of the stream that is being read (Part).
  void OneValueALine() { oneValueALine_ = true; }
  void Part(std::string what) { part_ = std::move(what); }
  std::string Text();
  // A number; an empty value is 0 (refused one value a line), any other
  // text is refused.
  double Number();
  std::int16_t Integer();
  // An integer that must lie in lo..hi (a count or an index).
  int Checked(int lo, int hi, const std::string& what);
  // The values after the last one read are left; the following lines are
  // the trailer (at most max lines, else the file is refused).
  std::vector<std::string> TrailerLines(int max);
  LineSource& Source() { return src_; }

 private:
  LineSource& src_;
  std::deque<std::string> pending_;
  bool oneValueALine_ = false;
  std::string part_ = "データ";
};

// The older plane files count vertical loads and the vertical self-weight
// factor downwards: the value with its sign turned round, 0 staying 0.
double SignTurned(double value);

// A version 6 plane file (Z6R, Z6T) after its four header lines, as the
// space build's Z6R reader and the plane build's version 6 reader both take
// it: the unit record; NODE_DATA up to its end tag or node 999, the frame in
// the old horizontal and vertical axes landing in the plane XZ, the support
// kind through supportKind; ELEM_DATA likewise, with member loads unless the
// layout has none (withLoads false); MAT_DATA with exactly 24 records, each
// handed to storeMaterial (an end tag before them, or a further record
// after them, is a count that does not match); JIJU_DATA, whose record
// holds the self-weight flag, the vertical factor (GZ as it stands) and the
// horizontal factor (GX), GY being "0"; title and comment. Vertical loads
// are turned round. Every record holds the fields of its kind (the material
// records: storeMaterial checks them). Returns the self-weight flag.
int ReadZ6Layout(LineSource& src, std::string (*supportKind)(const std::string&), bool withLoads,
                 const std::function<void(const RecordFields&, MaterialRecord&)>& storeMaterial, LoadedModel& out);

// The value streams of the older space programs (Z3D, ZR2).
// The four unit codes, each checked on the line it stands on.
UnitCodes ReadStreamUnits(ValueStream& in);
// The member values of members 1..m after the count m: start node, end
// node, material number, rotation angle, wx, wy, wz.
void ReadStreamMembers(ValueStream& in, ModelTables& m);
// Materials 1 to 24: section name, size, A, IxB', IyB, IzB, ZxB', ZyB, ZzB,
// ie, truss kind, grade, E, base strength, density, Poisson ratio; the five
// strengths from the base strength by StrengthRatios, added mass 0.
void ReadStreamMaterials(ValueStream& in, MatTable& mats, const ClcSettings& clc);
// What follows the nodes in both layouts: the members, materials 1 to 24
// and the all-truss flag.
void ReadStreamMembersAndMaterials(ValueStream& in, LoadedModel& out);
// One number on a line of its own, as `Print #` writes it (" 12 ", "-3.5 ").
void PrintStreamNumber(basic::SeqWriter& out, double value);
// The whole number at the start of a trailer line, range-checked.
int TrailerInteger(const LineSource& src, std::string_view line);
// Lines first..last of a trailer (numbered from 1, the trailer read to the
// end of the file) that each hold one number, a flag or a self-weight
// factor, or nothing (0, as a writer leaves an empty factor). A line of any
// other text is refused at its line: it comes of a trailer shifted by a
// cut, whose texts would otherwise be read as 0.
void RequireTrailerNumbers(const LineSource& src, const std::vector<std::string>& lines, int first, int last);
// Line k of such a trailer, the self-weight flag, which every writer
// writes: a line without it is refused at its line.
void RequireTrailerFlag(const LineSource& src, const std::vector<std::string>& lines, int k);

}  // namespace frame
