#pragma once

#include "weapons/ammo_states.h"

namespace Game {

/// What is left of a shot: its effects, at the place where it ended. It is recycled when the last of them is over.
class AbstractAmmoExplodeState : public AbstractAmmoRecyclableState {
protected:
    /// Hurts everything whose centre is within the radius, but for the tanks and the wall of its own side.
    struct Blast {
        float Radius = 0;
        bool SparesOwnAmmo = false;
        /// What the shot has hit already.
        std::string SparedTopicId;
    };

    explicit AbstractAmmoExplodeState(AbstractAmmo& ammo, bool isTimeAware = true)
        : AbstractAmmoRecyclableState(ammo, isTimeAware), _ammo(ammo) {}

    /// Plays a clip once and waits for it.
    Ref<QorMovieClip> AwaitEffect(const std::string& clipName, Vector2 position);
    Ref<QorMovieClip> AwaitEffect(const std::string& clipName) { return AwaitEffect(clipName, _ammo.GetPosition()); }
    /// Waits for something that is not such a clip.
    void BeginWait() { ++_waitCount; }
    void EndWait();

    /// The spark of a straight shot, which follows the way it was flying.
    void ShowHitFlash();
    /// A soft puff of fire, for a missile and for each thing that a blast hits.
    void ShowBurst(const std::string& clipName, Vector2 position);
    /// The wave and the bang of a shell or a mine.
    void ShowWave(float radius);
    void Detonate(const Blast& blast);

    AbstractAmmo& _ammo;

private:
    int _waitCount = 0;
};

}  // namespace Game
