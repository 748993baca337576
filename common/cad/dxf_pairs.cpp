/*
 * Turns the lines of a LineSource into code and value pairs and passes on those of the ENTITIES
 * section. ForEachEntityPair calls DxfPairReader::Next in a loop and follows the SECTION and
 * ENDSEC marks with flags. The callbacks run while the file is being read, so a file refused
 * further down has already delivered its earlier pairs.
 */
#include "common/cad/dxf_pairs.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "common/textfile/file_error.h"

namespace cad {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool DxfPairReader::Next(int& code, std::string_view& value) {
  if (in_.Eof()) return false;
  const std::string_view c = Trim(in_.Next());
  const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
  // from_chars stops at the first character that does not fit, so the end test is what refuses
  // "10x" or "1.5".
  if (c.empty() || ec != std::errc{} || end != c.data() + c.size()) {
    in_.Fail("グループコードが数値ではありません。");
  }
  if (in_.Eof()) throw textfile::FileError(in_.Label(), in_.LineNo() + 1, "グループコードの値がありません。");
  value = Trim(in_.Next());
  return true;
}

void ForEachEntityPair(textfile::LineSource& in, const std::function<void(int code, std::string_view value)>& onPair,
                       const std::function<void()>& onEntitiesEnd) {
  DxfPairReader reader(in);
  int code = 0;
  std::string_view value;
  bool inSection = false, sectionNamed = false, inEntities = false, sawEntities = false, ended = false;
  while (reader.Next(code, value)) {
    if (code == 0) {
      if (value == "SECTION") {
        if (inSection) in.Fail("SECTIONが閉じられていません。");
        inSection = true;
        sectionNamed = false;
        continue;
      }
      if (value == "ENDSEC") {
        if (!inSection) in.Fail("SECTIONのないENDSECがあります。");
        if (inEntities && onEntitiesEnd) onEntitiesEnd();
        inSection = inEntities = false;
        continue;
      }
      if (value == "EOF") {
        // inSection is left as it is, so an EOF within an open section is still refused below.
        ended = true;
        break;
      }
    }
    // Only the first code 2 after SECTION names the section; later ones inside ENTITIES are entity
    // data and go to onPair.
    if (inSection && !sectionNamed && code == 2) {
      sectionNamed = true;
      inEntities = value == "ENTITIES";
      sawEntities = sawEntities || inEntities;
      continue;
    }
    if (inEntities) onPair(code, value);
  }
  if (inSection) in.Fail("ファイルが途中で終わっています（ENDSECがありません）。");
  if (sawEntities && !ended) in.Fail("ファイルが途中で終わっています（EOFがありません）。");
}

bool ParseDxfNumber(std::string_view v, double& out) {
  if (v.empty()) return false;
  if (v.front() == '+') v.remove_prefix(1);
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // from_chars also reads "inf" and "nan", hence the isfinite test. out may have been changed even
  // when the result is false.
  return ec == std::errc{} && end == v.data() + v.size() && std::isfinite(out);
}

}  // namespace cad
