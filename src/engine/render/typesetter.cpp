/*
 * Turns UTF-8 text into a picture of letter and outline coverage, using FreeType. Set decodes the
 * text, breaks it into lines and shrinks the type until the block fits, then draws the glyphs into
 * a grid of floats and derives the outline from that grid. One Face serves all calls and carries
 * the current size, so SetSize must come before anything is measured or drawn. The grid has its
 * first row at the top, and only the finished bitmap is turned upside down.
 */
#include "engine/render/typesetter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kFittingRounds = 8;        // of shrinking a text that does not fit
constexpr float kLeastSize = 4;          // pixels
constexpr float kShrinkAtLeast = 0.97f;  // per round, so that the rounds come to an end

// The code points of UTF-8 text; a broken sequence reads as a question mark.
std::u32string Decoded(std::string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        // A stray byte, or a sequence cut off by the end of the text, costs one byte, and decoding
        // resumes at the next.
        if (length == 0 || i + length > text.size()) {
            points += U'?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and every further byte adds six bits. For C3 A9
        // the lead gives 3, and 3 << 6 | 0x29 is E9, the letter é.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points += point;
        i += length;
    }
    return points;
}

}  // namespace

class Typesetter::Face {
public:
    Face() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
        if (FT_New_Face(library_, kFontFile, 0, &face_) != 0) {
            // The destructor does not run when a constructor throws, so the library has to be
            // released here.
            FT_Done_FreeType(library_);
            throw std::runtime_error(Text("cannot read the font ", kFontFile));
        }
    }
    ~Face() {
        // The face goes first, since closing the library would destroy it as well.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }

    // FreeType counts in 64ths of a point, and at 72 dots per inch a point is a pixel: 28 pixels
    // are passed as 1792. The zero width means the same as the height.
    void SetSize(float pixels) { FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixels * 64), 72, 72); }
    float Ascender() const { return static_cast<float>(face_->size->metrics.ascender) / 64; }
    float LineHeight() const { return static_cast<float>(face_->size->metrics.height) / 64; }

    // Loads with the same hinting as Draw and likewise counts 0 for a glyph that fails, so
    // measured widths agree with what is drawn. Neither applies kerning.
    float Advance(char32_t point) {
        return FT_Load_Char(face_, point, FT_LOAD_DEFAULT) == 0
                   ? static_cast<float>(face_->glyph->advance.x) / 64
                   : 0;
    }
    float Width(std::u32string_view line) {
        float width = 0;
        for (const char32_t point : line) width += Advance(point);
        return width;
    }

    // Adds the glyph's coverage with its origin at (x, baseline), in rows from the top down.
    float Draw(char32_t point, float x, float baseline, std::vector<float>& coverage, int width, int height) {
        if (FT_Load_Char(face_, point, FT_LOAD_RENDER) != 0) return 0;
        const FT_GlyphSlot glyph = face_->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(std::lround(x)) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while rows go down, hence the minus.
        const int top = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int px = left + static_cast<int>(column), py = top + static_cast<int>(row);
                // Whatever falls outside the picture is cut off.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                float& cell = coverage[static_cast<size_t>(py) * width + px];
                // Where neighbouring glyphs overlap their coverage adds up, but to no more than 1.
                cell = std::min(1.0f, cell + bitmap.buffer[row * bitmap.pitch + column] / 255.0f);
            }
        }
        return static_cast<float>(glyph->advance.x) / 64;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

