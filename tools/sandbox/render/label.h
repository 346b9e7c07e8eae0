#pragma once
// Plain labels for the sandbox's own pictures (the plot, the live window's captions).
#include "render/image.h"

#include <string>

namespace kv::sandbox {

// Text in DejaVu Sans, lineHeight pixels high, with its top left (or top centre) at x, y.
void drawLabel(Image& image, const std::string& text, float x, float y, float lineHeight,
               Rgb colour, bool centred = false);

} // namespace kv::sandbox
