/*
 * Turns the wizard's parameters into a plain list of value lines and back, and wraps that list in
 * the defaults and template files. WizardValueLines and ReadValues are the two halves of one
 * format: the lines carry no names, so a value is known by its position alone. Writers put the
 * header, and for a template the title, in front of the list; readers step past those lines and
 * hand the rest to ReadValues.
 */
#include "frame/generate/wizard_files.h"

#include <cstdio>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/generate/generate_numbers.h"

namespace frame {

namespace {

// Any value but 1 is written as 0, so only these two texts reach a file.
std::string Flag(std::int16_t v) { return v == 1 ? "1" : "0"; }

// A value line without its leading blanks; past the end of the file the
// line source refuses the file.
std::string Value(textfile::LineSource& in) {
  const std::string& line = in.Next();
  // Only the front is trimmed: blanks at the end of a line stay in the value, and a line of
  // nothing but blanks gives an empty text.
  const std::size_t start = line.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : line.substr(start);
}

// Text that is not a number refuses the file through in.Fail; a number whose whole value is not 1
// counts as off.
std::int16_t FlagValue(textfile::LineSource& in) {
  const std::string v = Value(in);
  if (!basic::IsNumeric(v)) in.Fail("チェックボックスの値 " + v + " は数値ではありません");
  return WholeNumber(v) == 1 ? 1 : 0;
}

// Reads from the current position of the source in exactly the order WizardValueLines writes. A
// field added, moved or resized in one must change in the other too, or every later value lands in
// the wrong field. Texts are taken as they are; only the flags are checked.
WizardParams ReadValues(textfile::LineSource& in) {
  WizardParams p;
  for (std::string& v : p.Pit) v = Value(in);
  for (std::string& v : p.Step) v = Value(in);
  for (std::int16_t& v : p.ElemGen) v = FlagValue(in);
  p.ElemZ = FlagValue(in);
  p.SupType = FlagValue(in);
  p.LoadSet = FlagValue(in);
  for (std::string& v : p.ZaiNo) v = Value(in);
  for (std::string& v : p.ZaiRA) v = Value(in);
  for (std::string& v : p.ZaiMeisho) v = Value(in);
  for (std::int16_t& v : p.BrElemGen) v = FlagValue(in);
  for (std::string& v : p.BrZaiNo) v = Value(in);
  for (std::string& v : p.BrZaiRA) v = Value(in);
  for (std::string& v : p.BrZaiMeisho) v = Value(in);
  p.BrElem = FlagValue(in);
  for (std::string& v : p.Kijun) v = Value(in);
  return p;
}

}  // namespace

std::string WizardDefaultsName(bool planeBuild) { return planeBuild ? "NodeSet2D.def" : "NodeSet3D.def"; }

// Pads the number to two digits: k = 3 in the space build gives NodeSet3DTpl03.csv.
std::string WizardTemplateName(bool planeBuild, int k) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", k);
  return std::string(planeBuild ? "NodeSet2DTpl" : "NodeSet3DTpl") + number + ".csv";
}

std::vector<std::string> WizardValueLines(const WizardParams& p) {
  std::vector<std::string> out;
  for (const std::string& v : p.Pit) out.push_back(v);
  for (const std::string& v : p.Step) out.push_back(v);
  for (std::int16_t v : p.ElemGen) out.push_back(Flag(v));
  out.push_back(Flag(p.ElemZ));
  out.push_back(Flag(p.SupType));
  out.push_back(Flag(p.LoadSet));
  for (const std::string& v : p.ZaiNo) out.push_back(v);
  for (const std::string& v : p.ZaiRA) out.push_back(v);
  for (const std::string& v : p.ZaiMeisho) out.push_back(v);
  for (std::int16_t v : p.BrElemGen) out.push_back(Flag(v));
  for (const std::string& v : p.BrZaiNo) out.push_back(v);
  for (const std::string& v : p.BrZaiRA) out.push_back(v);
  for (const std::string& v : p.BrZaiMeisho) out.push_back(v);
  out.push_back(Flag(p.BrElem));
  for (const std::string& v : p.Kijun) out.push_back(v);
  return out;
}

WizardParams ParseWizardValues(const std::vector<std::string>& lines, std::size_t first) {
  textfile::LineSource in("", lines);
  // Lines before first belong to the caller, so the values may sit inside a longer list.
  in.Skip(static_cast<int>(first));
  return ReadValues(in);
}

void WriteWizardDefaults(const std::string& path, const WizardParams& p) {
  std::vector<std::string> lines{kWizardDefaultsHeader};
  // The range-for keeps the returned list alive for the whole loop, so its texts can be moved out.
  for (std::string& v : WizardValueLines(p)) lines.push_back(std::move(v));
  textfile::WriteLines(path, lines);
}

WizardParams ReadWizardDefaults(const std::string& path) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  in.Next();  // the header
  return ReadValues(in);
}

void WriteWizardTemplate(const std::string& path, const std::string& title, const WizardParams& p) {
  std::vector<std::string> lines{kWizardTemplateHeader, title};
  for (std::string& v : WizardValueLines(p)) lines.push_back(std::move(v));
  textfile::WriteLines(path, lines);
}

WizardParams ReadWizardTemplate(const std::string& path, std::string& title) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  in.Next();  // the header
  const std::string read = in.Next();
  WizardParams p = ReadValues(in);
  // Set only after all values have been read, so a template that throws leaves the caller's title
  // untouched.
  title = read;
  return p;
}

std::string ReadWizardTemplateTitle(const std::string& path) {
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    in.Skip(1);
    // The end is tested first, as Next would refuse a file that holds only its header. Only
    // FileError is turned into an empty title; other exceptions pass on to the caller.
    return in.Eof() ? std::string() : in.Next();
  } catch (const textfile::FileError&) {
    return {};
  }
}

}  // namespace frame
