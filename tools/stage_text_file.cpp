// Build tool: stages a text file written in UTF-8 in the source tree as the
// programs read it beside themselves, in code page 932 with CR LF line ends.
//   stage_text_file SOURCE TARGET

#include <cstdio>
#include <exception>
#include <string>

#include "common/textfile/text_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: stage_text_file SOURCE TARGET\n");
    return 2;
  }
  try {
    // The source is UTF-8: read its bytes as they are and split the lines.
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
      std::fprintf(stderr, "stage_text_file: cannot read %s\n", argv[1]);
      return 1;
    }
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    textfile::WriteLines(argv[2], textfile::SplitLines(text));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stage_text_file: %s\n", e.what());
    return 1;
  }
  return 0;
}
