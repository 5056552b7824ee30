#pragma once

#include <string>
#include <string_view>

// The most characters of outside text a message quotes: enough to find the cell, never so much
// that a box or a line of standard error is swamped by it.
inline constexpr std::size_t kMostQuotedCharacters = 60;

// The text as a message quotes it: valid UTF-8 (a stray byte as U+FFFD), cut after
// kMostQuotedCharacters characters with "…" and the length of the whole in bytes. Text that is
// Windows-1251 throughout is quoted in its letters with " (Windows-1251)" after it.
std::string QuotedExcerpt(std::string_view text);

// The text in single quotes as lavior-calc's messages quote a cell or a column's name: valid
// UTF-8, cut after kMostQuotedCharacters characters with "…" before the closing quote.
std::string SingleQuoted(std::string_view text);
