#pragma once
// The encodings the Windows private-profile functions read a file in. A file that starts with a
// UTF-16 byte-order mark (little- or big-endian) is UTF-16 text; every other file is narrow text
// (a UTF-8 byte-order mark is part of the narrow text and left to the INI reader). The INI code
// works on narrow text: it decodes a file's bytes first and encodes its result back the same way,
// so a UTF-16 file stays UTF-16.
#include <string>
#include <string_view>

namespace kv::ini {

enum class FileEncoding { narrow, utf16LittleEndian, utf16BigEndian };

struct FileText {
    FileEncoding encoding = FileEncoding::narrow;
    std::string text; // narrow: the bytes as they are; UTF-16: UTF-8 without the byte-order mark
};

FileText decodeFile(std::string_view bytes);
std::string encodeFile(const FileText& file);

} // namespace kv::ini
