#include "engine/render/typesetter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

// The bands of rows, from the bottom up, that hold some of the letters: one for each line of text set.
std::vector<std::pair<int, int>> InkedBands(const Bitmap& bitmap) {
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < bitmap.height; ++y) {
        bool inked = false;
        for (int x = 0; x < bitmap.width && !inked; ++x)
            inked = bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4] > 0;
        if (inked && !inBand) bands.emplace_back(y, y);
        if (inked) bands.back().second = y;
        inBand = inked;
    }
    return bands;
}

// The width, in pixels, from the leftmost inked column to the rightmost.
int InkedWidth(const Bitmap& bitmap) {
    int least = bitmap.width, most = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4] == 0) continue;
            least = std::min(least, x);
            most = std::max(most, x);
        }
    }
    return most - least + 1;
}

TEST(TypesetterTest, ABreakOrWrappingStartsANewLineAndAWrappedLineStaysInItsBox) {
    Typesetter typesetter;
    const TextSetting plain{.size = 32};
    const TextSetting wrapped{.size = 32, .wrap = true};
    constexpr const char* kLong = "Give your dog five stars in the store!";
    const struct {
        const char* text;
        TextSetting setting;
        size_t lines;
    } cases[] = {
        {"One two", plain, 1}, {"One\ntwo", plain, 2}, {"One\n\ntwo", plain, 3},
        {kLong, plain, 1},     {kLong, wrapped, 2},    {"Unbreakable", wrapped, 1},
    };
    for (const auto& [text, setting, lines] : cases) {
        const Bitmap bitmap = typesetter.Set(text, setting, 360, 160);
        const std::vector<std::pair<int, int>> bands = InkedBands(bitmap);
        // An empty line takes its height but has no ink of its own.
        EXPECT_EQ(bands.size(), std::min<size_t>(lines, 2)) << text;
        EXPECT_LE(InkedWidth(bitmap), 360) << text;
    }

    // Wrapped, the long text keeps its size; on one line it has to shrink to fit.
    const auto height = [&](const TextSetting& setting) {
        const std::vector<std::pair<int, int>> bands = InkedBands(typesetter.Set(kLong, setting, 360, 160));
        return bands.back().second - bands.back().first;
    };
    EXPECT_GT(height(wrapped), height(plain) * 1.3);
}

// Texts are UTF-8. A byte that starts no character, or a character cut short at the end, is set as '?'.
TEST(TypesetterTest, UnicodeCharactersAreDecodedAndBrokenBytesShowAsQuestionMarks) {
    Typesetter typesetter;
    const TextSetting setting{.size = 60};
    const auto set = [&](const char* text) { return typesetter.Set(text, setting, 300, 100).pixels; };
    const std::vector<uint8_t> question = set("a?"), e = set("ae");
    EXPECT_EQ(set("a\xff"), question);
    EXPECT_EQ(set("a\x80"), question);
    EXPECT_EQ(set("a\xc3"), question) << "the first byte of two, with none after it";
    EXPECT_EQ(set("a\xe2\x82"), set("a??")) << "two bytes of three";

    const std::vector<uint8_t> acute = set("a\xc3\xa9");  // é
    EXPECT_NE(acute, question);
    EXPECT_NE(acute, e);
    const std::vector<uint8_t> euro = set("a\xe2\x82\xac");  // €
    EXPECT_NE(euro, question);
    EXPECT_NE(euro, acute);
}

}  // namespace
}  // namespace engine
