/*
 * Builds OfferSO assets in two passes that share one set of keys: first the entries of the data
 * file, then each built-in offer whose key is not yet taken. The file therefore overrides single
 * offers without having to repeat the rest. Both passes create offers through ReadOffer, with one
 * clock reading for all of them.
 */
#include "content/data/LoadOffers.h"

#include <memory>
#include <set>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/meta/OfferSO.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace content {
namespace {

constexpr const char* kFile = "offers.json";

std::unique_ptr<OfferSO> ReadOffer(const AssetFields& f, hf::WallTime now) {
    auto offer = std::make_unique<OfferSO>();
    offer->key = f.String("key", "");
    offer->name = offer->key;
    offer->cooldownRemoteKey = f.String("cooldownRemoteKey", "");
    offer->value = f.String("value", "");
    offer->useTime = f.Float("useTime", 0);
    offer->offerTime = f.Float("offerTime", 0);
    offer->cooldown = f.Float("cooldown", 0);
    // The three times are corrected in place through their pointers; with useTime -5 and cooldown
    // 60, useTime becomes 0 and cooldown stays 60.
    for (float* t : {&offer->useTime, &offer->offerTime, &offer->cooldown})
        if (*t < 0) {
            f.Report("a negative time counts as 0.");
            *t = 0;
        }
    offer->availableAt = now;
    offer->lastOfferedAt = now;
    return offer;
}

// The caller owns keys and passes it in, so that the built-in pass can see what was accepted here.
void AddOffers(hf::AssetDatabase& db, const hf::Json& list, const std::string& source,
               std::set<std::string>& keys, hf::WallTime now) {
    for (size_t i = 0; i < list.size(); ++i) {
        AssetFields f(list[i], source + ": offers[" + std::to_string(i) + "]");
        auto offer = ReadOffer(f, now);
        if (offer->key.empty()) {
            f.Report("an offer needs a \"key\"; skipped.");
            continue;
        }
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
    // Without a running engine there is no clock to ask, and the offers get a default WallTime.
    hf::WallTime now = engine ? engine->clock().LocalNow() : hf::WallTime{};
    std::set<std::string> keys;
    bool fromFile = false;
    if (auto json = ReadDataFile(dataDir, kFile))
        if (const hf::Json* list = TopLevelArray(*json, kFile, "offers")) {
            AddOffers(db, *list, kFile, keys, now);
            fromFile = true;
        }

    // Other systems ask for the shipped offers by key: one the file lacks comes from the shipped set.
    const hf::Json* builtIn = BuiltInArray(kFile, "offers");
    if (!builtIn) return;
    for (size_t i = 0; i < builtIn->size(); ++i) {
        AssetFields f((*builtIn)[i], BuiltInName(kFile) + ": offers[" + std::to_string(i) + "]");
        std::string key = f.String("key", "");
        if (key.empty() || keys.count(key)) continue;
        // Logged just when the file supplied an array; otherwise every built-in offer would add a
        // line about a file that gave no list at all.
        if (fromFile) hf::Log::Info("offers.json has no offer \"" + key + "\"; using the built-in one.");
        keys.insert(key);
        db.Add(ReadOffer(f, now));
    }
}

}  // namespace content
