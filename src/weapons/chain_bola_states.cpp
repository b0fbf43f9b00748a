/*
 * Runs a bola from loading to recycling as a row of states, where each frame's OnEnterTime either
 * keeps the state or returns the next. While the ball is off the map, at the start and the end, a
 * plain sprite stands in for it; in between the ball itself is on the map and deals damage. A
 * change of state is announced with the ball's position, and copies on other devices take that
 * message as their cue. Both moving states share the hitting and the trailing of chain and sound,
 * and a shutdown cuts in from a common base.
 */
#include "weapons/chain_bola_states.h"

#include "display/easing.h"
#include "framework/game_camera.h"
#include "weapons/ammo_states.h"
#include "weapons/targets.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

constexpr int PreloadMs = 600;
/// The castle's attackers give the player more warning.
constexpr int AttackerPreloadMs = 1800;
constexpr int RestMs = 1000;
constexpr int BrokenMs = 1200;
constexpr int SyncFrames = 30;
constexpr PositionKeys Position{"x", "y"};

/// Stands in for the ball while that is off the map.
Ref<QorSprite> CreateBallSprite(const ChainBola& bola, Vector2 position, float scale) {
    auto sprite = Make<QorSprite>(bola.SideArt(ChainBola::Art) + "0000");
    sprite->SetPosition(position);
    sprite->SetScale(scale);
    return sprite;
}

class ChainBolaBrokenState final : public AbstractAmmoRecyclableState {
public:
    ChainBolaBrokenState(ChainBola& bola, float scale)
        : AbstractAmmoRecyclableState(bola), _bola(bola), _scale(scale) {}

private:
    void OnEnter() override {
        const Vector2 position = _bola.IsOnDisplay() ? _bola.GetPosition() : _bola.LaunchPosition();
        // The blinking lambda holds a plain reference, so it needs Show to keep the sprite alive
        // while the repeat runs.
        QorSprite& ball = *Show(CreateBallSprite(_bola, position, _scale));
        Repeat([&ball] { ball.SetVisible(!ball.IsVisible()); }, 60);
        _bola.ClearAllChains();
        _bola.LeaveMap();
    }

    Ref<IState> OnEnterTime() override {
        if (Duration() > BrokenMs) _bola.TriggerRecycle();
        return Retain;
    }

    ChainBola& _bola;
    const float _scale;
};

/// A bola in working order. Each change of state goes to the other devices with the ball's position.
class ChainBolaState : public AbstractAmmoContactState {
protected:
    explicit ChainBolaState(ChainBola& bola) : AbstractAmmoContactState(bola), _bola(bola) {
        Bind(&ChainBolaState::ProcessTankCommand);
        // Bound once through the virtual method, so the override of whichever state is active
        // answers and no derived state binds its own.
        Bind(&ChainBolaState::ProcessRemoteMessage);
    }

    /// How big the ball looks just now.
    virtual float BallScale() const { return _bola.EffScale(); }
    virtual Ref<IState> ProcessRemoteMessage(const RemoteMessage&) { return Retain; }

    template <class Next>
    Ref<IState> RemoteAndGoto() const {
        return _bola.RemoteAndGoto(Position.Write(Next::Message, _bola.GetPosition()), Make<Next>(_bola));
    }

    template <class Next>
    Ref<IState> GotoAsTold(const RemoteMessage& message) {
        // The ball is moved before the next state is made, so that state's OnEnter already finds
        // it in the right place. A message without a usable position changes nothing.
        return MoveAsTold(message, Next::Message) ? Make<Next>(_bola) : Retain;
    }

    /// False for a message of another type, and for a position that cannot be.
    bool MoveAsTold(const RemoteMessage& message, RemoteMessageType type) {
        const std::optional<Vector2> position = message.Type == type ? Position.Read(message) : std::nullopt;
        if (position) _bola.PlaceAt(*position);
        return position.has_value();
    }

    void PlayAtTank(const std::string& soundName) const {
        WeaponSounds::Play(soundName, _bola.Shooter().CurrentLocation());
    }

    ChainBola& _bola;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command) {
        if (command.ShutdownOrReboot != ShutdownOrReboot::Shutdown) return Retain;
        // Asked now, while this state's own sprite can still tell its size: a ball that had
        // swollen to 0.4 breaks at 0.4.
        return Make<ChainBolaBrokenState>(_bola, BallScale());
    }
};

/// The ball on its way out or back: the chain rattles, and whatever is in the way is hit.
class ChainBolaMovingState : public ChainBolaState {
protected:
    using ChainBolaState::ChainBolaState;

    void OnEnter() override {
        const Tank& tank = _bola.Shooter();
        StartLoopSound("snd_chainBola", tank.IsMine() ? tank.CurrentLocation() : _bola.CurrentLocation());
    }

    /// Keeps the sound, the other devices and the chain up with the ball.
    void Trail(RemoteMessageType type) {
        TrackLoopSound(_bola.CurrentLocation());
        // The type is that of the state itself, which serves two ends: a copy in the same state
        // corrects its position, and one still in the state before takes it as the cue to follow.
        if (EveryNthFrame(SyncFrames)) _bola.Remote(Position.Write(type, _bola.GetPosition()));
        _bola.SetAndAdjustChains();
    }

    void Smash(float damage) {
        for (ICollider* other : NewContacts()) {
            if (!_wall.Admits(*other)) continue;
            if (IsTank(*other) || IsWallPart(*other)) WeaponEffects::Play(WeaponEffects::HitStar, other->GetPosition());
            _bola.DamageTo(*other, damage);
            // The blow can end this state from within, and after that none of its members may be
            // touched.
            if (IsDisposed()) return;
        }
    }

