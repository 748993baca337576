#include "frame/generate/wizard_files.h"

#include <cstdio>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/generate/generate_numbers.h"

namespace frame {

namespace {

std::string Flag(std::int16_t v) { return v == 1 ? "1" : "0"; }

// A value line without its leading blanks.
std::string Value(const std::vector<std::string>& lines, std::size_t& at) {
  if (at >= lines.size()) throw std::runtime_error("the wizard file ends early");
  const std::string& line = lines[at++];
  const std::size_t start = line.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : line.substr(start);
}

std::int16_t FlagValue(const std::vector<std::string>& lines, std::size_t& at) {
  const std::string v = Value(lines, at);
  if (!basic::IsNumeric(v)) throw std::runtime_error("a check-box value of the wizard file is not a number");
  return WholeNumber(v) == 1 ? 1 : 0;
}

}  // namespace

std::string WizardDefaultsName(bool planeBuild) { return planeBuild ? "NodeSet2D.def" : "NodeSet3D.def"; }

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
  WizardParams p;
  std::size_t at = first;
  for (std::string& v : p.Pit) v = Value(lines, at);
  for (std::string& v : p.Step) v = Value(lines, at);
  for (std::int16_t& v : p.ElemGen) v = FlagValue(lines, at);
  p.ElemZ = FlagValue(lines, at);
  p.SupType = FlagValue(lines, at);
  p.LoadSet = FlagValue(lines, at);
  for (std::string& v : p.ZaiNo) v = Value(lines, at);
  for (std::string& v : p.ZaiRA) v = Value(lines, at);
  for (std::string& v : p.ZaiMeisho) v = Value(lines, at);
  for (std::int16_t& v : p.BrElemGen) v = FlagValue(lines, at);
  for (std::string& v : p.BrZaiNo) v = Value(lines, at);
  for (std::string& v : p.BrZaiRA) v = Value(lines, at);
  for (std::string& v : p.BrZaiMeisho) v = Value(lines, at);
  p.BrElem = FlagValue(lines, at);
  for (std::string& v : p.Kijun) v = Value(lines, at);
  return p;
}

void WriteWizardDefaults(const std::string& path, const WizardParams& p) {
  std::vector<std::string> lines{kWizardDefaultsHeader};
  for (std::string& v : WizardValueLines(p)) lines.push_back(std::move(v));
  textfile::WriteLines(path, lines);
}

WizardParams ReadWizardDefaults(const std::string& path) { return ParseWizardValues(textfile::ReadLines(path), 1); }

void WriteWizardTemplate(const std::string& path, const std::string& title, const WizardParams& p) {
  std::vector<std::string> lines{kWizardTemplateHeader, title};
  for (std::string& v : WizardValueLines(p)) lines.push_back(std::move(v));
  textfile::WriteLines(path, lines);
}

WizardParams ReadWizardTemplate(const std::string& path, std::string& title) {
  const std::vector<std::string> lines = textfile::ReadLines(path);
  if (lines.size() < 2) throw std::runtime_error("the template has no title");
  WizardParams p = ParseWizardValues(lines, 2);
  title = lines[1];
  return p;
}

std::string ReadWizardTemplateTitle(const std::string& path) {
  try {
    const std::vector<std::string> lines = textfile::ReadLines(path);
    return lines.size() >= 2 ? lines[1] : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace frame
