#pragma once
// The plug-in's version text, shown in the menu's title bar and the debug overlay. The build sets
// it from KRONAVELL_VERSION_TEXT in CMakeLists.txt, which also names the release package.

namespace kv {

extern const char* const versionText;

} // namespace kv
