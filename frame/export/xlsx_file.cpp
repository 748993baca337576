/*
 * Builds a workbook with libxlsxwriter in a scratch file, reads the finished bytes back and only
 * then hands them to the atomic write, so a failure while filling or closing never touches the
 * target path.
 */
#include "frame/export/xlsx_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "common/textfile/text_file.h"

namespace frame {

void CheckXlsx(lxw_error error, const char* what) {
  if (error != LXW_NO_ERROR) throw std::runtime_error(std::string(what) + "：" + lxw_strerror(error));
}

void WriteWorkbookAtomic(const std::string& path, const std::function<void(lxw_workbook*)>& fill) {
  std::random_device seed;
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("workbook_" + std::to_string(seed()) + ".xlsx");
  // Removes the scratch file on every way out, exceptions included; the error_code overload keeps
  // the destructor from throwing.
  struct Remove {
    std::filesystem::path p;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove(p, ignored);
    }
  } removeScratch{scratch};
  lxw_workbook* book = workbook_new(scratch.string().c_str());
  if (book == nullptr) throw std::runtime_error("ブックを作成できません");
  try {
    fill(book);
  } catch (...) {
    // Closing also frees the book; its result is dropped so that the first error is the one
    // reported.
    workbook_close(book);
    throw;
  }
  CheckXlsx(workbook_close(book), "ブックを書き込めません");
  std::ifstream in(scratch, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw std::runtime_error("ブックを読み直せません");
  textfile::WriteFileAtomic(path, bytes);
}

}  // namespace frame
