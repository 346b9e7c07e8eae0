#pragma once
// Screenshots and plots written as PNG files into one folder.
#include "scenario/runner.h"

#include <string>

namespace kv::sandbox {

// Pictures that go to folder/NAME.png (the folder is made when missing).
Pictures pngPictures(const std::string& folder);

} // namespace kv::sandbox
