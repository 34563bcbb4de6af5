/*
 * Turns a script file into a flat list of Lines, each cut into words and tagged with its place.
 * ReadScript calls Append, which calls itself for an include whose path is already known, so the
 * included lines land where the include stood. Words are then taken from the front of a Line, and
 * next_ only moves forward.
 */
#include "playtest/script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/text.h"

namespace playtest {
namespace {

constexpr int kDeepestInclude = 16;

void Append(std::vector<Line>& lines, const std::filesystem::path& file, const std::string& includedAt,
            int depth) {
    std::ifstream in(file);
    // A directory can open as a stream without an error, so it is checked for separately.
    if (!in || std::filesystem::is_directory(file))
        throw Failure(includedAt + "cannot read " + file.string());
    // The script itself is at depth 0, so 16 includes may nest and the 17th throws, which ends a
    // cycle that would otherwise recurse without end.
    if (depth > kDeepestInclude) throw Failure(includedAt + "scripts include each other in a cycle");

    int number = 0;
    for (std::string text; std::getline(in, text);) {
        Line line(engine::Text(file.string(), ':', ++number), text);
        if (line.AtEnd()) continue;
        if (!line.Take("include")) {
            lines.push_back(std::move(line));
        } else if (line.AtEnd()) {
            throw Failure(line.Place() + ": expected FILE");
        } else if (const std::filesystem::path included = file.parent_path() / line.Word("FILE");
                   included.string().find(kSceneInPath) != std::string::npos) {
            std::ostringstream deferred;
            // Quoted, so that a path with spaces is still one word when Line splits it again. In
            // plays/all.txt, `include $scene.txt` becomes `include "plays/$scene.txt"`.
            deferred << "include " << std::quoted(included.string());
            lines.emplace_back(line.Place(), deferred.str());
        } else {
            Append(lines, included, line.Place() + ": ", depth + 1);
        }
    }
}

}  // namespace

Line::Line(std::string place, std::string_view text) : place_(std::move(place)), text_(text) {
    std::istringstream in(text_);
    // A # starts a comment only where a word would begin: a#b stays one word.
    for (std::string word; (in >> std::ws).good() && in.peek() != '#';) {
        if (!(in >> std::quoted(word))) throw Failure(place_ + ": a quotation is not closed");
        words_.push_back(word);
    }
}

const std::string& Line::Word(std::string_view what) {
    if (AtEnd()) throw Failure(engine::Text("expected ", what));
    return words_[next_++];
}

double Line::Number(std::string_view what) {
    const std::string& word = Word(what);
    if (const auto number = engine::ParseNumber(word)) return *number;
    throw Failure(engine::Text("expected a number for ", what, ", found \"", word, '"'));
}

int Line::Int(std::string_view what) {
    const std::string& word = Word(what);
    if (const auto number = engine::ParseInt(word)) return *number;
    throw Failure(engine::Text("expected a whole number for ", what, ", found \"", word, '"'));
}

bool Line::Take(std::string_view words) {
    // Matching moves a copy of the position, so a partial match takes nothing and the caller can
    // try another phrase.
    size_t at = next_;
    for (const std::string_view word : engine::Split(words, ' ')) {
        if (at == words_.size() || words_[at++] != word) return false;
    }
    next_ = at;
    return true;
}

void Line::RequireEnd() const {
    if (!AtEnd()) throw Failure("unexpected \"" + words_[next_] + '"');
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Append(lines, file, "", 0);
    return lines;
}

}  // namespace playtest
