#pragma once
// The system clipboard: text and pictures. Needs a QGuiApplication.

#include <QImage>
#include <string>

namespace platform {

class Clipboard {
 public:
  static void Clear();
  static std::string GetText();  // empty when the clipboard holds no text
  static void SetText(const std::string& text);
  static QImage GetData();  // null when the clipboard holds no picture
  static void SetData(const QImage& picture);
};

}  // namespace platform
