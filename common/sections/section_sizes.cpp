/*
 * Reads the size rows of a shape file and builds the text, bytes and names used to write one.
 * Reading goes line by line: two lines are skipped, then each row is split, unquoted and turned
 * into numbers. For writing, SectionSizeLine joins a size with its values, and its row goes into
 * NewSectionFileBytes or AppendedSectionFileBytes, which convert it to code page 932. The name
 * functions work on strings alone.
 */
#include "common/sections/section_sizes.h"

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/env/data_file_path.h"
#include "common/sections/library_lock.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace sections {

namespace {

std::string Unquoted(std::string text) {
  if (text.starts_with('"')) text.erase(0, 1);
  if (text.ends_with('"')) text.pop_back();
  return text;
}

}  // namespace

std::vector<SectionSizeRow> ReadSectionSizes(const std::string& path, int maxRows, SectionSizeRules rules) {
  textfile::LineSource in = [&path] {
    // Read after a registration going on has added its row.
    const lock::FolderLock reading = LockLibraryForReading(env::SplitAtLastSeparator(path).Folder);
    return textfile::LineSource::Open(path);
  }();
  in.Skip(2);
  std::vector<SectionSizeRow> rows;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    // Rows past the limit are not parsed, so a bad field there does not refuse the file even under
    // Checked.
    if (static_cast<int>(rows.size()) >= maxRows) continue;  // read, and left out
    const text::SplitFields f = text::SplitToArray(line, ",");
    SectionSizeRow& row = rows.emplace_back();
    row.Name = Unquoted(f[1]);
    // Fields count from 1 and the name is field 1, so Values[0] comes from field 2 and Values[9]
    // from field 11.
    for (std::size_t k = 0; k < row.Values.size(); ++k) {
      const std::string& field = f[static_cast<int>(k) + 2];
      if (rules == SectionSizeRules::Checked && !basic::Trim(field).empty() && !basic::IsNumeric(field)) {
        in.Fail("断面「" + row.Name + "」の" + std::to_string(k + 2) + "番目の値「" + field + "」は数値ではありません");
      }
      // A number beyond the range of doubles is no value a section has: it
      // would be taken for 0.
      try {
        // This applies under Lenient too: an out-of-range number refuses the file there as well.
        row.Values[k] = basic::Val(field);
      } catch (const basic::RuntimeError&) {
        in.Fail("断面「" + row.Name + "」の" + std::to_string(k + 2) + "番目の値「" + field + "」は数値の範囲を超えています");
      }
    }
  }
  return rows;
}

std::string SectionSizeNumber(double value) { return basic::Str(value); }

std::string SectionSizeLine(const std::string& size, const SectionSizeValues& values) {
  std::string row = size;
  for (double x : values) {
    row += ",";
    row += SectionSizeNumber(x);
  }
  return row;
}

std::string NewSectionFileBytes(const std::string& shapeName, const std::string& row) {
  return textfile::ToCp932(textfile::JoinLines({shapeName, kSectionSizeHeader, row}));
}

std::string AppendedSectionFileBytes(std::string fileBytes, const std::string& row) {
  // Without this the new row would run on from the last one. Testing the last byte is enough, as
  // no two-byte character of code page 932 ends in CR or LF.
  if (!fileBytes.empty() && fileBytes.back() != '\n' && fileBytes.back() != '\r') fileBytes += "\r\n";
  fileBytes += textfile::ToCp932(row + "\r\n");
  return fileBytes;
}

std::string SectionImageName(const std::string& fileName, const std::string& size, bool sizeInImage) {
  // "abc.csv" with size "100" gives "abc-100.bmp", or "abc.bmp" without the size; a name under
  // four bytes is kept whole.
  const std::string stem = fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
  return stem + (sizeInImage ? "-" + size : std::string()) + ".bmp";
}

std::string SecondSectionImageName(const std::string& imageName) { return "Znt_" + imageName; }

bool IsReservedSectionFileName(const std::string& fileName) {
  // The name is upper-cased first, so the literals compared with it must stay in capitals.
  const std::string upper = basic::UCase(fileName);
  return upper == "ZNT_MARU.CSV" || upper == "ZNT_HIAR.CSV" || upper == "ZNT_PIPE.CSV";
}

bool IsReservedShapeName(const std::string& shapeName) {
  return shapeName == "丸鋼" || shapeName == "平鋼" || shapeName == "鋼管" || shapeName == "任意";
}

}  // namespace sections
