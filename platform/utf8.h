#pragma once

// UTF-8 checks for texts from outside (dialog answers, scripts) before they
// are drawn.

#include <string>
#include <string_view>

namespace platform {

// True when the whole text is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF, no cut sequence).
bool is_valid_utf8(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by
// U+FFFD; a valid text comes back unchanged.
std::string to_valid_utf8(std::string_view text);

}  // namespace platform
