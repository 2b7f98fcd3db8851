/*
 * Picks the texts for a video ad's cover from the placement name and the language. AdWords fills
 * the fixed texts for Turkish and otherwise leaves the defaults of AdOverlayWords. For a placement
 * starting with "RV_" it then sets a general caption and walks kOffers through Matches, letting
 * the first matching row replace that caption.
 */
#include "content/AdWords.h"

#include <array>

namespace content {
namespace {

struct Offer {
    std::string_view placement;  // a prefix when it ends in '_'
    const char* en;
    const char* tr;
};

// Some literals are split in two because a hex escape takes in as many hex digits as follow:
// "\x9F" straight before "aat" would also swallow both letters a. Keep the split when editing such
// texts.
constexpr std::array kOffers{
    Offer{"RV_Revive", "Revive your base", "\xC3\x9Css\xC3\xBCn\xC3\xBC canland\xC4\xB1r"},
    Offer{"RV_RefillHealth", "Refill your base's health", "\xC3\x9Css\xC3\xBCn\xC3\xBCn can\xC4\xB1n\xC4\xB1 doldur"},
    Offer{"RV_Construction", "Extra resource for building", "\xC4\xB0n\xC5\x9F" "aat i\xC3\xA7in ek kaynak"},
    Offer{"RV_IncomeMultiplier", "Multiply your income", "Gelirini katla"},
    Offer{"RV_Speed", "Speed boost", "H\xC4\xB1z art\xC4\xB1\xC5\x9F\xC4\xB1"},
    Offer{"RV_RandomEgg", "A free egg", "Bedava bir yumurta"},
    Offer{"RV_SpawnForFree", "A free egg", "Bedava bir yumurta"},
    Offer{"RV_OneMoreEgg", "One more egg", "Bir yumurta daha"},
    Offer{"RV_SlotEggOffer", "A free egg slot", "Bedava yumurta yuvas\xC4\xB1"},
    Offer{"RV_EggSlot", "A free egg slot", "Bedava yumurta yuvas\xC4\xB1"},
    Offer{"RV_ProgressionStepMultiplier", "Multiply your reward", "\xC3\x96" "d\xC3\xBCl\xC3\xBCn\xC3\xBC katla"},
    Offer{"RV_WheelOfFortune", "Multiply your reward", "\xC3\x96" "d\xC3\xBCl\xC3\xBCn\xC3\xBC katla"},
    Offer{"RV_Coin", "Extra coins", "Ek alt\xC4\xB1n"},
    Offer{"RV_MultiplyOfflineEarnings", "Multiply your offline earnings",
          "\xC3\x87" "evrimd\xC4\xB1\xC5\x9F\xC4\xB1 kazanc\xC4\xB1n\xC4\xB1 katla"},
    Offer{"RV_ClaimProgressedItem", "Claim your new item", "Yeni e\xC5\x9Fyan\xC4\xB1 al"},
    Offer{"RV_ItemExtraPercentage", "Extra item progress", "E\xC5\x9Fyaya ek ilerleme"},
    Offer{"RV_Item_", "Unlock this item", "Bu e\xC5\x9Fyan\xC4\xB1n kilidini a\xC3\xA7"},
    Offer{"RV_DailySpin3x", "Extra spins", "Ek \xC3\xA7" "evirme"},
};

// "RV_Item_" matches "RV_Item_3" by prefix, while "RV_Coin" matches that exact name and not
// "RV_Coins".
bool Matches(std::string_view pattern, std::string_view placement) {
    return pattern.ends_with('_') ? placement.starts_with(pattern) : placement == pattern;
}

}  // namespace

hf::AdOverlayWords AdWords(std::string_view placement, std::string_view language) {
    const bool tr = language == "tr";
    hf::AdOverlayWords words;
    if (tr) {
        words.rewardedTitle = "\xC3\x96" "d\xC3\xBCll\xC3\xBC video";
        words.interstitialTitle = "Reklam";
        words.watchHint = "\xC3\x96" "d\xC3\xBCl\xC3\xBCn\xC3\xBC kazanmak i\xC3\xA7in sonuna kadar izle";
        words.skip = "Ge\xC3\xA7  \xE2\x80\xBA";
        words.endsIn = "Kalan ";
    }
    if (placement.starts_with("RV_")) {
        // Set before the search, so a rewarded placement with no row in kOffers still gets a
        // readable caption instead of its internal name.
        words.caption = tr ? "\xC3\x96" "d\xC3\xBCl\xC3\xBCn" : "Your reward";
        for (const Offer& o : kOffers)
            if (Matches(o.placement, placement)) {
                words.caption = tr ? o.tr : o.en;
                break;
            }
    }
    return words;
}

}  // namespace content
