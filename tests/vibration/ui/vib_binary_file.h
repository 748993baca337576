#pragma once
// A file that is no text, as a user may open one by mistake (a picture),
// and what both vibration programs must say of it: the file and the line,
// what is wrong in words, and none of its bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vibtest {

// The head of a PNG picture and some of its data, at path.
inline void WriteBinaryFile(const std::filesystem::path& path) {
  static const char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x90\0\0\x01\x2c\x08\x06\0\0\0\xa4\x80\xfd\xff,1,2\r\n";
  std::ofstream(path, std::ios::binary).write(kBytes, sizeof kBytes - 1);
}

// The refusal names the file and its second line (the first that holds a
// control character) in words, and holds no byte of the file that is no
// character: no control character, no byte kept as one of its own.
inline void ExpectRefusedInWords(const std::string& message, const std::filesystem::path& path) {
  SCOPED_TRACE(message);
  EXPECT_NE(message.find(path.string() + " (2行目): 文字でない制御コードがあります"), std::string::npos);
  for (const char c : message) {
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') << "a control character";
  }
  for (const char* kept : {"\xef\x9c", "\xef\x9d", "\xef\x9e", "\xef\x9f"}) {
    EXPECT_EQ(message.find(kept), std::string::npos) << "a byte kept as a character";
  }
  EXPECT_EQ(message.find("PNG"), std::string::npos);
}

}  // namespace vibtest
