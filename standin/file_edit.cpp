/*
 * Changes one INI value by decoding the whole file, setting the key in its text and encoding it
 * back over the same path.
 */
#include "standin/file_edit.h"

#include "backend/portable/local_path.h"
#include "settings/file_encoding.h"
#include "settings/ini_text.h"

#include <fstream>
#include <iterator>

namespace kv::standin {

bool editIniFile(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
    const std::string local = platform::localPath(path);
    std::string bytes;
    // The stream's scope ends here, closing the file before it is truncated below. A missing file
    // leaves bytes empty.
    if (std::ifstream in(local, std::ios::binary); in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ini::FileText file = ini::decodeFile(bytes);
    file.text = ini::setValue(file.text, section, key, value);
    std::ofstream out(local, std::ios::binary | std::ios::trunc);
    out << ini::encodeFile(file);
    // Flushing brings out write errors still hidden by buffering.
    return static_cast<bool>(out.flush());
}

} // namespace kv::standin
