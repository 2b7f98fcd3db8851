/*
 * Feeds the player's score to the platform leaderboard each time the screen is enabled, then waits
 * for its animationFinished signal to close both the board and this object after a delay.
 */
#include "game/meta/LeaderboardController.h"
#include "game/framework/Platform.h"

#include <algorithm>

#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Leaderboard.h"
#include "platform/tween/Tween.h"

void LeaderboardController::OnEnable() {
    hf::Leaderboard* board = Platform::Leaderboard();
    if (!board) return;
    if (!connected_) {
        // Connected once and kept across openings; connecting on each enable would run OnFinished
        // several times per animation.
        finishedConnection_ =
            board->animationFinished.Connect(hf::IfAlive(this, &LeaderboardController::OnFinished));
        connected_ = true;
    }
    // Levels won is the player's score.
    board->data().playerScore = std::max(0, SaveData::CurrentLevel() - 1);
    board->Show();
}

void LeaderboardController::OnDestroy() {
    if (hf::Leaderboard* board = Platform::Leaderboard(); board && connected_) {
        board->animationFinished.Disconnect(finishedConnection_);
        board->Hide();
    }
    engine().tweens().Kill(this);
}

void LeaderboardController::OnFinished() {
    if (!gameObject().activeInHierarchy()) return;
    hf::Ref<LeaderboardController> self(this);
    engine().tweens().DelayedCall(kCloseDelay, [self] {
        LeaderboardController* c = self.get();
        if (!c) return;
        if (hf::Leaderboard* board = Platform::Leaderboard()) board->Hide();
        c->gameObject().SetActive(false);
        // Emitted last, so listeners find the board hidden and this object switched off.
        c->onAnimationFinished.Emit();
    }).SetTarget(this);
}
