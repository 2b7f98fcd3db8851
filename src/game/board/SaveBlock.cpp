/*
 * Stores a block's state as one word and, when the word is False, activates the block again
 * through a short delayed call. OnLoad's result tells whether the record was accepted, not whether
 * the block was activated.
 */
#include "game/board/SaveBlock.h"

#include <algorithm>
#include <cctype>

#include "game/board/SocketBlock.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace {

std::string TrimmedLower(const std::string& text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    auto end = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // For blank text `begin` is at the end and `end` at the start; the check then yields an empty
    // string instead of a reversed range.
    std::string out(begin, begin < end ? end : begin);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string SaveBlock::OnSave() {
    SocketBlock* b = block.get();
    // A missing block is saved as True, the value that needs no action on loading.
    return b && !b->gameObject().activeSelf() ? "False" : "True";
}

bool SaveBlock::OnLoad(const std::string& data) {
    std::string value = TrimmedLower(data);
    if (value != "true" && value != "false") {
        hf::Log::Info("SaveBlock " + hf::SaveService::IdOf(*this) + ": damaged record '" + data +
                      "' (not True or False); the block keeps the scene's defaults.");
        return false;
    }
    if (value == "true") return true;
    restore_.Kill();
    hf::Ref<SocketBlock> target = block;
    restore_ = engine().tweens().DelayedCall(kRestoreDelay, [target] {
        // The reference is resolved only when the delay ends, so a block that is gone by then is
        // skipped.
        if (SocketBlock* b = target.get()) b->Activate();
    });
    restore_.SetLink(gameObject().handle());
    return true;
}

void SaveBlock::OnDestroy() { restore_.Kill(); }
