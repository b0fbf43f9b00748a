#include "weapons/laser.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "framework/game_camera.h"
#include "weapons/ammo_states.h"
#include "weapons/targets.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

constexpr const char* BeamArt = "ammo_laser";
constexpr int PreloadMs = 1000;
/// The castle's attackers give the player more warning.
constexpr int AttackerPreloadMs = 1500;
constexpr int ExecutingDuration = 3100;
constexpr int HitTestDelayFrameCount = 15;
// The number of burns that fit into the burning time. It follows both constants above, so changing
// either leaves the beam's total damage about the same.
constexpr float TotalHitTestCount = ExecutingDuration / Constants::MSPF / HitTestDelayFrameCount;
constexpr int FlickerFrames = 3;

class LaserReducingState final : public AbstractAmmoRecyclableState {
public:
    explicit LaserReducingState(Laser& laser) : AbstractAmmoRecyclableState(laser), _laser(laser) {}

private:
    void OnEnter() override {
        _beam = Show(_laser.CreateBeamClip());
        // It has no place yet. The first frame stretches it into position before the flicker can
        // show it.
        _beam->SetVisible(false);
        _beam->SetSize(_laser.Width(), _laser.Height());
        _laser.LeaveMap();
        WeaponSounds::Play("snd_laser_reducing", _laser.Shooter().CurrentLocation());
    }

    Ref<IState> OnEnterTime() override {
        // HasBeam is asked too, because without a beam the clip is never resized, and its
        // thickness would not reach 0.
        if (_beam->Width() <= 0 || _beam->Height() <= 0 || !_laser.HasBeam()) {
            _laser.TriggerRecycle();
            return Retain;
        }
        _laser.UpdateLengthAndPosition(*_beam, 0, 0.08f);
        if (EveryNthFrame(FlickerFrames)) _beam->SetVisible(!_beam->IsVisible());
        return Retain;
    }

    Laser& _laser;
    Ref<QorMovieClip> _beam;
};

/// A laser that dies down when its tank is shut down.
class LaserPoweredState : public AbstractAmmoRecyclableState {
protected:
    explicit LaserPoweredState(Laser& laser) : AbstractAmmoRecyclableState(laser), _laser(laser) {
        Bind(&LaserPoweredState::ProcessTankCommand);
    }

    Laser& _laser;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command) {
        return command.ShutdownOrReboot == ShutdownOrReboot::Shutdown ? Make<LaserReducingState>(_laser) : Retain;
    }
};

class LaserExecutingState final : public LaserPoweredState {
public:
    LaserExecutingState(Laser& laser, Vector2 size) : LaserPoweredState(laser), _startSize(size) {
        Bind(&LaserExecutingState::ProcessRemoteMessage);
    }

private:
    void OnEnter() override {
        ShowLoop("eff_laserRipple");
        _plasma = ShowLoop("eff_laserPlasma");
        _plasma->SetScale(1.5f * _laser.EffScale());
        _plasma->SetVisible(false);

        // The size comes first, as Stretch replaces only the length and leaves the thickness; the
        // beam enters the map once it has both.
        _laser.SetSize(_startSize.x, _startSize.y);
        _laser.Stretch(_laser);
        _laser.EnterMap();
        StartLoopSound("snd_laser", _laser.Shooter().CurrentLocation());
    }

    Ref<IState> OnEnterTime() override {
        // A device that is not the controller burns on until the message comes.
        if (Duration() >= ExecutingDuration && _laser.IsController()) {
            return _laser.RemoteAndGoto({RemoteMessageType::LaserReducing}, Make<LaserReducingState>(_laser));
        }
        const Vector2 farEnd = _laser.UpdateLengthAndPosition(_laser, 40 * _laser.EffScale(), 0.5f);
        _plasma->SetPosition(farEnd);
        // A beam that runs off the edge has its far end outside the map, where no plasma is shown.
        _plasma->SetVisible(TileMapManager::Current().IsPositionInsideMap(farEnd));

        if (EveryNthFrame(FlickerFrames)) _laser.SetAlpha(_laser.Alpha() < 1 ? 1 : 0.75f);
        TrackLoopSound(_laser.Shooter().CurrentLocation());
        // After the update, so the burn covers the beam as it lies in this frame.
        if (EveryNthFrame(HitTestDelayFrameCount)) Burn(farEnd);
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        return message.Type == RemoteMessageType::LaserReducing ? Make<LaserReducingState>(_laser) : Retain;
    }

    Ref<QorMovieClip> ShowLoop(std::string_view art) {
        auto clip = Show(EffectFactory::GenerateLoop(_laser.SideArt(art), _laser.LaunchPosition()));
        clip->SetRotation(_laser.AimingDir().Degree());
        return clip;
    }

    /// The chart's damage is for the whole beam, and is dealt in instalments.
    void Burn(Vector2 farEnd) {
        // With 80 damage and a count of 10, each burn deals 8 to whatever is in the beam.
        const float damage = MathUtils::MakePreciseFloat(_laser.Damage() / TotalHitTestCount, 2);
        WallOnce wall;
        for (ICollider* other : CollisionManager::GetAllCollider(&_laser)) {
            if (!Covers(*other) || !wall.Admits(*other)) continue;
            // The star for a wall goes to the beam's end, the one for a tank to its own centre.
            if (IsWallPart(*other)) WeaponEffects::Play(WeaponEffects::HitStar, farEnd);
            if (IsTank(*other)) WeaponEffects::Play(WeaponEffects::HitStar, other->GetPosition());
            _laser.DamageTo(*other, damage);
            if (IsDisposed()) return;
        }
    }

