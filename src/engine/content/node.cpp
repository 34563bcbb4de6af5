/*
 * Turns YAML text into the immutable Node tree and gives the checked accessors that content is
 * read with. Parse runs the YAML library, then a Converter walks the result, stamping each value
 * with its file and line while it counts values and depth. The Make functions build a node's
 * shared, constant data and work out its variable flag there, from the text or the children's
 * flags. The accessors report misuse through Fail, so an error carries the node's place.
 */
#include "engine/content/node.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/text.h"

namespace engine {
namespace {

// YAML's aliases can make a small file endless or enormous.
constexpr int kDeepestNesting = 100;
constexpr int kMostValues = 500'000;

class Converter {
public:
    explicit Converter(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}

    Location At(const YAML::Mark& mark) const { return {file_, std::max(mark.line, 0) + 1}; }

    Node Convert(const YAML::Node& yaml, int depth) {
        const Location where = At(yaml.Mark());
        // An aliased value is converted again at every use, so it counts again too; that is how a
        // small file can reach the limit. Depth starts at 0, so 100 still passes and 101 fails.
        if (depth > kDeepestNesting || ++values_ > kMostValues) {
            throw ContentError(where, "the file is nested too deeply or too large");
        }
        if (yaml.IsScalar()) return Node::MakeScalar(where, yaml.Scalar());
        if (yaml.IsMap()) return ConvertMap(yaml, where, depth);
        if (!yaml.IsSequence()) return Node::MakeNull(where);

        std::vector<Node> items;
        for (const YAML::Node& item : yaml) items.push_back(Convert(item, depth + 1));
        return Node::MakeList(where, std::move(items));
    }

private:
    Node ConvertMap(const YAML::Node& yaml, const Location& where, int depth) {
        std::vector<Node::Entry> entries;
        for (const auto& pair : yaml) {
            const Node key = Convert(pair.first, depth + 1);
            // A key that is a list, a map or null fails here, so later lookups by key.Scalar() on
            // a parsed map cannot.
            const std::string& name = key.Scalar("a name");
            if (std::ranges::any_of(entries, [&](const auto& other) { return other.key.Scalar() == name; })) {
                key.Fail(Text('"', name, "\" is given twice"));
            }
            // The parser places a missing value at whatever follows it, often on a later line.
            const bool missing = pair.second.IsNull();
            entries.push_back({key, missing ? Node::MakeNull(key.Where()) : Convert(pair.second, depth + 1)});
        }
        return Node::MakeMap(where, std::move(entries));
    }

    std::shared_ptr<const std::string> file_;
    int values_ = 0;
};

}  // namespace

// Without a file the text is the bare problem and HasLocation stays false, which lets Reader's
// checks add a place later.
ContentError::ContentError(const Location& where, const std::string& problem)
    : runtime_error(where.file ? Text(*where.file, ':', where.line, ": ", problem) : problem),
      hasLocation_(where.file != nullptr) {}

// The Make functions fill this by position, so the order of the fields matters to them.
struct Node::Data {
    enum { kNull, kScalar, kList, kMap } kind;
    Location where;
    // Fixed at construction; the data never changes afterwards, so it cannot go stale.
    bool hasVariables = false;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Node Node::Parse(const std::string& text, std::string file) {
    Converter converter(std::move(file));
    try {
        return converter.Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        // A ContentError thrown by the conversion is no YAML exception, so it passes by and keeps
        // its own place.
        throw ContentError(converter.At(error.mark), "not valid YAML: " + error.msg);
    }
}

Node Node::MakeNull(Location where) {
    return Node(Data{Data::kNull, std::move(where)});
}

Node Node::MakeScalar(Location where, std::string text) {
    const bool variables = text.find('$') != text.npos;
    return Node(Data{Data::kScalar, std::move(where), variables, std::move(text)});
}

Node Node::MakeList(Location where, std::vector<Node> items) {
    const bool variables = std::ranges::any_of(items, &Node::HasVariables);
    return Node(Data{Data::kList, std::move(where), variables, {}, std::move(items)});
}

Node Node::MakeMap(Location where, std::vector<Entry> entries) {
    // Only values are looked at: Variables::Substitute copies keys unchanged, so a '$' in a key
    // asks for no work.
    const bool variables = std::ranges::any_of(entries, &Node::HasVariables, &Entry::value);
    return Node(Data{Data::kMap, std::move(where), variables, {}, {}, std::move(entries)});
}

bool Node::IsNull() const {
    return !data_ || data_->kind == Data::kNull;
}

bool Node::IsScalar() const {
    return data_ && data_->kind == Data::kScalar;
}

bool Node::IsList() const {
    return data_ && data_->kind == Data::kList;
}

bool Node::IsMap() const {
    return data_ && data_->kind == Data::kMap;
}

const Location& Node::Where() const {
    static const Location nowhere;
    return data_ ? data_->where : nowhere;
}

bool Node::HasVariables() const {
    return data_ && data_->hasVariables;
}

const std::string& Node::Scalar(std::string_view expected) const {
    if (!IsScalar()) FailExpecting(expected);
    return data_->text;
}

double Node::Number() const {
    constexpr double kLargest = 1e30;  // fits a float, with room to calculate
    const std::optional<double> number = ParseNumber(Scalar("a number"));
    if (!number || std::abs(*number) > kLargest) FailExpecting("a number");
    return *number;
}

int Node::Int() const {
    const std::optional<int> number = ParseInt(Scalar("a whole number"));
    if (!number) FailExpecting("a whole number");
    return *number;
}

bool Node::Bool() const {
    const std::string& text = Scalar("true or false");
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> none;
    if (!IsNull() && !IsList()) FailExpecting("a list");
    // The reference points into the shared data, so it lasts only as long as some node that shares
    // it.
    return data_ ? data_->items : none;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> none;
    if (!IsNull() && !IsMap()) FailExpecting("a map");
    return data_ ? data_->entries : none;
}

Node Node::operator[](std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key.Scalar() == key) return entry.value;
    }
    return {};
}

Node Node::Require(std::string_view key) const {
    Node value = (*this)[key];
    // Tests for absence, not for null: a key written with nothing after it gives a node with a
    // place, which passes.
    if (!value) Fail(Text("expected a value for \"", key, '"'));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        // The blame falls on the stray key, not on the map, so the error shows the key's own line.
        if (std::ranges::find(keys, entry.key.Scalar()) == keys.end()) entry.key.FailUnknown("key", keys);
    }
}

Node Node::With(const Node& key, const Node& value) const {
    // Dropping the old entry first keeps the key unique; the new one goes last, so setting a in
    // {a: 1, b: 2} gives the order b, a.
    std::vector<Entry> entries = Without(key.Scalar()).Entries();
    entries.push_back({key, value});
    // An absent node has no place of its own, so the key's is used.
    return MakeMap(data_ ? Where() : key.Where(), std::move(entries));
}

Node Node::Without(std::string_view key) const {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [key](const Entry& entry) { return entry.key.Scalar() == key; });
    return MakeMap(Where(), std::move(entries));
}

void Node::Fail(const std::string& problem) const {
    throw ContentError(Where(), problem);
}

void Node::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? Text('"', data_->text, '"')
                              : IsList() ? Text("a list of ", data_->items.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(Text("expected ", expected, ", found ", found));
}

void Node::FailUnknown(std::string_view what, const std::vector<std::string_view>& known) const {
    const std::string names = Join(known);
    Fail(Text("unknown ", what, " \"", Scalar(), "\"; ",
              names.empty() ? "expected none" : "expected one of: " + names));
}

}  // namespace engine
