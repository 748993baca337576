#pragma once
// Boxes whose text goes into a data, settings, template or report file.
// Those files are code page 932, which lacks many characters ("é", "𠮷",
// "½", "〜"); such a character would come back from the file as "?" or as
// another character. A box kept for a file refuses a key, an input method's
// text, a paste or a drop that would bring one in: it keeps the text it had
// and says which characters it refused, so that what the box shows is what
// the file stores. Texts the program puts into the box are not checked.
//
// The message is shown once the refused edit is undone, from the event
// loop; a test lets pending events run before it reads the messages.

#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

void KeepFileText(QLineEdit* box);
void KeepFileText(QPlainTextEdit* box);

// The message of a refusal, naming the characters refused.
std::string UnkeptCharactersMessage(const std::vector<std::string>& unkept);
inline constexpr char kUnkeptCharactersTitle[] = "入力文字チェック";

}  // namespace ui
