// Turning values into text and back, the same way everywhere.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// An enumeration gets its names, for content and for the log, from a function beside it:
//     inline EnumNames NamesOf(Size) { return {"Small", "Large"}; }
// A name's position is its value; "" skips a value.
using EnumNames = std::vector<std::string_view>;

template <class T>
concept NamedEnum = requires(T value) {
    { NamesOf(value) } -> std::same_as<EnumNames>;
};

void AppendText(std::string& text, std::string_view part);
void AppendText(std::string& text, const char* part);
void AppendText(std::string& text, char part);
void AppendText(std::string& text, bool value);  // "True" or "False"
void AppendText(std::string& text, long long value);
void AppendText(std::string& text, float value);
void AppendText(std::string& text, double value);
void AppendText(std::string& text, Vec2 value);
void AppendText(std::string& text, Vec3 value);
void AppendText(std::string& text, Color value);  // "#rrggbbaa"

template <std::integral T>
void AppendText(std::string& text, T value) {
    AppendText(text, static_cast<long long>(value));
}

template <NamedEnum T>
void AppendText(std::string& text, T value) {
    AppendText(text, NamesOf(value).at(static_cast<size_t>(value)));
}

// All the parts, one after the other.
template <class... Parts>
std::string Text(const Parts&... parts) {
    std::string text;
    (AppendText(text, parts), ...);
    return text;
}

// "a, b, c", leaving out empty names.
std::string Join(const std::vector<std::string_view>& names);
std::vector<std::string_view> Split(std::string_view text, char separator);

// These take the whole text or nothing. A number is always finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
