#include "content/data/Loaders.h"

namespace content {

// Add a loader here with one line: {"file.json", &LoadFunction}, declared in its own header.
const std::vector<DataLoader>& DataLoaders() {
    static const std::vector<DataLoader> loaders{};
    return loaders;
}

}  // namespace content
