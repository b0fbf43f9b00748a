#pragma once

#include <memory>

#include "battlefield/collider.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank_body.h"
#include "battlefield/tank/tank_head.h"
#include "battlefield/tank/tank_speed_rate_handler.h"
#include "data/tank_models.h"
#include "display/draggable.h"
#include "display/movable_nodes.h"
#include "framework/secure_values.h"

namespace Game {

class TankGauges;
struct TankCommand;

/// The vehicle that every pilot drives, by posting commands to its topic.
///
/// Ownership runs one way: tank -> turret -> launchers -> ammunition, and tank -> pilot. Whoever makes a tank keeps a
/// `Ref` to it, puts it on the map and in the end disposes it and its pilot, in either order. A tank that explodes
/// leaves the map but lives on while its shots fly; then it posts `DeletedTank` to the root to be disposed. Disposing
/// it any earlier takes the shots with it.
class Tank final : public MovableContainer, public virtual IBattleKey, public virtual IDraggable {
public:
    /// The topic is the pilot's with "_T". Energy starts at a fifth unless `enFilled`. `Me` must exist.
    Tank(IPilot& pilot, Vector2 startPoint, const WeaponSetModel& weaponSet, TankDecoModel look, float hp, float fullEn,
         bool enFilled = false);
    ~Tank() override;

    /// Never null, even after disposal.
    IPilot* Owner() const override { return _owner; }
    TankBody& Body() const { return *_body; }
    TankHead& Head() const { return *_head; }
    TankGauges& Gauges() const { return *_gauges; }
    const TankDecoModel& DecoConfig() const { return _decoConfig; }

    /// Whether the local player drives it, and whether it is on that player's side.
    bool IsMine() const { return _isMine; }
    bool IsOnMySide() const { return _isOnMySide; }
    /// In the castle defence, the only tanks on the player's side that can be hurt.
    bool IsMyRamvelAttacker() const { return _isMyRamvelAttacker; }
    void MarkAsMyRamvelAttacker() { _isMyRamvelAttacker = true; }

    float Damage() const override;
    int Score() const override { return 0; }
    CollisionLayer StayLayer() const override { return CollisionLayer::Middle; }
    Vector2 ColliderSize() const override { return {_body->Width() * ScaleX(), _body->Height() * ScaleY()}; }

    float Hp() const { return _hp.Value(); }
    /// True when none is left.
    bool ReduceHp(float value) override;
    float En() const { return _en.Value(); }
    void IncreaseEn(float value);
    /// The player's side pays nothing in the castle defence.
    void ReduceEn(float value);
    bool HasEnoughEn(const IEquipment& equipment) const;

    float Speed() const override { return MovableContainer::Speed() * _speedRates.CurrentRate(); }
    void AddSpeedRate(const std::string& rateId, float rate) { _speedRates.Add(rateId, rate); }
    void RemoveSpeedRate(const std::string& rateId) { _speedRates.Remove(rateId); }
    using MovableContainer::Move;
    bool Move(EightWay direction, int64_t deltaTime) override;
    /// Jumps there, with no glide left over.
    void PlaceAt(Vector2 position);
    /// Turns hull and turret without easing.
    void Face(float degrees);

    /// Stops hull, turret and a computer pilot, and ends a laser or a chain bola.
    void Shutdown();
    /// Undoes a shutdown, and starts a computer pilot with one of the `PilotOrders` or none.
    void Reboot(const std::string& extraData = {});
    /// Wrecks it without an explosion.
    void TriggerDestroy();
    void TriggerDelete();
    /// Tells the root what a hit has earned, if the player's side has made it.
    void TriggerEarned(const ICollider& hitter, bool isExplode);

private:
    void OnDispose() override;
    void SetEn(float en);
    void Post(std::string_view topicId, const TankCommand& command) const;

    const Ref<IPilot> _owner;
    const bool _isMine;
    const bool _isOnMySide;
    bool _isMyRamvelAttacker = false;
    const TankDecoModel _decoConfig;
    const SecureFloat _initHp;
    const float _fullEn;
    SecureFloat _hp;
    SecureFloat _en;
    TankSpeedRateHandler _speedRates;
    Ref<TankBody> _body;
    Ref<TankHead> _head;
    std::unique_ptr<TankGauges> _gauges;
};

}  // namespace Game
