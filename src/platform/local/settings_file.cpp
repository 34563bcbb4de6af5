/*
 * Reads the optional settings file and replaces the caller's settings only if the whole file was
 * understood. Content errors end here in the log, not with the caller.
 */
#include "platform/local/settings_file.h"

#include <fstream>
#include <sstream>

#include "engine/content/codec.h"

namespace platform {
namespace {

using namespace engine;

template <NamedEnum T>
void ReadChoice(const Node& node, T& choice) {
    // An absent key keeps the default. The name's position becomes the enum value, so NamesOf must
    // list names in the enumerators' order.
    if (node) choice = static_cast<T>(ReadEnum(node, NamesOf(choice)));
}

void ReadSettings(const Node& file, Settings& settings) {
    file.AllowKeys({"privacyPolicyAddress", "storePageAddress", "remote", "ads", "network"});
    if (const Node address = file["privacyPolicyAddress"]) settings.privacyPolicyAddress = address.Scalar();
    if (const Node address = file["storePageAddress"]) settings.storePageAddress = address.Scalar();
    const Node remote = file["remote"];
    for (const auto& [key, value] : remote.Entries()) settings.remoteValues[key.Scalar()] = value.Int();
    ReadChoice(file["ads"], settings.ads);
    ReadChoice(file["network"], settings.network);
}

}  // namespace

void ReadSettingsFile(const std::filesystem::path& file, Settings& settings) {
    if (std::error_code unknown; !std::filesystem::exists(file, unknown)) return;
    try {
        std::ifstream in(file);
        if (!in) throw ContentError(file.string() + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();

        // Read into a separate object, so that an error in a late key, such as "network", does not
        // leave earlier keys half applied.
        Settings read;
        ReadSettings(Node::Parse(text.str(), file.string()), read);
        settings = read;
    } catch (const ContentError& error) {
        LogError(error.what(), ". The default settings are used.");
    }
}

}  // namespace platform
