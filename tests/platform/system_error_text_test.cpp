#include "platform/core/system_error_text.h"

#include "platform/core/message_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Messages show these texts after their own: the system's reason in the
// user's words, the paths a file-system error names, anything else as it
// came.
TEST(SystemErrorTextTest, CaughtErrorsReadInTheUsersWords) {
  const fs::path missing = fs::temp_directory_path() / "zenk_no_such_folder" / "a.ZS12";
  std::string failedCall;
  try {
    (void)fs::file_size(missing);
  } catch (const std::exception& e) {
    failedCall = ErrorText(e);
  }
  EXPECT_EQ(failedCall, "ファイルまたはフォルダが見つかりません（" + missing.string() + "）");

  const fs::filesystem_error twoPaths("rename", "/a/b", "/c/d", std::make_error_code(std::errc::cross_device_link));
  EXPECT_EQ(ErrorText(twoPaths), "別のドライブへは移動できません（/a/b、/c/d）");

  const std::system_error denied(EACCES, std::system_category(), "open");
  EXPECT_EQ(ErrorText(denied), "アクセスが拒否されました");
  const std::system_error full(std::make_error_code(std::errc::no_space_on_device));
  EXPECT_EQ(ErrorText(full), "ディスクの空き領域が足りません");

  const std::runtime_error own("節点番号が重複しています");
  EXPECT_EQ(ErrorText(own), "節点番号が重複しています");
}

TEST(SystemErrorTextTest, UnusualCausesKeepTheirNumberOrOwnMessage) {
  EXPECT_EQ(SystemErrorText(EHOSTDOWN), "システムエラー（番号 " + std::to_string(EHOSTDOWN) + "）");
  const std::error_code stream = std::make_error_code(std::io_errc::stream);
  EXPECT_EQ(SystemErrorText(stream), stream.message());
}

// A library's or an internal check's English text never reaches a
// message: it shows as a fault of the program; a lack of memory as such.
TEST(SystemErrorTextTest, EnglishTextsOfLibrariesDoNotReachAMessage) {
  std::string outOfRange;
  try {
    (void)std::vector<int>(2).at(5);
  } catch (const std::exception& e) {
    outOfRange = MessageText(e);
  }
  EXPECT_EQ(outOfRange, kInternalErrorText);
  EXPECT_EQ(MessageText(std::runtime_error("the PDF writer could not start")), kInternalErrorText);
  EXPECT_EQ(MessageText(std::bad_alloc()), "メモリが足りません");
  const std::system_error stream(std::make_error_code(std::io_errc::stream));
  EXPECT_EQ(MessageText(stream), kInternalErrorText);
  EXPECT_EQ(MessageText(std::runtime_error("ブックを作成できません")), "ブックを作成できません");
  const std::system_error denied(EACCES, std::system_category(), "open");
  EXPECT_EQ(MessageText(denied), "アクセスが拒否されました");
}

}  // namespace
}  // namespace platform
