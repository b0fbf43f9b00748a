/*
 * Plays a mortar shot as a picture flying from the shooter to ammunition that already stands at
 * the landing point. The constructor of Mortar places it there and starts the explode state, whose
 * Fall repeats until the picture is close enough for Land to detonate. MortarLauncher tests its
 * range with the same two radii.
 */
#include "weapons/mortar.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "weapons/explode_state.h"

namespace Game {
namespace {

constexpr const char* ShellArt = "ammo_mortar";
// Shared by the follow step and the landing test, so that both agree on when the shell has
// arrived.
constexpr float LandingDistance = 15;

class MortarExplodeState final : public AbstractAmmoExplodeState {
public:
    explicit MortarExplodeState(Mortar& mortar) : AbstractAmmoExplodeState(mortar) {}

private:
    void OnEnter() override {
        _shell = Show(Make<QorSprite>(_ammo.SideArt(ShellArt) + "0000"));
        // At an effect scale of 1 the shell starts at 2 and shrinks toward 0.25 as it falls.
        _shell->SetScale(2 * _ammo.EffScale());
        _shell->SetPosition(_ammo.Shooter().GetPosition());
        Repeat(&MortarExplodeState::Fall);
    }

    void Fall() {
        const Vector2 target = _ammo.GetPosition();
        _shell->SetPosition(MathUtils::SrcFollowTarget(_shell->GetPosition(), target, 0.1f, LandingDistance));
        _shell->SetScale(MathUtils::SrcFollowTarget(_shell->ScaleX(), 0.25f * _ammo.EffScale(), 0.1f, 0.01f));
        if (Constants::IsTheSame(_shell->GetPosition(), target, LandingDistance)) Land();
    }

    void Land() {
        // Stopped before the shell is disposed, because Fall uses the shell on each run.
        CancelRepeat(&MortarExplodeState::Fall);
        _shell->Dispose();
        _ammo.ReleaseTurret();

        const float radius = _ammo.EffScale() * Mortar::ExplodeRadius();
        ShowWave(radius);
        Detonate({.Radius = radius});
    }

    Ref<QorSprite> _shell;
};

}  // namespace

float Mortar::FireRadius() { return 4.5f * TileMapManager::Current().TileWidth(); }

float Mortar::ExplodeRadius() { return 2.5f * TileMapManager::Current().TileWidth(); }

Mortar::Mortar(Launcher& launcher, const LaunchAmmoConfig& config)
    : AbstractAmmo(launcher, config, {ShellArt, CollisionLayer::Lower}) {
    PlaceAt(Shooter().GetPosition() + Aim() * FireRadius());
    Activate(Make<MortarExplodeState>(*this));
}

bool MortarLauncher::IsInAttackRange(Vector2 enemyPos) const {
    const float distance = Distance(Vehicle().GetPosition(), enemyPos);
    // A ring, both edges included: 4.5 - 2.5 = 2 tile widths to 4.5 + 2.5 = 7. With tiles 100
    // wide, an enemy at 150 is too near and one at 700 is just in range.
    return distance >= FireRadius() - Mortar::ExplodeRadius() && distance <= FireRadius() + Mortar::ExplodeRadius();
}

}  // namespace Game
