/*
 * Implements ammunition that flies straight and then bursts into a damaging ring. The flying state
 * ends by contact, by damage, by the ground or the edge of the view, or by a message from the
 * controlling device. Each way leads to the explosion state, which gets the topic of what has
 * already been hit, so that the ring can spare it. The two concrete kinds add only their art,
 * speed, message type and look in flight.
 */
#include "weapons/bursting_ammo.h"

#include "battlefield/movable_checkers.h"
#include "display/easing.h"
#include "weapons/explode_state.h"
#include "weapons/targets.h"

namespace Game {
namespace {

constexpr const char* BladeArt = "ammo_fumaShuriken";
// The full width at effect scale 1; at the largest scale of 1.5 it comes to 105.
constexpr float BladeSize = 70;
/// The ring is seen to start before it hurts.
constexpr int RingDelayMs = 34;
constexpr PositionKeys Position{"x", "y"};

class BurstingAmmoExplodeState final : public AbstractAmmoExplodeState {
public:
    BurstingAmmoExplodeState(BurstingAmmo& ammo, std::string collidedTopicId)
        : AbstractAmmoExplodeState(ammo), _ring{.SparesOwnAmmo = true, .SparedTopicId = std::move(collidedTopicId)} {}

private:
    void OnEnter() override {
        _ammo.LeaveMap();

        _blade = Show(EffectFactory::GenerateLoop(_ammo.SideArt(BladeArt), _ammo.GetPosition(), true));
        // It starts at twice the effect scale and FadeBlade takes it to three times: at 1.5, from
        // 3 to 4.5.
        _blade->SetScale(2 * _ammo.EffScale());
        // Paired with the EndWait in FadeBlade, so the fading must be able to finish.
        BeginWait();
        Repeat(&BurstingAmmoExplodeState::FadeBlade);

        const auto wave = AwaitEffect(_ammo.Shooter().IsOnMySide() ? "eff_waveRing_blue" : "eff_waveRing");
        wave->SetScale(1.4f * _ammo.EffScale());
        // Read after the scaling, so the blast follows the ring as it is drawn.
        _ring.Radius = wave->Width() / 2;
        Delay([this] { Detonate(_ring); }, RingDelayMs);
    }

    void FadeBlade() {
        const bool hasFaded = Easing::Fade(*_blade, 0, 0.1f, 0.05f);
        // Both steps are stored before they are tested. Joined directly in the condition, an
        // unfinished fade would skip the growing.
        const bool hasGrown = Easing::Scale(*_blade, 3 * _ammo.EffScale());
        if (!hasFaded || !hasGrown) return;
        // Cancelled first, so that the wait is ended only once.
        CancelRepeat(&BurstingAmmoExplodeState::FadeBlade);
        EndWait();
    }

    Blast _ring;
    Ref<QorMovieClip> _blade;
};

class BurstingAmmoFlyingState final : public AbstractAmmoContactState {
public:
    explicit BurstingAmmoFlyingState(BurstingAmmo& ammo) : AbstractAmmoContactState(ammo), _ammo(ammo) {
        Bind(&BurstingAmmoFlyingState::ProcessRemoteMessage);
    }

private:
    void OnEnter() override { _ammo.EnterMap(); }

    Ref<IState> OnEnterTime() override {
        for (ICollider* other : NewContacts()) {
            // A tank or the wall is left to the ring. Anything else is hit now, and the ring spares it.
            if (IsTank(*other) || IsWallPart(*other)) return RemoteAndExplode({});
            // Copied before the blow, because the other may be gone after it.
            const std::string topicId = other->TopicId();
            if (TradeBlows(*other)) return RemoteAndExplode(topicId);
            // Several contacts can come from one look, so the loop must stop if the last blow has
            // ended this state.
            if (IsDisposed()) return Retain;
        }
        // This end sends no message, and neither does being shot down; only contacts are
        // announced.
        if (!_ammo.FlyOnInView(DeltaTime())) return Explode({});
        _ammo.Grow();
        return Retain;
    }

    Ref<IState> OnDamaged(float damage, ICollider* hitter) override {
        return _ammo.ReduceHp(damage) ? Explode(hitter ? hitter->TopicId() : "") : Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        const std::optional<Vector2> position = Position.Read(message);
        if (message.Type != _ammo.ExplodeMessage() || !position) return Retain;
        // Moved to the sender's position first, so that the ring has the same centre on both
        // devices. A message of another type, or with an impossible position, leaves the flight as
        // it is.
        _ammo.PlaceAt(*position);
        return Explode(message.Data.GetString("ctid").value_or(""));
    }

    Ref<IState> RemoteAndExplode(const std::string& collidedTopicId) const {
        RemoteMessage message = Position.Write(_ammo.ExplodeMessage(), _ammo.GetPosition());
        message.Data.Set("ctid", collidedTopicId);
        // Only the controller's message really goes out, but every device that sees the contact
        // explodes at once, without waiting. The message brings along the copies that have missed
        // it.
        _ammo.Remote(std::move(message));
        return Explode(collidedTopicId);
    }

    Ref<IState> Explode(const std::string& collidedTopicId) const {
        return Make<BurstingAmmoExplodeState>(_ammo, collidedTopicId);
    }

    BurstingAmmo& _ammo;
};

}  // namespace

// The state is activated while only the base part exists. A virtual call at that moment would not
// reach a subclass's Grow, so growing belongs to the ticks of the flight.
BurstingAmmo::BurstingAmmo(Launcher& launcher, const LaunchAmmoConfig& config, const char* art, float speed,
                           RemoteMessageType explodeMessage)
    : AbstractAmmo(launcher, config, {art, CollisionLayer::Upper, speed}, std::make_unique<StraightFlyableChecker>()),
      _explodeMessage(explodeMessage) {
    Activate(Make<BurstingAmmoFlyingState>(*this));
}

FumaShuriken::FumaShuriken(Launcher& launcher, const LaunchAmmoConfig& config)
    : BurstingAmmo(launcher, config, BladeArt, 3, RemoteMessageType::FumaShurikenExplode) {
    // Must follow the base constructor, which has set the effect scale; Grow then starts from a
    // width of zero.
    SetScale(0);
}

void FumaShuriken::Grow() {
    const float size = MathUtils::SrcFollowTarget(Width(), BladeSize * EffScale(), 0.05f, 0.1f);
    SetSize(size, size);
}

FireBall::FireBall(Launcher& launcher, const LaunchAmmoConfig& config)
    : BurstingAmmo(launcher, config, "ammo_fireBall", 2, RemoteMessageType::FireBallExplode) {
    // Turning it once is enough, as the aim never changes.
    FaceAim();
}

}  // namespace Game
