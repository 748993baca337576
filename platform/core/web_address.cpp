/*
 * Recognises links by a case-insensitive scheme prefix with something after it; what follows is
 * not examined.
 */
#include "platform/core/web_address.h"

#include <cctype>

namespace platform {
namespace {

// The prefix must be in lower case, as only text is lowered. The cast keeps bytes of 0x80 and
// above from reaching tolower as negative values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithNoCase(text, scheme) && text.size() > scheme.size()) return true;
  }
  return false;
}

bool IsHttpsAddress(std::string_view text) {
  constexpr std::string_view scheme = "https://";
  return StartsWithNoCase(text, scheme) && text.size() > scheme.size();
}

bool IsMailLink(std::string_view text) {
  constexpr std::string_view scheme = "mailto:";
  return StartsWithNoCase(text, scheme) && text.size() > scheme.size();
}

}  // namespace platform
