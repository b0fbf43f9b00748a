#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battlefield/collider.h"
#include "battlefield/tank/equipment.h"
#include "data/remote_message.h"
#include "display/movable_nodes.h"
#include "framework/secure_values.h"

namespace Game {

class Launcher;
class Tank;
struct EquipmentData;

/// Something that a launcher has fired, thrown or laid.
class IAmmo : public virtual IHitter {
public:
    /// Ends it without any effect. It is off its launcher's list and disposed when this returns.
    virtual void TriggerRecycle() = 0;
};

/// What all ammunition shares. Every device runs its own copy under the same topic; where the copies must agree, the
/// device that controls the owner decides and tells the others.
///
/// It never outlives its launcher undisposed, and so neither the turret nor the tank.
class AbstractAmmo : public MovableMovieClip, public IAmmo {
public:
    IPilot* Owner() const final { return _owner; }
    Vector2 ColliderSize() const final { return {Width(), Height()}; }
    CollisionLayer StayLayer() const final { return _stayLayer; }
    float Damage() const final;
    int Score() const final;
    bool ReduceHp(float value) final;
    /// It reaches its own height and the next one up or down.
    bool IsInMyCollisionLayer(const ICollider& other) const final;
    void DamageTo(ICollider& other, float preferredDamage = 0) final;
    void TriggerRecycle() final;

    float Hp() const { return _hp.Value(); }
    /// A big tank's shots and their effects are drawn bigger too.
    float EffScale() const { return _effScale; }
    Tank& Shooter() const;
    bool IsController() const;
    /// The name of a picture in the colours of the owner's side.
    std::string SideArt(std::string_view name) const;

    Vector2 LaunchPosition() const { return _launchPosition; }
    /// A unit vector.
    Vector2 Aim() const { return _aim; }
    void FaceAim();
    /// Jumps there, with no glide left over.
    void PlaceAt(Vector2 position);
    /// Makes it a collider, on top of its layer or at `index`.
    void EnterMap(int index = -1);
    void LeaveMap();
    /// One step along the aim. False once the ground stops it, or in the castle defence the edge of the view.
    bool FlyOnInView(int64_t deltaTime);

    /// Tells the other devices, if this is the one that decides.
    void Remote(RemoteMessage message) const;
    /// A change that only the controller may make: the others get `Retain`, and wait for the message.
    Ref<IState> RemoteAndGoto(RemoteMessage message, const Ref<State>& next) const;

    /// After an aimed launch the turret waits and the tank stands still. This frees them, once; the end of the
    /// ammunition does it at the latest.
    void ReleaseTurret();

protected:
    struct Kind {
        /// Without the side's suffix.
        const char* Art;
        CollisionLayer StayLayer;
        /// In multiples of the unit speed.
        float Speed = 0;
    };

    /// It starts at the muzzle, at its effect scale and off the map.
    AbstractAmmo(Launcher& launcher, const LaunchAmmoConfig& config, const Kind& kind,
                 std::unique_ptr<IMovableChecker> checker = nullptr);

    /// Has its states receive what is posted to its tank.
    void ListenToShooter();
    void OnDispose() override;

private:
    friend class AmmoRecycleState;

    Launcher& _launcher;
    const EquipmentData& _data;
    const Ref<IPilot> _owner;
    const CollisionLayer _stayLayer;
    const float _effScale;
    const Vector2 _launchPosition;
    const Vector2 _aim;
    SecureFloat _hp;
    bool _holdsTurret;
};

/// The two entries under which a kind of message carries a position.
struct PositionKeys {
    std::string_view X;
    std::string_view Y;

    RemoteMessage Write(RemoteMessageType type, Vector2 position) const;
    /// Nothing for a position that no shot can have reached.
    std::optional<Vector2> Read(const RemoteMessage& message) const;
};

bool IsCastleDefence();

}  // namespace Game
