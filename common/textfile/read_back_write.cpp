/*
 * Encodes the lines, decodes them again for the caller's check, and commits the file only once
 * that check has returned.
 */
#include "common/textfile/read_back_write.h"

namespace textfile {

void WriteLinesReadBack(const std::string& path, const std::vector<std::string>& lines,
                        const std::function<void(LineSource&)>& readBack) {
  std::string bytes;
  for (const std::string& line : lines) {
    AppendCp932(line, bytes);
    bytes += "\r\n";
  }
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Prepare();
  {
    // Built from the encoded bytes rather than from lines, so readBack sees what the encoding made
    // of the text.
    LineSource in(path, SplitLines(FromCp932(bytes)), EndsWithLineEnd(bytes));
    readBack(in);
  }
  file.Commit();
}

FileError UnopenableSave(const std::string& path, const FileError& reading) {
  const std::string where = reading.Line() > 0 ? std::to_string(reading.Line()) + "行目: " : std::string();
  return FileError(path, 0, "保存する内容を開き直せないため保存しませんでした（" + where + reading.Cause() + "）");
}

}  // namespace textfile
