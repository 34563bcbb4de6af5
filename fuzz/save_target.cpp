// Fuzz target of the save reader. An input is a save file: it must be read, or set aside as damaged, or left
// alone with one logged line; either way the game goes on and a later write must not throw. Any exception
// that escapes, and every sanitizer report, is a fault.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/scene/world.h"
#include "platform/save/file_storage.h"
#include "platform/save/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World world(1);
    static platform::TemporaryFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove(entry);
    std::ofstream(folder.Path() / "Save.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    platform::FileStorage storage(folder.Path());
    platform::KeyValueStore& save = storage.SaveFile();
    save.Load(platform::SaveKey<int>{"Level", 1});
    save.Load(platform::SaveKey<int>{"Coin"});
    save.Load(platform::SaveKey<bool>{"Dog"});
    save.Load(platform::SaveKey<std::string>{"SelectedCharacter"});
    save.Save(platform::SaveKey<int>{"Level", 1}, 2);
    return 0;
}
