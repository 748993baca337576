#pragma once
// A picture written as a Windows bitmap file, whole or not at all: the
// bytes go to a temporary file beside it, which is renamed over the target.

#include <QImage>
#include <string>

namespace ui {

// Throws std::runtime_error when the picture cannot be encoded and
// textfile::FileError when the file cannot be written.
void SaveBitmapFile(const QImage& image, const std::string& path);

}  // namespace ui