    bool Covers(const ICollider& other) const {
        const Vector2 offset = other.GetPosition() - _laser.GetPosition();
        // Two boxes overlap if their centres are closer than half the sum of their sizes on both
        // axes. A beam 200 by 40 and a tank 40 by 40 give 120 and 40: 39 off to the side is a hit,
        // 40 is not.
        const Vector2 reach = (other.ColliderSize() + _laser.ColliderSize()) / 2;
        return _laser.IsInMyCollisionLayer(other) && std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
    }

    const Vector2 _startSize;
    Ref<QorMovieClip> _plasma;
};

/// A thin line shows where the beam will be.
class LaserPreloadingState final : public LaserPoweredState {
public:
    explicit LaserPreloadingState(Laser& laser)
        : LaserPoweredState(laser),
          _duration(IsCastleDefence() && !laser.Shooter().IsOnMySide() ? AttackerPreloadMs : PreloadMs) {
        Bind(&LaserPreloadingState::ProcessRemoteMessage);
    }

private:
    void OnEnter() override {
        _line = Keep(_laser.CreateBeamClip());
        _line->SetAlpha(0);
        _line->SetScale(0);
        TileMapManager::Current().AddWeapon(_line, _laser.StayLayer());
        StartLoopSound("snd_laser_preloading", _laser.Shooter().CurrentLocation());
    }

    Ref<IState> OnEnterTime() override {
        // The alpha grows by 0.05 a frame, so about 20 frames are needed as well as the time.
        if (Duration() >= _duration && _line->Alpha() >= 1 && _laser.IsController()) {
            const Vector2 size{_line->Width(), _line->Height()};
            RemoteMessage message{RemoteMessageType::LaserExecuting};
            message.Data.Set("w", size.x).Set("h", size.y);
            return _laser.RemoteAndGoto(std::move(message), Make<LaserExecutingState>(_laser, size));
        }
        _line->SetAlpha(_line->Alpha() + 0.05f);
        _laser.UpdateLengthAndPosition(*_line, 3, 0.5f);
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        if (message.Type != RemoteMessageType::LaserExecuting) return Retain;
        const Vector2 size{message.Data.GetFloat("w"), message.Data.GetFloat("h")};
        // A beam fits on the map, so its size must pass for a position.
        if (!TileMapManager::Current().IsPositionNearMap(size)) return Retain;
        return Make<LaserExecutingState>(_laser, size);
    }

    const int _duration;
    Ref<QorMovieClip> _line;
};

}  // namespace

Laser::Laser(Launcher& launcher, const LaunchAmmoConfig& config)
    : AbstractAmmo(launcher, config, {BeamArt, CollisionLayer::Upper}),
      _aimingDir(EightWay::FourWay(config.VehiclePosition, config.LaunchPosition)) {
    GotoAndStop(BeamFrame());
    ListenToShooter();
    Activate(Make<LaserPreloadingState>(*this));
}

bool Laser::HasBeam() const { return TileMapManager::Current().IsPositionInsideMap(LaunchPosition()); }

Ref<QorMovieClip> Laser::CreateBeamClip() const {
    auto clip = Make<QorMovieClip>(SideArt(BeamArt), false);
    clip->GotoAndStop(BeamFrame());
    return clip;
}

Vector2 Laser::Stretch(QorMovieClip& clip) const {
    if (!HasBeam()) return LaunchPosition();
    const TileMapManager& map = TileMapManager::Current();
    // The walk begins in the muzzle's tile and ends at the first tile that cannot be passed, so
    // CanPass has to fail somewhere in every direction.
    Vector2Int tile = map.CalcTileLocOfPos(LaunchPosition());
    while (CanPass(tile)) tile = tile + _aimingDir.ToVector2Int();

    // It ends a quarter of a tile into what stops it.
    const bool isHorizontal = _aimingDir.IsHorizontal();
    const float quarterTile = (isHorizontal ? map.TileWidth() : map.TileHeight()) / 4;
    // With tiles 40 wide, the muzzle at 100 and the stopping tile's centre at 220, the length is
    // 120 - 10 = 110. The beam ends at 210, 10 past that tile's edge.
    const float length = Distance(LaunchPosition(), map.CalcCenterPosOfTileLoc(tile)) - quarterTile;
    isHorizontal ? clip.SetWidth(length) : clip.SetHeight(length);

    const Vector2 span = _aimingDir.ToVector2Int().ToVector2() * length;
    // The clip is placed by its centre, so it sits half the span from the muzzle.
    clip.SetPosition(LaunchPosition() + span / 2);
    return LaunchPosition() + span;
}

Vector2 Laser::UpdateLengthAndPosition(QorMovieClip& clip, float targetThickness, float rate) const {
    if (!HasBeam()) return LaunchPosition();
    const auto eased = [&](float thickness) { return MathUtils::SrcFollowTarget(thickness, targetThickness, rate, 1); };
    // Thickness is the side across the aim, the height of a horizontal beam; Stretch then sets the
    // other side.
    _aimingDir.IsHorizontal() ? clip.SetHeight(eased(clip.Height())) : clip.SetWidth(eased(clip.Width()));
    return Stretch(clip);
}

bool Laser::CanPass(Vector2Int tile) const {
    const TileMapManager& map = TileMapManager::Current();
    if (!map.IsTileLocFlyable(tile, true) || !map.CompareTerrain(Shooter().CurrentLocation(), tile)) return false;
    if (!IsCastleDefence()) return true;
    // The castle wall stops only the attackers' beam here. The last test then ends any beam at the
    // edge of the view.
    if (!Shooter().IsOnMySide() && map.HasCastleWallPart(tile)) return false;
    return GameCamera::Default().IsInCamera(map.CalcCenterPosOfTileLoc(tile));
}

}  // namespace Game
