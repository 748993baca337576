#pragma once
// Whether a text is a web address (http or https) that may be handed to the
// desktop's browser. Callers refuse every other scheme (file:, javascript:,
// ftp:, ...), so that a setting or a file cannot make the desktop run
// something else.

#include <string_view>

namespace platform {

// "http://" or "https://" (any case) followed by at least one character.
bool IsWebAddress(std::string_view text);

// "https://" (any case) followed by at least one character: a page that
// may be fetched over the network at all.
bool IsHttpsAddress(std::string_view text);

// "mailto:" (any case) followed by at least one character: a new message
// in the user's mail program.
bool IsMailLink(std::string_view text);

}  // namespace platform
