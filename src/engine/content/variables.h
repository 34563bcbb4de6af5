// The `$name` variables of content: constants, a template's parameters, and the `$i` of a repeat.
//
//     $color                the variable's value, of whatever form
//     $colors[$i]           an item of a list; the index wraps around
//     Coin${i}              text with a value in it
//     ($to - $from) / 2     arithmetic, with + - * / %, the comparisons < > ==, and the functions
//                           abs, floor, ceil, sqrt, sin, cos, tan, atan (in degrees), noise (0..1)
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/node.h"

namespace engine {

class Variables {
public:
    // A scope inside `outer`, which must outlive it.
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    void Define(std::string name, Node value) { values_.emplace_back(std::move(name), std::move(value)); }
    // Absent when there is no such variable.
    Node Find(std::string_view name) const;

    // `node` with every variable in it replaced by its value.
    Node Substitute(const Node& node) const;

private:
    const Variables* outer_;
    std::vector<std::pair<std::string, Node>> values_;
};

}  // namespace engine
