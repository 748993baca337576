#include "common/clip_paste/clip_rows.h"

#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace clip {
namespace {

bool IsWellFormedUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t n = basic::Utf8CharLength(bytes, pos);
    if (n == 1 && static_cast<unsigned char>(bytes[pos]) >= 0x80) return false;
    pos += n;
  }
  return true;
}

bool EndsCell(std::string_view text, std::size_t pos) {
  return pos == text.size() || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n';
}

// Reads the cell that starts at pos into cell; returns where it ends (at its
// TAB, its line end or the end of the text).
std::size_t ReadCell(std::string_view text, std::size_t pos, std::string& cell) {
  if (pos < text.size() && text[pos] == '"') {
    std::string quoted;
    for (std::size_t p = pos + 1; p < text.size();) {
      if (text[p] != '"') {
        quoted += text[p++];
      } else if (p + 1 < text.size() && text[p + 1] == '"') {
        quoted += '"';
        p += 2;
      } else if (EndsCell(text, p + 1)) {
        cell = std::move(quoted);
        return p + 1;
      } else {
        break;  // a quote inside a cell that is not quoted
      }
    }
  }
  std::size_t end = text.find_first_of("\t\r\n", pos);
  if (end == std::string_view::npos) end = text.size();
  cell.assign(text.substr(pos, end - pos));
  return end;
}

}  // namespace

std::optional<std::string> ClipboardTextAsUtf8(std::string_view bytes) {
  if (IsWellFormedUtf8(bytes)) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  std::string text = textfile::FromCp932(bytes);
  // Bytes that are not code page 932 either: no text of a known encoding.
  if (textfile::HoldsKeptBytes(text)) return std::nullopt;
  return text;
}

std::vector<ClipRow> SplitClipRows(std::string_view text) {
  std::vector<ClipRow> rows;
  std::size_t pos = 0;
  while (pos < text.size()) {
    ClipRow row;
    for (;;) {
      std::string cell;
      pos = ReadCell(text, pos, cell);
      row.push_back(std::move(cell));
      if (pos < text.size() && text[pos] == '\t') {
        ++pos;
        continue;
      }
      if (pos < text.size() && text[pos] == '\r') {
        ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
      } else if (pos < text.size() && text[pos] == '\n') {
        ++pos;
      }
      break;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::size_t> FirstWideRow(const std::vector<ClipRow>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > kMaxClipColumns) return r;
  }
  return std::nullopt;
}

}  // namespace clip
