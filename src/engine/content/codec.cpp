/*
 * Turns scalars and short lists from content into vectors, colours and enum values, which the
 * codecs in the header store in fields. A node of the wrong shape is reported through that node,
 * with the form that was expected.
 */
#include "engine/content/codec.h"

#include <charconv>

namespace engine {
namespace {

float NumberAt(const Node& list, size_t index) {
    return static_cast<float>(list.Items()[index].Number());
}

bool IsListOf(const Node& node, size_t count) {
    return node.IsList() && node.Items().size() == count;
}

}  // namespace

Vec2 ReadVec2(const Node& node) {
    if (!IsListOf(node, 2)) node.FailExpecting("[x, y]");
    return {NumberAt(node, 0), NumberAt(node, 1)};
}

Vec3 ReadVec3(const Node& node) {
    if (!IsListOf(node, 3)) node.FailExpecting("[x, y, z]");
    return {NumberAt(node, 0), NumberAt(node, 1), NumberAt(node, 2)};
}

Color ReadColor(const Node& node) {
    if (IsListOf(node, 2)) {
        Color color = ReadColor(node.Items()[0]);
        color.a = Clamp01(NumberAt(node, 1));
        return color;
    }

    constexpr std::string_view kExpected = "a colour such as \"#ff8800\"";
    std::string text = node.Scalar(kExpected);
    // Both forms end up with eight hex digits: "#ff8800" becomes "#ff8800ff", which gives red 0xff
    // / 255 = 1 and opacity 1. Parsing must reach the end of the text, or a stray letter would
    // pass as a shorter number.
    if (text.size() == 7) text += "ff";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.FailExpecting(kExpected);
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnum(const Node& node, const EnumNames& names) {
    const auto found = std::ranges::find(names, node.Scalar("a name"));
    // The position in the names is the enum's value. An empty entry counts as no name, even when
    // the text is empty too.
    if (found == names.end() || found->empty()) node.FailUnknown("value", names);
    return static_cast<int>(found - names.begin());
}

bool SaysNone(const Node& node) {
    return node.IsScalar() && node.Scalar() == "none";
}

}  // namespace engine
