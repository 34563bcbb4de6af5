/*
 * Finds content files by kind and name, and reads and parses each one only when it is first asked
 * for. The constructor records just the paths; Read fills in the parsed node and returns a
 * reference to the stored one. Constants are gathered from all files of their kind on first use
 * and kept until AddText changes the library.
 */
#include "engine/content/library.h"

#include <fstream>
#include <sstream>

#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw ContentError(Text(path.string(), ": cannot be read"));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// The views point into the map's own keys, so they last only as long as the entries do.
template <class Map>
std::vector<std::string_view> KeysOf(const Map& map) {
    std::vector<std::string_view> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

Library::Library(const fs::path& folder) : folder_(folder) {
    if (!fs::is_directory(folder))
        throw ContentError(Text(folder.string(), ": there is no such content folder"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const fs::path path = entry.path().lexically_relative(folder);
        File& file = Slot(path);
        // A new slot has an empty path, so a filled one means a second file of that kind and name.
        // Folders below the top one do not count: a/x/door.yaml and a/y/door.yaml clash.
        if (!file.path.empty()) {
            throw ContentError(Text(path.string(), ": the name is taken by ", file.path.string()));
        }
        file.path = path;
    }
}

void Library::AddText(const fs::path& path, std::string text) {
    // Replacing the whole entry also drops its parsed node, so the next Read parses the new text.
    // The constants go too, as the text may define some.
    Slot(path) = {path, std::move(text)};
    constants_.reset();
}

const Node& Library::Read(std::string_view kind, const Node& name) {
    Files& files = kinds_[std::string(kind)];
    const auto found = files.find(name.Scalar(Text("the name of a file in ", kind, '/')));
    if (found == files.end()) name.FailUnknown(Text("file in ", kind, '/'), KeysOf(files));

    File& file = found->second;
    if (!file.parsed) {
        file.parsed =
            Node::Parse(file.text ? *file.text : ReadWhole(folder_ / file.path), file.path.string());
    }
    return file.parsed;
}

std::vector<std::string_view> Library::Names(std::string_view kind) const {
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? std::vector<std::string_view>() : KeysOf(found->second);
}

const Variables& Library::Constants() {
    if (constants_) return *constants_;
    Variables constants;
    for (const std::string_view name : Names("constants")) {
        for (const auto& [key, value] :
             Read("constants", Node::MakeScalar({}, std::string(name))).Entries()) {
            if (constants.Find(key.Scalar())) key.Fail(Text('"', key.Scalar(), "\" is a constant already"));
            // A value is filled in with the constants defined so far, so it can use earlier ones
            // but not later ones.
            constants.Define(key.Scalar(), constants.Substitute(value));
        }
    }
    // Stored only when complete: after an error the next call starts afresh.
    return constants_.emplace(std::move(constants));
}

Library::File& Library::Slot(const fs::path& path) {
    const std::string top = path.begin()->string();
    // Files under levels and scenes share one kind, so a name may appear in only one of the two
    // folders.
    return kinds_[top == "levels" ? "scenes" : top][path.stem().string()];
}

}  // namespace engine
