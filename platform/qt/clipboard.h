#pragma once
// The system clipboard: text and pictures. Needs a QGuiApplication.

#include <QImage>
#include <optional>
#include <string>

namespace platform {

class Clipboard {
 public:
  static void Clear();
  static std::string GetText();  // empty when the clipboard holds no text
  // The plain text as the bytes its source gave, for a reader that tells
  // the encoding itself: a program that names no encoding (an older Windows
  // program) may give code page 932. Nothing when the clipboard holds no
  // text.
  static std::optional<std::string> GetTextBytes();
  static void SetText(const std::string& text);
  static QImage GetData();  // null when the clipboard holds no picture
  static void SetData(const QImage& picture);
};

}  // namespace platform
