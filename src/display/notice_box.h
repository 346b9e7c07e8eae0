#pragma once

namespace kv {

// Draws the 17 notice lines: a title bar and sixteen body lines.
void drawNoticeBox();

} // namespace kv
