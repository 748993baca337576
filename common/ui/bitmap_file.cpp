/*
 * Encodes the whole picture in memory before the disk is touched, so a failed encoding throws
 * while the target file is still as it was.
 */
#include "common/ui/bitmap_file.h"

#include <QBuffer>
#include <QByteArray>
#include <stdexcept>
#include <string_view>

#include "common/textfile/text_file.h"

namespace ui {

void SaveBitmapFile(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) throw std::runtime_error("the picture could not be encoded");
  textfile::WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ui
