#pragma once
// Tab-separated text from the clipboard, as spreadsheets and the copy of the
// input tables put it there, taken apart into rows of cells.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clip {

// The clipboard's plain text as UTF-8. Bytes that are well-formed UTF-8 are
// taken as they stand (a leading byte-order mark dropped); any other bytes
// are read as code page 932, which Japanese Windows programs put on the
// clipboard without naming it. Nothing when the bytes are neither.
std::optional<std::string> ClipboardTextAsUtf8(std::string_view bytes);

using ClipRow = std::vector<std::string>;

// The rows of a tab-separated text. A row ends at CR LF, at a lone LF or CR
// and at the end of the text, so a last row without its line end is read
// like every other (a line end at the very end adds no row); an empty line
// is a row of one empty cell. Cells are separated by TAB. A cell that begins
// with a double quote whose closing quote is followed by a TAB, a line end
// or the end of the text is a quoted cell, the form in which spreadsheets
// hand over a cell that holds a tab, a line break or a quote: the outer
// quotes are dropped, a doubled quote inside is one quote, and tabs and line
// breaks inside belong to the cell. Any other cell is taken as it stands.
std::vector<ClipRow> SplitClipRows(std::string_view text);

// The widest table a paste reads: 100 columns, A to CV.
inline constexpr std::size_t kMaxClipColumns = 100;
// The index of the first row wider than kMaxClipColumns, none when every
// row fits.
std::optional<std::size_t> FirstWideRow(const std::vector<ClipRow>& rows);

// What the input tables' pastes of every program say alike: the titles of
// a refusal and of the message after a paste, and the refusals of a
// clipboard without text, of one without data rows, of a table wider than
// kMaxClipColumns (two lines; a program may name the row after them) and of
// a table that needs nodes before there are any.
inline constexpr char kPasteTitle[] = "クリップボードから貼り付け";
inline constexpr char kPasteDoneTitle[] = "貼り付け";
inline constexpr char kNoClipText[] = "クリップボードのデータに不正があります.";
inline constexpr char kNoClipRows[] = "クリップボードにデータがありません.";
inline constexpr char kWideClipTable[] =
    "クリップボードのデータの列が100(列 CV)を越えて使用しているので正常に読み込めません。\r\n"
    "この場合は全選択ではなく必要な列のみ選択してコピーしてください。";
inline constexpr char kNodesFirst[] = "節点を先に設定してください.";

}  // namespace clip
