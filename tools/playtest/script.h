// A play script: one command a line, in words. `#` starts a comment, and a text with spaces is quoted.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// A line that could not be understood, or did not hold.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Thrown from inside a line when the script has come to its end there and has held.
struct ScriptEnd {};

// One line, whose words are taken from the front. Taking a word that is not there is a Failure.
class Line {
public:
    Line(std::string place, std::string_view text);

    // "file:number".
    const std::string& Place() const { return place_; }
    const std::string& Text() const { return text_; }

    bool AtEnd() const { return next_ == words_.size(); }
    // `what` names the word in the failure: "PATH".
    const std::string& Word(std::string_view what);
    double Number(std::string_view what);
    int Int(std::string_view what);
    // Takes these words, if they come next.
    bool Take(std::string_view words);
    void RequireEnd() const;

private:
    std::string place_;
    std::string text_;
    std::vector<std::string> words_;
    size_t next_ = 0;
};

// In the FILE of an `include`, the name of the scene that is current when the line is reached.
constexpr std::string_view kSceneInPath = "$scene";

// The script's lines that have words, with each `include FILE` replaced by that file's. An include whose FILE
// holds kSceneInPath is left for its turn, with FILE made relative to where the script runs.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace playtest
