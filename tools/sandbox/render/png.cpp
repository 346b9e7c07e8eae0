// PNG files through stb_image_write (Debian's libstb).
#include "render/image.h"

#include <stb_image_write.h>

namespace kv::sandbox {

bool writePng(const Image& image, const std::string& path) {
    return stbi_write_png(path.c_str(), image.width(), image.height(), 3, image.bytes().data(),
                          image.width() * 3) != 0;
}

} // namespace kv::sandbox
