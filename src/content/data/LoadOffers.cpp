/*
 * Registers the offers from the data file, then fills the gaps from a built-in set, key by key. A
 * set of keys runs through both steps: AddOffers records what the file supplied, and LoadOffers
 * adds only the built-in offers whose key is not in it. The file must therefore be read first, or
 * its entries would lose to the built-in ones. All offers of one load get the same time stamp.
 */
#include "content/data/LoadOffers.h"

#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/meta/OfferSO.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

// The offers other systems ask for by key; cooldown keys are those of assets/remote_config.json.
constexpr const char* kBuiltIn = R"({"offers": [
  {"key": "RV_Revive", "cooldownRemoteKey": "RV_Revive_Cooldown", "value": "", "useTime": 0, "offerTime": 8, "cooldown": 60},
  {"key": "RV_RefillHealth", "cooldownRemoteKey": "RV_RefillHealth_Cooldown", "value": "", "useTime": 0, "offerTime": 5, "cooldown": 45},
  {"key": "RV_Coin", "cooldownRemoteKey": "RV_Coin_Cooldown", "value": "", "useTime": 30, "offerTime": 8, "cooldown": 60},
  {"key": "RV_Construction", "cooldownRemoteKey": "RV_Construction_Cooldown", "value": "", "useTime": 0, "offerTime": 0, "cooldown": 30},
  {"key": "RV_EggSlot", "cooldownRemoteKey": "RV_EggSlot_Cooldown", "value": "", "useTime": 0, "offerTime": 6, "cooldown": 45},
  {"key": "RV_RandomEgg", "cooldownRemoteKey": "RV_RandomEgg_Cooldown", "value": "", "useTime": 0, "offerTime": 8, "cooldown": 40},
  {"key": "RV_Speed", "cooldownRemoteKey": "RV_Speed_Cooldown", "value": "3", "useTime": 20, "offerTime": 8, "cooldown": 30},
  {"key": "RV_OneMoreEgg", "cooldownRemoteKey": "RV_OneMoreEgg_Cooldown", "value": "", "useTime": 0, "offerTime": 0, "cooldown": 90}
]})";

// Does not refuse anything: missing fields become empty or 0, negative times become 0, and the
// empty key is left to the caller.
std::unique_ptr<OfferSO> ReadOffer(const AssetFields& f, hf::WallTime now) {
    auto offer = std::make_unique<OfferSO>();
    offer->key = f.String("key", "");
    offer->name = offer->key;
    offer->cooldownRemoteKey = f.String("cooldownRemoteKey", "");
    offer->value = f.String("value", "");
    offer->useTime = f.Float("useTime", 0);
    offer->offerTime = f.Float("offerTime", 0);
    offer->cooldown = f.Float("cooldown", 0);
    // The three times are checked one by one, so an entry with two negative times is reported
    // twice.
    for (float* t : {&offer->useTime, &offer->offerTime, &offer->cooldown})
        if (*t < 0) {
            f.Report("a negative time counts as 0.");
            *t = 0;
        }
    // Both stamps start at the load time, so no offer begins with a wait left over from its
    // cooldown.
    offer->availableAt = now;
    offer->lastOfferedAt = now;
    return offer;
}

// `keys` is both input and output: keys already in it are refused, and accepted ones are added for
// LoadOffers to look at afterwards.
void AddOffers(hf::AssetDatabase& db, const hf::Json& list, const std::string& source,
               std::set<std::string>& keys, hf::WallTime now) {
    for (size_t i = 0; i < list.size(); ++i) {
        AssetFields f(list[i], source + ": offers[" + std::to_string(i) + "]");
        auto offer = ReadOffer(f, now);
        if (offer->key.empty()) {
            f.Report("an offer needs a \"key\"; skipped.");
            continue;
        }
        // The first entry with a key wins, and the later one is dropped whole; their fields are
        // not merged.
        if (!keys.insert(offer->key).second) {
            f.Report("a second offer \"" + offer->key + "\"; skipped (the first one counts).");
            continue;
        }
        db.Add(std::move(offer));
    }
}

}  // namespace

void LoadOffers(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    hf::Engine* engine = hf::Engine::TryCurrent();
    // Without a running engine there is no clock to ask, so the stamps take the default WallTime.
    hf::WallTime now = engine ? engine->clock().LocalNow() : hf::WallTime{};
    std::set<std::string> keys;
    bool fromFile = false;
    if (auto json = ReadDataFile(dataDir, "offers.json"))
        if (const hf::Json* list = TopLevelArray(*json, "offers.json", "offers")) {
            AddOffers(db, *list, "offers.json", keys, now);
            // Set once the list exists, even if it is empty or all its entries were skipped; it
            // only decides whether gaps are logged below.
            fromFile = true;
        }

    auto builtIn = hf::ParseJson(kBuiltIn, "built-in offers", nullptr);
    // A file that holds only RV_Speed keeps its own version of that offer and gets the other seven
    // from here. Offers in the file under keys unknown to this set stay as well.
    for (const hf::Json& entry : (*builtIn)["offers"]) {
        std::string key = entry["key"].get<std::string>();
        if (keys.count(key)) continue;
        if (fromFile) hf::Log::Info("offers.json has no offer \"" + key + "\"; using the built-in one.");
        keys.insert(key);
        // Goes through ReadOffer like a file entry, so both kinds get the same defaults and
        // stamps.
        db.Add(ReadOffer(AssetFields(entry, "built-in offers"), now));
    }
}

}  // namespace content