namespace {

// Lines as they stand, and with `wrap` also broken between words so that each fits in `width`.
std::vector<std::u32string> Lines(std::u32string_view text, bool wrap, float width, auto measure) {
    // Starts with one line, so back() is valid and an empty text yields a single empty line.
    std::vector<std::u32string> lines(1);
    for (const char32_t point : text) {
        if (point == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        line += point;
        // Checked after each letter. If "ab c" is too wide, the line becomes "ab" and "c" starts
        // the next one; the space is dropped. A word without a space before it stays whole,
        // however wide, and is left to the shrinking in Set.
        if (!wrap || point == U' ' || measure(line) <= width) continue;
        const size_t space = line.rfind(U' ');
        if (space == line.npos) continue;
        // Copied before the line is cut, and `line` must not be used after push_back, which may
        // move the strings.
        std::u32string rest = line.substr(space + 1);
        line.resize(space);
        lines.push_back(std::move(rest));
    }
    return lines;
}

}  // namespace

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

int Typesetter::Margin(const TextSetting& setting) {
    // The outline's soft edge ends half a pixel beyond its width, so an outline of 2 fades out at
    // 2.5 and gets a margin of 3.
    return static_cast<int>(std::ceil(setting.outline)) + 1;
}

Bitmap Typesetter::Set(std::string_view text, const TextSetting& setting, int width, int height) {
    // The font is opened by the first text, so a missing font file throws from here and not from
    // the constructor.
    if (!face_) face_ = std::make_unique<Face>();
    Face& face = *face_;
    const std::u32string points = Decoded(text);
    const auto measure = [&face](std::u32string_view line) { return face.Width(line); };

    // Fitting: smaller until the block fits the box.
    float size = setting.size;
    std::vector<std::u32string> lines;
    std::vector<float> widths;
    // A new size can change the line breaks, so each round breaks and measures again. In a box 100
    // wide, a line of 140 gives 0.71 and takes the size from 28 to 20. If 0.99 would do, 0.97 is
    // used.
    for (int round = 0; round < kFittingRounds; ++round) {
        face.SetSize(size);
        lines = Lines(points, setting.wrap, static_cast<float>(width), measure);
        widths.clear();
        float widest = 0;
        for (const std::u32string& line : lines)
            widest = std::max(widest, widths.emplace_back(face.Width(line)));
        const float tallest = face.LineHeight() * static_cast<float>(lines.size());
        // The floor of 1 avoids a division by zero for an empty text.
        const float fits = std::min(width / std::max(widest, 1.0f), height / std::max(tallest, 1.0f));
        // Leaves before the size changes. When the rounds run out instead, the face, the lines and
        // the widths still belong together, as SetSize is called only at the start of a round.
        if (fits >= 1 || size <= kLeastSize) break;
        size = std::max(kLeastSize, size * std::min(fits, kShrinkAtLeast));
    }

    // Setting: each line on its baseline, in rows from the top down.
    const int margin = Margin(setting);
    const int fullWidth = width + 2 * margin, fullHeight = height + 2 * margin;
    std::vector<float> coverage(static_cast<size_t>(fullWidth) * fullHeight, 0.0f);
    const float blockHeight = face.LineHeight() * static_cast<float>(lines.size());
    float baseline = margin + (static_cast<float>(height) - blockHeight) / 2 + face.Ascender();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Negative for a line that still does not fit; centred, it then sticks out equally on both
        // sides.
        const float spare = static_cast<float>(width) - widths[i];
        float x = margin + (setting.align == Alignment::Left    ? 0
                            : setting.align == Alignment::Right ? spare
                                                                : spare / 2);
        for (const char32_t point : lines[i])
            x += face.Draw(point, x, baseline, coverage, fullWidth, fullHeight);
        baseline += face.LineHeight();
    }

    // The outline: the letters grown by its width, with a soft edge.
    const float reach = setting.outline;
    const int span = static_cast<int>(std::ceil(reach));
    Bitmap bitmap{fullWidth, fullHeight, std::vector<uint8_t>(coverage.size() * 4, 0)};
    for (int y = 0; y < fullHeight; ++y) {
        for (int x = 0; x < fullWidth; ++x) {
            const float letters = coverage[static_cast<size_t>(y) * fullWidth + x];
            float around = letters;
            // Each pixel takes the strongest coverage nearby, weakened by distance. Without an
            // outline the search is skipped, and green equals red.
            for (int dy = -span; reach > 0 && dy <= span; ++dy) {
                for (int dx = -span; dx <= span; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= fullWidth || ny >= fullHeight) continue;
                    // With an outline of 2, a letter at distance 1 counts fully, at 2 by half, and
                    // at 2.24, two across and one down, by about a quarter.
                    const float falloff =
                        Clamp01(reach + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                    around = std::max(around, coverage[static_cast<size_t>(ny) * fullWidth + nx] * falloff);
                }
            }
            // Row 0 of the grid, the top one, becomes the last row of the bitmap.
            uint8_t* pixel = &bitmap.pixels[(static_cast<size_t>(fullHeight - 1 - y) * fullWidth + x) * 4];
            pixel[0] = static_cast<uint8_t>(letters * 255 + 0.5f);
            pixel[1] = static_cast<uint8_t>(around * 255 + 0.5f);
            pixel[3] = std::max(pixel[0], pixel[1]);
        }
    }
    return bitmap;
}

}  // namespace engine
