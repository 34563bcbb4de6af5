// Parsed content: an immutable tree whose every value knows where it was written.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

// Content that cannot be used. Its text is "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    // For code that does not know the place; the loader adds it.
    explicit ContentError(const std::string& problem) : runtime_error(problem) {}
    ContentError(const Location& where, const std::string& problem);

    bool HasLocation() const { return hasLocation_; }

private:
    bool hasLocation_ = false;
};

// Cheap to copy. The accessors throw a ContentError that says what was expected and what was found.
class Node {
public:
    struct Entry;

    // A value that was not written at all.
    Node() = default;

    // Parses YAML.
    static Node Parse(const std::string& text, std::string file);
    static Node MakeNull(Location where);
    static Node MakeScalar(Location where, std::string text);
    static Node MakeList(Location where, std::vector<Node> items);
    static Node MakeMap(Location where, std::vector<Entry> entries);

    explicit operator bool() const { return data_ != nullptr; }
    // Absent, or written with no value.
    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    const Location& Where() const;
    // Whether a '$' stands anywhere in it.
    bool HasVariables() const;

    const std::string& Scalar(std::string_view expected = "a text") const;
    double Number() const;
    int Int() const;
    bool Bool() const;
    // A null counts as an empty list, and as an empty map.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    // A map's value, absent when it has no such key.
    Node operator[](std::string_view key) const;
    Node Require(std::string_view key) const;
    // Refuses a map that has any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    // Copies of a map with one entry set or taken out.
    Node With(const Node& key, const Node& value) const;
    Node Without(std::string_view key) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    // For a name that is not one of `known`: unknown field "x"; expected one of: a, b.
    [[noreturn]] void FailUnknown(std::string_view what, const std::vector<std::string_view>& known) const;

private:
    struct Data;

    explicit Node(Data data);

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    Node key;
    Node value;
};

}  // namespace engine
