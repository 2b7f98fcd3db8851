#pragma once
#include "game/framework/SingletonComponent.h"

/// Keeps the flag that the battle has started ("OnGameStarted").
class GameManager final : public ZarnokGame::Singleton::SingletonComponent<GameManager> {
public:
    /// False at program start; nothing resets it.
    static bool IsGameStarted() { return isGameStarted_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStarted() { isGameStarted_ = true; }
    static inline bool isGameStarted_ = false;
};
