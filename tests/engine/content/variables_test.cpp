/*
 * Evaluates each expression with x defined and compares the number that comes out.
 */
#include "engine/content/variables.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The functions of content's arithmetic, with the angles in degrees, on results rounded to millionths.
TEST(VariablesTest, TheFunctionsTakeAndGiveAnglesInDegreesAndWorkOnRoundedResults) {
    // In doubles 0.3 / 0.1 comes to just under 3, so floor would give 2 if the quotient were not
    // rounded first.
    const struct {
        const char* expression;
        double x;
        double value;
    } cases[] = {
        {"abs($x)", -2.5, 2.5}, {"floor($x)", -2.5, -3},    {"ceil($x)", -2.5, -2},
        {"ceil($x)", 2.1, 3},   {"ceil($x / 0.1)", 0.3, 3}, {"floor($x / 0.1)", 0.3, 3},
        {"sqrt($x)", 16, 4},    {"sin($x)", 30, 0.5},       {"cos($x)", 180, -1},
        {"tan($x)", 45, 1},     {"atan($x)", 1, 45},        {"2 * ceil($x) - 1", 0.5, 1},
    };
    for (const auto& [expression, x, value] : cases) {
        Variables variables;
        // The text from to_string has six decimals, so an x that needs more would be changed on
        // its way in.
        variables.Define("x", Node::Parse("x: " + std::to_string(x), "test")["x"]);
        EXPECT_NEAR(variables.Substitute(Node::Parse(expression, "test")).Number(), value, 1e-9)
            << expression << " of " << x;
    }
}

}  // namespace
}  // namespace engine
