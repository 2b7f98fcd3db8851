/*
 * Turns three JSON files into database assets: a Quest for each usable entry, one SpinWheelSO with
 * the accepted prizes, and one RewardDataSO with icons, formulas and a day count. Each loader
 * reads its file, walks the array through AssetFields, which supplies defaults and names the entry
 * in reports, and hands the finished objects to the database. The wheel and the reward table are
 * added even when they are empty, while an empty quest list adds nothing.
 */
#include "content/data/LoadMeta.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "content/data/AssetFields.h"
#include "content/data/Loaders.h"
#include "game/meta/MissionTrigger.h"
#include "game/meta/Quest.h"
#include "game/meta/RewardDataSO.h"
#include "game/meta/SpinWheelSO.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/services/ExpressionEvaluator.h"

namespace content {
namespace {

constexpr int kMaxDays = 7;  // blocks the pop-up has room for

// Fills q and tells whether it may be used; on false the caller drops q, which may be partly
// checked. The tests stop at the first fatal one, so an entry logs a single reason for being left
// out.
bool ReadQuest(const AssetFields& f, Quest& q) {
    q.key = f.String("key", "");
    q.name = q.key;
    q.description = f.String("description", "");
    q.descriptionTr = f.String("descriptionTr", "");
    q.reward = f.Float("reward", 0);
    q.goal = f.Float("goal", 1);
    if (const hf::Json* tags = f.Array("tags"))
        for (const hf::Json& t : *tags)
            if (t.is_string()) q.tags.push_back(t.get<std::string>());
    if (!MissionTrigger::Find(q.key)) {
        f.Report("\"key\" \"" + q.key + "\" is reported by nothing; the quest is left out (it could never end).");
        return false;
    }
    if (q.description.empty()) {
        f.Report("a quest needs a \"description\"; left out.");
        return false;
    }
    // Written as !(goal > 0) rather than goal <= 0 so that NaN fails too, since every ordered
    // comparison with NaN is false; isfinite then stops infinity. The reward test below works the
    // same way but keeps the quest.
    if (!(q.goal > 0) || !std::isfinite(q.goal)) {
        f.Report("\"goal\" must be above 0; left out.");
        return false;
    }
    if (!(q.reward >= 0) || !std::isfinite(q.reward)) {
        f.Report("a negative \"reward\" counts as 0.");
        q.reward = 0;
    }
    if (q.descriptionTr.empty()) f.Report("no \"descriptionTr\"; Turkish players read the English text.");
    return true;
}

bool ParseSpinType(const std::string& text, SpinSegmentType& out) {
    if (text == "Money") out = SpinSegmentType::Money;
    else if (text == "Resource") out = SpinSegmentType::Resource;
    else if (text == "Item") out = SpinSegmentType::Item;
    else return false;
    return true;
}

}  // namespace

void LoadQuests(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, "quests.json");
    const hf::Json* list = json ? TopLevelArray(*json, "quests.json", "quests") : nullptr;
    int added = 0;
    if (list)
        for (size_t i = 0; i < list->size(); ++i) {
            AssetFields f((*list)[i], "quests.json: quests[" + std::to_string(i) + "]");
            auto q = std::make_unique<Quest>();
            if (!ReadQuest(f, *q)) continue;
            db.Add(std::move(q));
            ++added;
        }
    if (added == 0) hf::Log::Info("quests.json gives no quest; the quest chain is empty.");
}

void LoadDailySpin(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, "daily_spin.json");
    const hf::Json* list = json ? TopLevelArray(*json, "daily_spin.json", "segments") : nullptr;
    auto wheel = std::make_unique<SpinWheelSO>();
    wheel->name = "DailySpin";
    if (list)
        for (size_t i = 0; i < list->size(); ++i) {
            AssetFields f((*list)[i], "daily_spin.json: segments[" + std::to_string(i) + "]");
            SpinWheelSO::Prize p;
            p.value = f.Int("value", 0);
            p.sprite = f.String("sprite", "");
            // A missing type counts as Money; an unknown word, even "money" in lower case, drops
            // the segment.
            const std::string type = f.String("type", "Money");
            if (!ParseSpinType(type, p.type)) {
                f.Report("\"type\" \"" + type + "\" is not Money, Resource or Item; left out.");
                continue;
            }
            if (p.value < 0) {
                f.Report("a negative \"value\" counts as 0.");
                p.value = 0;
            }
            wheel->prizes.push_back(std::move(p));
        }
    // Counts accepted prizes, not entries in the file: three segments of which two have an unknown
    // type leave one prize, and that one is cleared too. Users of the wheel thus see either no
    // prizes or at least two.
    if (wheel->prizes.size() < 2) {
        hf::Log::Info("daily_spin.json gives fewer than two segments; the wheel has no prizes.");
        wheel->prizes.clear();
    }
    db.Add(std::move(wheel));
}

void LoadDailyRewards(hf::AssetDatabase& db, const std::filesystem::path& dataDir) {
    auto json = ReadDataFile(dataDir, "daily_rewards.json");
    auto table = std::make_unique<RewardDataSO>();
    table->name = "DailyRewards";
    int days = kMaxDays;
    if (json && json->is_object()) {
        AssetFields top(*json, "daily_rewards.json");
        days = top.Int("days", kMaxDays);
        // Out of range means the full 7 days, not the nearest limit: 0 and 9 both become 7.
        if (days < 1 || days > kMaxDays) {
            top.Report("\"days\" must be 1 to " + std::to_string(kMaxDays) + "; using " + std::to_string(kMaxDays) + ".");
            days = kMaxDays;
        }
        // Icons have to be read before the rewards, because each iconKey below is looked up in
        // this table. Values that are not strings are passed over without a report.
        if (auto it = json->find("icons"); it != json->end() && it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_string()) table->icons[k] = v.get<std::string>();
        if (!table->icons.contains("default")) top.Report("\"icons\" has no \"default\"; blocks without an icon show none.");
        hf::ExpressionEvaluator check;
        if (const hf::Json* list = TopLevelArray(*json, "daily_rewards.json", "rewards"))
            for (size_t i = 0; i < list->size(); ++i) {
                AssetFields f((*list)[i], "daily_rewards.json: rewards[" + std::to_string(i) + "]");
                RewardData r;
                r.key = f.String("key", "");
                r.iconKey = f.String("iconKey", "");
                r.formula = f.String("formula", "");
                std::string error;
                // A trial run with x = 1 shows at load time whether the formula evaluates; the
                // number itself is not kept. A dropped entry leaves no gap: if the second of three
                // fails, the third is stored at index 1 and takes over that place's days.
                if (!check.Evaluate(r.formula, {{"x", 1.0}}, &error)) {
                    f.Report("\"formula\": " + error + "; left out.");
                    continue;
                }
                if (!r.iconKey.empty() && !table->icons.contains(r.iconKey))
                    f.Report("\"iconKey\" \"" + r.iconKey + "\" is not in \"icons\"; the default icon shows.");
                table->rewards.push_back(std::move(r));
            }
    } else if (json) {
        hf::Log::Info("daily_rewards.json: the file must hold an object; no daily rewards.");
    }
    if (table->rewards.empty()) hf::Log::Info("daily_rewards.json gives no reward; the day blocks pay nothing.");
    // Set outside the branches, so a file that did not load still yields a table, with 7 days and
    // no rewards.
    table->days = days;
    db.Add(std::move(table));
}

}  // namespace content
