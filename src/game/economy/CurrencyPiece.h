#pragma once
// A flying money or resource piece. It comes from the object pool at its source (its transform's
// position, in screen pixels), scatters, flies to its target, credits its share of the payout on
// arrival and goes back to the pool. A flight cut short (the piece destroyed, say by a scene
// unload) credits nothing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class AudioManager;

class CurrencyPiece : public hf::Component {
public:
    /// The size the piece grows to on take-off.
    hf::Vec3 scale{1, 1, 1};
    /// The audio singleton, taken when the piece starts.
    hf::Ref<AudioManager> audioManager;
    /// The current leg of the flight (out to the scatter point, then home); inactive between flights.
    hf::Tween sequence;

    /// Seconds from take-off to arrival, without the start delay.
    static constexpr float kFlightTime = 1.0f;

    void Start() override;

protected:
    /// `scatter` and `target` in screen pixels. The start delay is 0 without `hasInterval`, else
    /// `interval` when positive, else random in [0, 1] s.
    void Fly(hf::Vec3 scatter, hf::Vec3 target, double shownValue, bool hasInterval, float interval);
    virtual hf::Text* field() const = 0;
    /// Adds the piece's share to its currency (only called for a positive share).
    virtual void Credit() = 0;
    virtual bool HasValue() const = 0;
    /// Replays the pulse of the counter the piece flew to.
    virtual void PulseCounter() = 0;
    /// False for a payout the caller has already credited: the piece only shows its share.
    bool credits_ = true;

private:
    void FlyHome();
    void Arrive();
    void Stop();
    hf::Vec3 ScreenPosition() const;
    void SetScreenPosition(hf::Vec3 p);

    hf::Tween grow_;
    hf::Vec3 target_{};
};
