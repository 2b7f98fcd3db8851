/*
 * Gives the table that pairs each data file's name with the function that loads it, in load order.
 * The functions share one signature, so a caller can run them in a loop with the same database and
 * folder.
 */
#include "content/data/Loaders.h"

#include "content/data/LoadCreatures.h"
#include "content/data/LoadEggs.h"
#include "content/data/LoadLevels.h"
#include "content/data/LoadMeta.h"
#include "content/data/LoadMissions.h"
#include "content/data/LoadOffers.h"
#include "content/data/LoadSettings.h"
#include "content/data/LoadStore.h"
#include "content/data/LoadTutorial.h"
#include "content/data/LoadUpgrades.h"
#include "content/data/LoadVillages.h"

namespace content {

// Add a loader here with one line: {"file.json", &LoadFunction}, declared in its own header.
const std::vector<DataLoader>& DataLoaders() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuild.
    static const std::vector<DataLoader> loaders{
        {"upgrades.json", &LoadUpgrades},
        {"offers.json", &LoadOffers},
        {"missions.json", &LoadMissions},
        {"settings.json", &LoadSettings},
        {"creatures.json", &LoadCreatures},
        {"eggs.json", &LoadEggs},
        {"levels.json", &LoadLevels},
        {"quests.json", &LoadQuests},
        {"daily_spin.json", &LoadDailySpin},
        {"daily_rewards.json", &LoadDailyRewards},
        {"villages.json", &LoadVillages},
        {"store.json", &LoadStore},
        {"tutorial.json", &LoadTutorial},
    };
    return loaders;
}

}  // namespace content
