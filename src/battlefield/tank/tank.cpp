/*
 * Assembles a tank from hull, turret and gauges, hands it to its pilot, and keeps its health and
 * energy. Changes to those two take effect at once and are passed on to the gauges. Shutdown,
 * reboot and destruction are instead posted to the tank's topic, for the states listening there to
 * carry out, while deletion and earnings are posted to the game's topic. Once the tank is
 * disposed, such posts are dropped.
 */
#include "battlefield/tank/tank.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battlefield/movable_checkers.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank_gauges.h"
#include "battlefield/tank/tank_main_states.h"
#include "data/commands.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

/// Energy never grows past this, whatever a tank was given at the start.
constexpr float MaxEn = 100;
constexpr float StartingEnShare = 0.2f;

// What one point of a hit is worth.
constexpr float ScorePerPoint = 3.6f;
constexpr float GoldPerPoint = 5;
constexpr float PointsPerTStone = 6.28f;
constexpr float ExpPerPoint = 0.5f;

// The limit is applied as a double because a float cannot hold the largest int exactly, and
// converting a number beyond it to int is undefined. A fraction counts as a whole: 0.1 becomes 1.
int RoundUp(float amount) {
    return static_cast<int>(std::min<double>(std::ceil(amount), std::numeric_limits<int>::max()));
}

}  // namespace

Tank::Tank(IPilot& pilot, Vector2 startPoint, const WeaponSetModel& weaponSet, TankDecoModel look, float hp,
           float fullEn, bool enFilled)
    : MovableContainer(Constants::UnitSpeed, std::make_unique<WalkableChecker>(), pilot.TopicId() + "_T"),
      _owner(&pilot),
      _isMine(Me::Instance().IsMe(&pilot)),
      _isOnMySide(Me::Instance().IsMyPartner(&pilot)),
      _decoConfig(std::move(look)),
      _initHp(hp),
      _fullEn(fullEn),
      _hp(hp) {
    _body = AddChild(Make<TankBody>(TopicId(), _decoConfig.body));
    _head = AddChild(Make<TankHead>(*this, weaponSet));
    // The gauges must exist before SetEn, which writes to them. The pilot enters last, when the
    // parts, the energy, the position and the main state are all in place.
    _gauges = std::make_unique<TankGauges>(*this);
    SetEn(enFilled ? fullEn : fullEn * StartingEnShare);
    PlaceAt(startPoint);
    Activate(Make<TankMainOperatingState>(*this));
    pilot.Enter(*this);
}

Tank::~Tank() = default;

void Tank::OnDispose() {
    // The pilot lets go first, before the base class disposes the tank.
    _owner->Leave();
    _gauges->HideAll();
    MovableContainer::OnDispose();
}

float Tank::Damage() const { return std::numeric_limits<float>::max(); }

// With 30 points left, a hit of 50 leaves 0 and the answer is true. A value of zero or less takes
// nothing, but the answer still tells whether the tank has run out. A tank exempt in the castle
// defence always answers false.
bool Tank::ReduceHp(float value) {
    if (QorGame::IsCastleDefence() && _isOnMySide && !_isMyRamvelAttacker) return false;
    if (value > 0) {
        _hp = SecureFloat(std::max(Hp() - value, 0.0f));
        _gauges->ShowHit(Hp() > 0 ? Hp() / _initHp.Value() : 0);
    }
    return Hp() <= 0;
}

void Tank::IncreaseEn(float value) {
    // At 98 an increase of 5 gives 100. A tank that started with more than MaxEn gains nothing
    // here, but is not cut down to it either.
    if (value > 0 && En() < MaxEn) SetEn(std::min(En() + value, MaxEn));
}

void Tank::ReduceEn(float value) {
    if (value > 0 && !(QorGame::IsCastleDefence() && _isOnMySide)) SetEn(std::max(En() - value, 0.0f));
}

bool Tank::HasEnoughEn(const IEquipment& equipment) const {
    return En() >= static_cast<float>(equipment.RequiredEnPerLaunch());
}

void Tank::SetEn(float en) {
    _en = SecureFloat(en);
    // The share is measured against the tank's own full energy and not against MaxEn; a full
    // energy of zero shows as empty instead of dividing by it.
    _gauges->SetEnShare(_fullEn > 0 ? en / _fullEn : 0);
}

bool Tank::Move(EightWay direction, int64_t deltaTime) {
    // This has to be read before the base class moves the tank, because the hull is turned along
    // the line from here to the new target point. If the base class answers true, the hull's
    // heading is left alone.
    const Vector2 from = GetPosition();
    if (MovableContainer::Move(direction, deltaTime)) return true;
    _body->SetTargetRotation(MathUtils::CalcDegree(TargetPos() - from));
    _body->UpdateRealRotation(0.1f);
    return false;
}

void Tank::PlaceAt(Vector2 position) {
    SetTargetPosition(position);
    SetPosition(position);
}

void Tank::Face(float degrees) {
    _body->Face(degrees);
    _head->Face(degrees);
}

void Tank::Shutdown() { Post(TopicId(), {.ShutdownOrReboot = ShutdownOrReboot::Shutdown}); }

void Tank::Reboot(const std::string& extraData) {
    // Post checks for disposal itself, but the start of play below does not go through it.
    if (IsDisposed()) return;
    Post(TopicId(), {.ShutdownOrReboot = ShutdownOrReboot::Reboot});
    Triggers::Instance().TriggerStartPlay(TopicId(), extraData);
}

void Tank::TriggerDestroy() { Post(TopicId(), {.DestroyTank = this}); }

void Tank::TriggerDelete() { Post(Constants::QorGameTopicId, {.DeletedTank = this}); }

void Tank::TriggerEarned(const ICollider& hitter, bool isExplode) {
    const Me& me = Me::Instance();
    if (!me.IsMe(hitter.Owner()) && !(QorGame::IsCastleDefence() && me.IsMyPartner(hitter.Owner()))) return;

    // The whole part of the starting health is added for an explosion. A hitter with a score of 10
    // that blows up a tank of 50.5 makes 60 points: 216 score, 300 gold, 10 TStone (9.55 rounded
    // up) and 30 experience.
    const float points = static_cast<float>(hitter.Score()) + (isExplode ? std::trunc(_initHp.Value()) : 0);
    Post(Constants::QorGameTopicId, {.EarnedScore = RoundUp(points * ScorePerPoint),
                                     .EarnedGold = RoundUp(points * GoldPerPoint),
                                     .EarnedTStone = RoundUp(points / PointsPerTStone),
                                     .EarnedRamvelExp = RoundUp(points * ExpPerPoint),
                                     .VehiclePos = GetPosition()});
}

void Tank::Post(std::string_view topicId, const TankCommand& command) const {
    if (!IsDisposed()) StatefulObj().Send(topicId, command);
}

}  // namespace Game
