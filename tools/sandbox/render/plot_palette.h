#pragma once
// The colours every plot of the sandbox shares: the paper, the ink of its text and axes, its grid.
#include "render/image.h"

namespace kv::sandbox {

inline constexpr Rgb plotPaper{246, 245, 240};
inline constexpr Rgb plotInk{30, 30, 30};
inline constexpr Rgb plotGrid{215, 212, 200};

} // namespace kv::sandbox
