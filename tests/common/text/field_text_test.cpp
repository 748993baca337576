/*
 * Runs one table of texts through the separator check, the data-file check and the one-field
 * check, so a change in one shows against the others.
 */
#include "common/text/field_text.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

TEST(FieldText, SeparatorsAndTextsTheDataFilesKeep) {
  struct Case {
    std::string Text;
    bool Separator, Kept, OneField;
  } cases[] = {
      {"大梁 G1", false, true, true},
      {"a,b", true, true, false},
      {"a，b", true, true, false},
      {"a\tb", true, true, false},
      {"a\r\nb", true, false, false},
      {"\"quoted\"", false, true, true},
      {"emoji 😀", false, false, false},  // code page 932 cannot hold it
      {"", false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasFieldSeparator(c.Text), c.Separator) << c.Text;
    EXPECT_EQ(DataFilesKeepText(c.Text), c.Kept) << c.Text;
    // True in just the rows that are kept and have no separator.
    EXPECT_EQ(KeptAsOneField(c.Text), c.OneField) << c.Text;
  }
}

}  // namespace
}  // namespace text
