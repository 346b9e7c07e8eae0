#pragma once
// The plug-in's text is narrow UTF-8; the wide Windows calls take UTF-16. These convert at the
// seam, so paths outside the ANSI code page (a documents folder with Chinese letters) work.
#include <string>

namespace kv::platform {

std::wstring toWide(const std::string& utf8);
std::string toUtf8(const std::wstring& wide);

} // namespace kv::platform
