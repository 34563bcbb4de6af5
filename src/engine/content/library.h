// The content files: found by kind and name, and parsed once, when first needed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/content/variables.h"

namespace engine {

// A file's kind is its top folder ("templates") and its name is its own without ".yaml"; folders in between
// are only for order. Levels are of the kind "scenes".
class Library {
public:
    explicit Library(const std::filesystem::path& folder);

    // Adds a file that is not on disk, such as "scenes/empty.yaml", in place of any of that kind and name.
    void AddText(const std::filesystem::path& path, std::string text);

    // `name` is the value that asks for the file, and takes the blame if there is none.
    const Node& Read(std::string_view kind, const Node& name);
    std::vector<std::string_view> Names(std::string_view kind) const;

    // Everything defined under constants/.
    const Variables& Constants();

private:
    struct File {
        std::filesystem::path path;  // within the folder
        std::optional<std::string> text;
        Node parsed;
    };
    using Files = std::map<std::string, File, std::less<>>;

    File& Slot(const std::filesystem::path& path);

    std::filesystem::path folder_;
    std::map<std::string, Files, std::less<>> kinds_;
    std::optional<Variables> constants_;
};

}  // namespace engine
