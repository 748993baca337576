#include "platform/core/web_address.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(IsWebAddressTest, OnlyHttpAndHttpsAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/news?id=1", true},
      {"HTTP://EXAMPLE.COM", true},
      {"HtTpS://x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"ftp://example.com", false},
      {"mailto:a@example.com", false},
      {"http://", false},
      {"http:/example.com", false},
      {" http://example.com", false},
      {"/home/u/report.pdf", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsWebAddress(text), expected) << text;
}

}  // namespace
}  // namespace platform
