#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace engine {

Color Picture::At(int x, int y) const {
    const auto channel = [&](int offset) {
        return static_cast<float>(rgba.at(4 * (y * width + x) + offset)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SaveAsPng(const std::filesystem::path& file) const {
    // What was drawn last leaves its opacity behind, which a screen ignores.
    std::vector<uint8_t> opaque = rgba;
    for (size_t alpha = 3; alpha < opaque.size(); alpha += 4) opaque[alpha] = 255;

    // Through a stream of our own, because the library does not notice a write that fails.
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(write, &out, width, height, 4, opaque.data(), 4 * width);
    if (!encoded || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
