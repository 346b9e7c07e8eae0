#pragma once
// An RGB picture in memory, with the few ways the sandbox paints on it.
#include <cstdint>
#include <string>
#include <vector>

namespace kv::sandbox {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Image {
  public:
    Image(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    void set(int x, int y, Rgb colour);
    // Paints colour over the pixel with an opacity of alpha (0 to 255); outside the picture
    // nothing happens.
    void blend(int x, int y, Rgb colour, float alpha);
    // Pixels from x0 up to x1 and y0 up to y1 (not included), clipped to the picture.
    void fillRect(int x0, int y0, int x1, int y1, Rgb colour, float alpha = 255.0f);
    // A line of the given thickness, painted as round dots along it.
    void line(float x0, float y0, float x1, float y1, Rgb colour, float thickness,
              float alpha = 255.0f);
    // A round dot.
    void disc(float x, float y, float radius, Rgb colour, float alpha = 255.0f);
    // Another picture copied in with its top left corner at x, y.
    void paste(const Image& other, int x, int y);
    // The picture scaled to a new size by nearest pixels.
    Image scaled(int width, int height) const;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_; // rows top to bottom, three bytes a pixel
};

// Writes the picture as a PNG file; false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

} // namespace kv::sandbox
