/*
 * Replaces the `$` variables in a node tree by their values. Variables::Substitute walks lists and
 * maps and hands each scalar with a '$' to an Evaluator, which either fills `${...}` into text or
 * parses the whole scalar as an expression. Each parsing method takes its part from the front of
 * rest_ and returns a Node, so a variable that holds a list or map comes through unchanged when no
 * operator touches it.
 */
#include "engine/content/variables.h"

#include <cctype>
#include <map>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 50;
// Scaled by kResolution this is 1e15, below 2^53, so doubles still hold every whole number at the
// rounding step.
constexpr double kLargestResult = 1e9;
constexpr double kResolution = 1e6;  // results are rounded to millionths, so that 0.3 / 0.1 counts as whole
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// noise seeds its generator with the argument in millionths: 0.5 gives the seed 500000.
const std::map<std::string_view, double (*)(double)> kFunctions{
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"tan", [](double x) { return std::tan(x * kRadiansPerDegree); }},
    {"atan", [](double x) { return std::atan(x) / kRadiansPerDegree; }},
    {"noise", [](double x) { return double{RandomNumbers(std::llround(x * kResolution)).Float(0, 1)}; }},
};

// Works out one scalar by recursive descent.
class Evaluator {
public:
    Evaluator(const Variables& variables, const Node& source)
        : variables_(variables), source_(source), rest_(source.Scalar()) {}

    Node Evaluate() {
        if (rest_.find("${") != rest_.npos) return Interpolate();
        Node value = Comparison();
        SkipSpaces();
        if (!rest_.empty()) Fail(Text("cannot make sense of \"", rest_, '"'));
        return value;
    }

private:
    Node Interpolate() {
        std::string text;
        // With i as 3, "Coin${i}" adds "Coin", drops six characters, adds "3" and expects the
        // brace, giving "Coin3". Only a variable with its indexes may stand in the braces, so "${i
        // + 1}" fails.
        for (size_t start; (start = rest_.find("${")) != rest_.npos;) {
            text += rest_.substr(0, start);
            rest_.remove_prefix(start + 2);
            text += Variable().Scalar();
            Expect("}");
        }
        return Node::MakeScalar(source_.Where(), Text(text, rest_));
    }

    Node Comparison() {
        // Parentheses, indexes and function arguments all come back through here, so this one
        // count bounds the recursion.
        if (++depth_ > kDeepestNesting) Fail("nested too deeply");
        Node left = Sum();
        // Compares texts, so words work as well as numbers, but `1.0 == 1` is false; < and >
        // compare numbers.
        if (Take("==")) left = Truth(left.Scalar() == Sum().Scalar());
        if (Take("<")) left = Truth(left.Number() < Sum().Number());
        if (Take(">")) left = Truth(left.Number() > Sum().Number());
        --depth_;
        return left;
    }

    Node Sum() {
        // Loops instead of recursing so that operators group from the left: 10 - 4 - 3 is 6, then
        // 3.
        for (Node left = Product();;) {
            if (Take("+")) {
                left = Result(left.Number() + Product().Number());
            } else if (Take("-")) {
                left = Result(left.Number() - Product().Number());
            } else {
                return left;
            }
        }
    }

    Node Product() {
        for (Node left = Signed();;) {
            if (Take("*")) {
                left = Result(left.Number() * Signed().Number());
            } else if (Take("/")) {
                left = Result(left.Number() / Signed().Number());
            } else if (Take("%")) {
                left = Result(std::fmod(left.Number(), Signed().Number()));
            } else {
                return left;
            }
        }
    }

    Node Signed() { return Take("-") ? Result(-Primary().Number()) : Primary(); }

    Node Primary() {
        if (Take("$")) return Variable();
        if (Take("(")) return Enclosed(")");
        const std::string_view word = Word(".");
        if (word.empty()) Fail("expected a value");
        // A bare word is a text, which lets `$kind == coin` work without quotes; whether it is a
        // number is only asked when an operator needs one.
        if (!Take("(")) return Node::MakeScalar(source_.Where(), std::string(word));

        const auto function = kFunctions.find(word);
        if (function == kFunctions.end()) Fail(Text("unknown function \"", word, '"'));
        return Result(function->second(Result(Enclosed(")").Number()).Number()));
    }

    Node Variable() {
        const std::string_view name = Word("_");
        Node value = variables_.Find(name);
        if (!value) Fail(Text("unknown parameter or constant \"$", name, '"'));
        while (Take("[")) {
            const auto count = static_cast<int64_t>(value.Items().size());
            if (count == 0) Fail(Text("\"$", name, "\" has no items"));
            // The floor makes 1.9 item 1, and the remainder is shifted so that it is never
            // negative: of 3 items, index -1 gives (-1 + 3) % 3 = 2 and index 4 gives 1.
            const auto index = static_cast<int64_t>(Result(std::floor(Enclosed("]").Number())).Number());
            // Copied before the assignment, which may release the data that holds the item.
            value = Node(value.Items()[(index % count + count) % count]);
        }
        return value;
    }

    Node Enclosed(std::string_view closing) {
        Node value = Comparison();
        Expect(closing);
        return value;
    }

    // Letters, digits and those of `extra`.
    std::string_view Word(std::string_view extra) {
        const auto end = std::ranges::find_if_not(rest_, [extra](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != extra.npos;
        });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        return word;
    }

    void SkipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(Text("expected \"", token, '"'));
    }

    Node Result(double value) const {
        // Written as a negation so that NaN fails too; 1 / 0 and 5 % 0 both end here.
        if (!(std::abs(value) <= kLargestResult)) Fail("the result is not a usable number");
        // Adding 0.0 turns a negative zero into a plain 0.
        return Node::MakeScalar(source_.Where(), Text(std::round(value * kResolution) / kResolution + 0.0));
    }

    Node Truth(bool value) const { return Node::MakeScalar(source_.Where(), value ? "true" : "false"); }

    [[noreturn]] void Fail(const std::string& problem) const {
        source_.Fail(Text(problem, " in \"", source_.Scalar(), '"'));
    }

    const Variables& variables_;
    const Node& source_;
    std::string_view rest_;
    int depth_ = 0;
};

}  // namespace

Node Variables::Find(std::string_view name) const {
    // The first definition of a name in a scope wins, and it hides any in the outer scopes.
    for (const auto& [known, value] : values_) {
        if (known == name) return value;
    }
    return outer_ ? outer_->Find(name) : Node();
}

Node Variables::Substitute(const Node& node) const {
    // A subtree without variables is shared, not rebuilt.
    if (!node.HasVariables()) return node;
    if (node.IsScalar()) return Evaluator(*this, node).Evaluate();
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(Substitute(item));
        return Node::MakeList(node.Where(), std::move(items));
    }
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.Entries()) entries.push_back({key, Substitute(value)});
    return Node::MakeMap(node.Where(), std::move(entries));
}

}  // namespace engine