    // Kept for the whole trip and not for one frame, since the flight out asks it later whether
    // the wall was hit. The way back is a new state and starts with a fresh one.
    WallOnce _wall;
};

class ChainBolaUnloadingState final : public ChainBolaState {
public:
    static constexpr RemoteMessageType Message = RemoteMessageType::ChainBolaUnloading;

    explicit ChainBolaUnloadingState(ChainBola& bola) : ChainBolaState(bola) {}

private:
    void OnEnter() override {
        _ball = Show(CreateBallSprite(_bola, _bola.LaunchPosition(), 1));
        _bola.ClearAllChains();
        _bola.LeaveMap();
        PlayAtTank("snd_chainBola_setting");
    }

    Ref<IState> OnEnterTime() override {
        // Tested before the step, so the frame that shrinks the sprite to 0 still keeps the state,
        // and the next one recycles.
        if (BallScale() > 0) {
            Easing::Scale(*_ball, 0);
        } else {
            _bola.TriggerRecycle();
        }
        return Retain;
    }

    float BallScale() const override { return _ball->ScaleX(); }

    Ref<QorSprite> _ball;
};

class ChainBolaPullbackState final : public ChainBolaMovingState {
public:
    static constexpr RemoteMessageType Message = RemoteMessageType::ChainBolaPullback;

    explicit ChainBolaPullbackState(ChainBola& bola) : ChainBolaMovingState(bola) {}

private:
    Ref<IState> OnEnterTime() override {
        const bool isBack = _bola.MoveWithoutCheck(_bola.LaunchPosition(), DeltaTime());
        // A copy that arrives first stays here and waits at the muzzle for the message. On the
        // controller the frame of arrival ends before Smash.
        if (isBack && _bola.IsController()) return RemoteAndGoto<ChainBolaUnloadingState>();
        if (!isBack) Trail(Message);
        Smash(_bola.Damage() / 2);
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        return MoveAsTold(message, Message) ? Retain : GotoAsTold<ChainBolaUnloadingState>(message);
    }
};

class ChainBolaStopFlyingState final : public ChainBolaState {
public:
    static constexpr RemoteMessageType Message = RemoteMessageType::ChainBolaStopFlying;

    explicit ChainBolaStopFlyingState(ChainBola& bola) : ChainBolaState(bola) {}

private:
    void OnEnter() override {
        // The flight leaves its last frame before Trail, and a copy may just have been moved by
        // the message, so the chain has to catch up here.
        _bola.SetAndAdjustChains();
        GameCamera& camera = GameCamera::Default();
        const Tank& tank = _bola.Shooter();
        const bool isMine = tank.IsMine() || (IsCastleDefence() && tank.IsOnMySide());
        if (isMine || camera.IsInCamera(_bola.GetPosition())) camera.Shake(200);
        PlayAtTank("snd_explode_mini");
    }

    Ref<IState> OnEnterTime() override {
        return Duration() > RestMs ? RemoteAndGoto<ChainBolaPullbackState>() : Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        return GotoAsTold<ChainBolaPullbackState>(message);
    }
};

class ChainBolaFlyOutState final : public ChainBolaMovingState {
public:
    static constexpr RemoteMessageType Message = RemoteMessageType::ChainBolaFlyOut;

    explicit ChainBolaFlyOutState(ChainBola& bola) : ChainBolaMovingState(bola) {}

private:
    void OnEnter() override {
        _bola.EnterMap();
        PlayAtTank("snd_mortar");
        ChainBolaMovingState::OnEnter();
    }

    Ref<IState> OnEnterTime() override {
        Smash(_bola.Damage());
        if (IsDisposed()) return Retain;

        // The flag keeps its value and cuts the line short, so a halted copy takes no further step
        // while it waits. On the frame of the wall hit FlyOnInView is still asked first, and the
        // ball may go one step on.
        _isStop = _isStop || !_bola.FlyOnInView(DeltaTime()) || _wall.HasHitWall();
        // Asked every frame, because this device may become the controller only after its copy has stopped.
        if (_isStop && _bola.IsController()) return RemoteAndGoto<ChainBolaStopFlyingState>();
        Trail(Message);
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        return MoveAsTold(message, Message) ? Retain : GotoAsTold<ChainBolaStopFlyingState>(message);
    }

    bool _isStop = false;
};

/// The ball swells at the muzzle.
class ChainBolaPreloadingState final : public ChainBolaState {
public:
    // The long wait needs both castle defence and a tank of the other side: 1800 ms then, 600
    // otherwise.
    explicit ChainBolaPreloadingState(ChainBola& bola)
        : ChainBolaState(bola),
          _duration(IsCastleDefence() && !bola.Shooter().IsOnMySide() ? AttackerPreloadMs : PreloadMs) {}

private:
    void OnEnter() override {
        _ball = Show(CreateBallSprite(_bola, _bola.LaunchPosition(), 0));
        PlayAtTank("snd_chainBola_setting");
    }

    Ref<IState> OnEnterTime() override {
        const bool hasGrown = Easing::Scale(*_ball, _bola.EffScale());
        // Both must be true: a ball fully grown after 400 ms still waits until 600, and one that
        // grows slower flies when it is done.
        return hasGrown && Duration() >= _duration ? RemoteAndGoto<ChainBolaFlyOutState>() : Retain;
    }

    /// The flight starts at the muzzle, wherever the sender says the ball is.
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override {
        return message.Type == ChainBolaFlyOutState::Message ? Make<ChainBolaFlyOutState>(_bola) : Retain;
    }

    float BallScale() const override { return _ball->ScaleX(); }

    const int _duration;
    Ref<QorSprite> _ball;
};

}  // namespace

Ref<State> CreateChainBolaPreloadingState(ChainBola& bola) { return Make<ChainBolaPreloadingState>(bola); }

}  // namespace Game
