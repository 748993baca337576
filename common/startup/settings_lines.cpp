#include "common/startup/settings_lines.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "platform/core/system_error_text.h"

namespace startup {

// ---------------------------------------------------------------------------
// Writing

void SettingsFileWriter::operator()(std::int16_t n) { out_.PrintLine(basic::Str(static_cast<std::int32_t>(n))); }

void SettingsFileWriter::operator()(std::int32_t n) { out_.PrintLine(basic::Str(n)); }

void SettingsFileWriter::operator()(float x) { out_.PrintLine(basic::Str(basic::SingleValue(x))); }

namespace {

// Whether the runtime reads text back as x; a text that reads as too large
// (Str of the largest doubles rounds up past them) does not.
bool ReadsBackAs(const std::string& text, double x) {
  try {
    return basic::CDbl(text) == x;
  } catch (const basic::RuntimeError&) {
    return false;
  }
}

}  // namespace

void SettingsFileWriter::operator()(double x) {
  const std::string text = basic::Str(x);
  if (!std::isfinite(x) || ReadsBackAs(text, x)) {
    out_.PrintLine(text);
    return;
  }
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  std::string shortest(buf, r.ptr);
  for (char& c : shortest) {
    if (c == 'e') c = 'E';
  }
  out_.PrintLine(shortest);
}

void SettingsFileWriter::Reserved(int count) {
  for (int i = 0; i < count; ++i) out_.PrintLine("0");
}

void SettingsFileWriter::Comment(const std::string& comment) {
  const std::vector<std::string> lines = textfile::SplitLines(comment);
  if (lines.empty()) out_.PrintLine("");
  for (const std::string& line : lines) out_.PrintLine(line);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// A number is read from its whole line; a line that is not a number, or does
// not fit the value's type, keeps the value as it was.
template <class T, class Convert>
std::optional<T> ParseNumber(const std::string& line, Convert convert) {
  if (!basic::IsNumeric(line)) return std::nullopt;
  try {
    return convert(basic::CDbl(line));
  } catch (const basic::RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::int16_t> SettingsFileReader::Parse(const std::string& line, std::int16_t*) {
  return ParseNumber<std::int16_t>(line, [](double x) { return basic::CInt(x); });
}

std::optional<std::int32_t> SettingsFileReader::Parse(const std::string& line, std::int32_t*) {
  return ParseNumber<std::int32_t>(line, [](double x) { return basic::CLng(x); });
}

std::optional<double> SettingsFileReader::Parse(const std::string& line, double*) {
  return ParseNumber<double>(line, [](double x) { return x; });
}

std::optional<float> SettingsFileReader::Parse(const std::string& line, float*) {
  if (!basic::IsNumeric(line)) return std::nullopt;
  try {
    const double x = basic::CDbl(line);
    if (std::fabs(x) > FLT_MAX) return std::nullopt;
    return static_cast<float>(x);
  } catch (const basic::RuntimeError&) {
    return std::nullopt;
  }
}

void SettingsFileReader::operator()(const CustomLine& custom) {
  if (!blockTaken_) return;
  const std::optional<std::string> line = Next();
  if (!line) return;
  pending_.push_back([read = custom.Read, text = *line] { read(text); });
}

void SettingsFileReader::Marker(const char* marker, OnMismatch onMismatch) {
  const std::optional<std::string> line = Next();
  const bool matches = line && *line == marker;
  if (matches && blockTaken_) Commit();
  pending_.clear();
  if (!matches && onMismatch == OnMismatch::Warn) damaged_ = true;
  blockTaken_ = matches;
}

void SettingsFileReader::Reserved(int count) {
  if (!blockTaken_) return;
  for (int i = 0; i < count; ++i) Next();
}

void SettingsFileReader::Comment(std::string& comment) {
  if (!blockTaken_) return;
  std::string text;
  bool first = true;
  while (const std::optional<std::string> line = Next()) {
    if (!first) text += basic::kCrLf;
    text += *line;
    first = false;
  }
  // Empty lines at the comment's end are no part of it: the writer cannot
  // give them back (the file's last empty line is its end), so a comment
  // read, written and read again is the comment read.
  while (text.size() >= 2 && text.compare(text.size() - 2, 2, basic::kCrLf) == 0) text.resize(text.size() - 2);
  pending_.push_back([&comment, t = std::move(text)] { comment = t; });
}

void SettingsFileReader::Finish() {
  if (blockTaken_) Commit();
  pending_.clear();
}

std::optional<std::string> SettingsFileReader::Next() {
  if (in_.Eof()) return std::nullopt;
  const std::string& line = in_.Next();
  if (lineBuf_ != nullptr) *lineBuf_ = line;
  return line;
}

void SettingsFileReader::Commit() {
  for (const auto& assign : pending_) assign();
}

textfile::LineSource OpenSettingsLines(const std::string& path, CutLastLine cut) {
  std::vector<std::string> lines;
  try {
    textfile::FileLines read = textfile::ReadFileLines(path);
    lines = std::move(read.Lines);
    if (!read.LastLineEnded && cut == CutLastLine::LeftOut) lines.pop_back();
  } catch (const textfile::FileError&) {
    lines.clear();
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return textfile::LineSource(path, std::move(lines));
}

void KeepFirstLines(std::string& text, int lines) {
  std::size_t pos = 0;
  for (int line = 1; line <= lines; ++line) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) return;
    if (line == lines) {
      text.erase(end);
      break;
    }
    pos = end + 2;
  }
  // What is kept may now end in empty lines, which the file written from it
  // cannot give back (its last empty line is its end): they go, as the
  // comment's reader leaves them out.
  while (text.size() >= 2 && text.compare(text.size() - 2, 2, basic::kCrLf) == 0) text.resize(text.size() - 2);
}

bool SettingsFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

platform::MsgShown SettingsSaveFailedMessage(const std::string& path) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "起動時デフォルトデータ保存",
                           "起動時デフォルトデータ（" + path +
                               "）を保存できませんでした。作業フォルダの書き込み権限を確認してください．");
}

std::string SettingsSaveError(const std::exception& e) { return platform::ErrorText(e); }

}  // namespace startup
