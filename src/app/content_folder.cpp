/*
 * Gives a folder path that is fixed at compile time.
 */
#include "app/content_folder.h"

namespace app {

std::filesystem::path DefaultContentFolder() {
    return ZOOMIES_CONTENT_DIR;
}

}  // namespace app
