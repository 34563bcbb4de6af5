/*
 * Formats values onto the end of a caller's string and parses strings back into numbers or parts.
 * Text in the header calls one AppendText overload for each part, so overload choice decides how a
 * value looks. Both number parsers share one helper.
 */
#include "engine/core/text.h"

#include <charconv>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

// from_chars skips no leading blanks and takes no plus sign, and the check of `end` refuses
// leftovers: "12" gives 12, while " 12", "12px" and "" give nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void AppendText(std::string& text, std::string_view part) {
    text += part;
}

// Without this overload a literal would turn into a bool, since that built-in conversion wins over
// building a string_view.
void AppendText(std::string& text, const char* part) {
    text += part;
}

void AppendText(std::string& text, char part) {
    text += part;
}

void AppendText(std::string& text, bool value) {
    text += value ? "True" : "False";
}

void AppendText(std::string& text, long long value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void AppendText(std::string& text, float value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void AppendText(std::string& text, double value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void AppendText(std::string& text, Vec2 value) {
    fmt::format_to(std::back_inserter(text), "({:.2f}, {:.2f})", value.x, value.y);
}

void AppendText(std::string& text, Vec3 value) {
    fmt::format_to(std::back_inserter(text), "({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

void AppendText(std::string& text, Color value) {
    text += '#';
    for (const float channel : {value.r, value.g, value.b, value.a}) {
        // Clamping first keeps a channel to two digits: 1.5 becomes 1, then 255, then ff.
        fmt::format_to(std::back_inserter(text), "{:02x}", RoundToInt(Clamp01(channel) * 255));
    }
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
        if (name.empty()) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// The parts are views into the caller's characters and must not outlive them. "a,,b" gives "a", ""
// and "b"; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
