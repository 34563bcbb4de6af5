// Fuzz target of the content loader. An input is a content file's path on its first line, such as
// "templates/bone.yaml", and that file's text after it; the file takes the place of the real one in the
// game's own content, and is then loaded as its kind is. Without a path the whole input is a scene. Content
// may be refused with a ContentError that names the place of the mistake; anything else that escapes, a
// refusal that cannot say where, and every sanitizer report, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/sprite.h"

namespace {

using namespace engine;

constexpr std::string_view kKinds[] = {"scenes", "levels",  "templates", "machines",  "constants",
                                       "data",   "sprites", "sounds",    "animation", "timelines"};
constexpr std::string_view kScene = "scenes/fuzz.yaml";

// A path such as "templates/park/bench.yaml" of one of the kinds above, or nothing.
bool IsContentPath(std::string_view path) {
    if (!path.ends_with(".yaml") || path.find("..") != path.npos) return false;
    for (const char c : path) {
        if (!(c == '/' || c == '-' || c == '.' || c == '_' || (c >= 'a' && c <= 'z') ||
              (c >= '0' && c <= '9')))
            return false;
    }
    const size_t slash = path.find('/');
    if (slash == path.npos || path.size() - slash <= std::string_view("/.yaml").size()) return false;
    for (const std::string_view kind : kKinds) {
        if (path.substr(0, slash) == kind) return true;
    }
    return false;
}

void LoadAs(app::Game& game, std::string_view kind, const std::string& name, std::string_view text) {
    Content& content = Use<Content>();
    if (kind == "scenes" || kind == "levels") {
        content.LoadScene(name);
    } else if (kind == "templates") {
        content.Load<Template>(name);
    } else if (kind == "machines") {
        game.Files().AddText(kScene, Text("- {name: Machine, StateMachine: {use: ", name, "}}"));
        content.LoadScene("fuzz");
    } else if (kind == "constants") {
        game.Files().Constants();
    } else if (kind == "data") {
        content.Load<Asset>(name);
    } else if (kind == "sprites") {
        content.Load<Sprite>(name);
    } else if (kind == "sounds") {
        content.Load<AudioClip>(name);
    } else if (kind == "timelines") {
        content.Load<Timeline>(name);
    } else if (text.find("parameters:") != text.npos) {
        content.Load<AnimatorController>(name);
    } else {
        content.Load<AnimationClip>(name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    std::string_view path = input.substr(0, lineEnd);
    std::string_view text = lineEnd == input.npos ? "" : input.substr(lineEnd + 1);
    if (!IsContentPath(path)) {
        path = kScene;
        text = input;
    }

    app::Game game({});
    game.Files().AddText(path, std::string(text));
    const std::string_view kind = path.substr(0, path.find('/'));
    // As the library names a file.
    const std::string name = std::filesystem::path(path).stem().string();
    try {
        LoadAs(game, kind, name, text);
    } catch (const ContentError& error) {
        if (!error.HasLocation()) {
            std::fprintf(stderr, "A refusal that names no place: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
