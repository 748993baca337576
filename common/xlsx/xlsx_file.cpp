#include "common/xlsx/xlsx_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"

namespace xlsx {

void CheckXlsx(lxw_error error, const char* what) {
  if (error != LXW_NO_ERROR) throw std::runtime_error(std::string(what) + "：" + lxw_strerror(error));
}

void WriteWorkbookAtomic(const std::string& path, const std::function<void(lxw_workbook*)>& fill) {
  // The workbook is built in a scratch file beside its target, named by the
  // rule of the atomic writes' temporary files: a save killed half way
  // leaves nothing in the system's temporary folder, and the next save into
  // the folder (or the next start in the work folder) removes what it left.
  const std::string scratch = textfile::CreateTempFileBeside(path);
  struct Remove {
    std::string p;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove(p, ignored);
    }
  } removeScratch{scratch};
  lxw_workbook* book = workbook_new(scratch.c_str());
  if (book == nullptr) throw std::runtime_error("ブックを作成できません");
  try {
    fill(book);
  } catch (...) {
    workbook_close(book);
    throw;
  }
  CheckXlsx(workbook_close(book), "ブックを書き込めません");
  std::ifstream in(scratch, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw std::runtime_error("ブックを読み直せません");
  textfile::WriteFileAtomic(path, bytes);
}

}  // namespace xlsx
