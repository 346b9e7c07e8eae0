#pragma once
// An INI reader and writer over file text, with the behaviour of the Windows private-profile
// functions: a line ends at CR, LF or CRLF, section and key names match without regard to case,
// blanks around names and values (and inside a section's brackets) are ignored, only the first
// section of a name counts, and a file that starts with a UTF-16 byte-order mark is UTF-16 text.
// A write changes one line (or adds one) while every other line of the file stays exactly as it
// was, in the file's own encoding and line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::ini {

// The value text of a key as the Windows reader gives it (trimmed, one pair of matching quotes
// removed), or nothing when the section or key is missing or the key has no '='.
std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key);

// Reads a value text as an integer the way the Windows integer reader does: leading blanks, an
// optional sign, an optional "0x", "0o" or "0b" prefix, then digits up to the first other
// character, wrapping in 32 bits. An empty value reads as the default.
std::uint32_t readInt(std::string_view content, std::string_view section, std::string_view key,
                      std::int32_t defaultValue);

// The content with key set to value: an existing key is replaced where it stands, a new key goes
// after the last line of its section, a new section is added at the end of the file.
std::string setValue(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value);

// The same on text already decoded (FileText::text of file_encoding.h), for a caller that holds
// a file's text in memory: nothing is decoded or encoded again.
std::optional<std::string> findNarrowValue(std::string_view text, std::string_view section,
                                           std::string_view key);
std::uint32_t readNarrowInt(std::string_view text, std::string_view section, std::string_view key,
                            std::int32_t defaultValue);
std::string setNarrowValue(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value);

} // namespace kv::ini
