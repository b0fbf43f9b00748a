/*
 * Builds the thrown ball and keeps a chain of separate sprites between it and the launch point.
 * The behaviour lies in its states, which start with the preloading one; this code lengthens or
 * shortens the chain to suit the ball's present position, and removes it at the end.
 */
#include "weapons/chain_bola.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/movable_checkers.h"
#include "weapons/chain_bola_states.h"

namespace Game {
namespace {

constexpr float LinkLength = 29;

}  // namespace

ChainBola::ChainBola(Launcher& launcher, const LaunchAmmoConfig& config)
    : AbstractAmmo(launcher, config, {.Art = Art, .StayLayer = CollisionLayer::Upper, .Speed = 4},
                   std::make_unique<StraightFlyableChecker>()) {
    ListenToShooter();
    Activate(CreateChainBolaPreloadingState(*this));
}

void ChainBola::SetAndAdjustChains() {
    // The first link lies 0.75 * 29 = 21.75 units along the aim.
    if (_chains.empty()) GenerateChain(LaunchPosition() + Aim() * (0.75f * LinkLength));

    const float ballReach = Distance(LaunchPosition(), GetPosition());
    // With the ball at 100 and the last link at 21.75, the gap of 78.25 adds links at 50.75 and
    // 79.75 and ends at 20.25. With the ball back at 40, the gap of 39.75 removes the link at
    // 79.75.
    for (float gap = Distance(GetPosition(), _chains.back()->GetPosition()); gap > LinkLength; gap -= LinkLength) {
        const Vector2 last = _chains.back()->GetPosition();
        const float chainReach = Distance(LaunchPosition(), last);
        if (ballReach == chainReach) return;
        if (ballReach > chainReach) {
            GenerateChain(last + MathUtils::Normalize(GetPosition() - last, LinkLength));
        } else {
            _chains.back()->Dispose();
            _chains.pop_back();
            // Without this, the next round would ask an empty list for its last link.
            if (_chains.empty()) return;
        }
    }
}

void ChainBola::ClearAllChains() {
    // The list is emptied before the links are disposed, so a further call finds nothing left to
    // do.
    for (const Ref<QorSprite>& link : std::exchange(_chains, {})) link->Dispose();
}

void ChainBola::GenerateChain(Vector2 position) {
    const auto link = Make<QorSprite>(SideArt("clip_chainBola_chain") + "0000");
    link->SetPosition(position);
    TileMapManager::Current().AddWeapon(link, StayLayer(), 0);
    _chains.push_back(link);
}

void ChainBola::OnDispose() {
    // The links are nodes of their own on the map and would not go with the ball.
    ClearAllChains();
    AbstractAmmo::OnDispose();
}

}  // namespace Game
