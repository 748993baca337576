#pragma once
// The question every output command of the suite asks once its file is
// written ("<path> に出力が完了しました．ファイルを開きますか？"), and the open of
// the file on Yes through the desktop's opener, which is watched: where it
// cannot be started or ends without having opened the file (no program for
// the kind, no desktop), the user is told so with the file's path, so that
// he can open it himself. The answer of the opener comes later than the
// question; the message then stands over the window it was asked over.

#include <string>

class QWidget;

namespace ui {

// The question's text.
std::string OpenWrittenFileQuestion(const std::string& path);
// The message where the desktop did not open the file.
std::string WrittenFileNotOpenedText(const std::string& path);

// Opens the written file with the desktop; a failure is told under title.
void OpenWrittenFile(const std::string& path, const std::string& title, QWidget* window = nullptr);

// Asks under title whether to open the file at path, and opens it on Yes.
void OfferToOpenWrittenFile(const std::string& path, const std::string& title, QWidget* window = nullptr);

}  // namespace ui
