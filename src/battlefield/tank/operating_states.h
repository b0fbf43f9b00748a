#pragma once

#include "data/remote_message.h"
#include "framework/eight_way.h"
#include "framework/state.h"

namespace Game {

class Tank;
struct TankCommand;

/// How a tank in one piece gets about. The device that controls the pilot obeys commands and sends each change; the
/// others obey what it sends.
class OperatingState : public State, public IRemoteSerializable {
protected:
    OperatingState(Tank& tank, bool isTimeAware);

    /// Only on the controlling device.
    virtual Ref<IState> Obey(const TankCommand& command) = 0;
    virtual Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) = 0;

    Ref<IState> RemoteAndGoto(const Ref<OperatingState>& next) const;

    Tank& _tank;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command);
};

class OperatingStaticState final : public OperatingState {
public:
    OperatingStaticState(Tank& tank, Vector2 position) : OperatingState(tank, true), _position(position) {}

    /// These answer `Retain` for a message that makes no sense.
    static Ref<IState> FromRemoteMessage(Tank& tank, const RemoteMessage& message);
    std::optional<RemoteMessage> ToRemoteDto() const override;

private:
    Ref<IState> Obey(const TankCommand& command) override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override;
    void OnEnter() override;
    Ref<IState> OnEnterTime() override;

    const Vector2 _position;
};

/// Every device keeps the tank rolling between two messages.
class OperatingMoveState final : public OperatingState {
public:
    OperatingMoveState(Tank& tank, EightWay dir) : OperatingState(tank, true), _dir(dir) {}

    static Ref<IState> FromRemoteMessage(Tank& tank, const RemoteMessage& message);
    std::optional<RemoteMessage> ToRemoteDto() const override;

private:
    Ref<IState> Obey(const TankCommand& command) override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override;
    void OnEnter() override;
    Ref<IState> OnEnterTime() override;

    /// Takes over the direction and the position, unless either is nonsense.
    bool Follow(const RemoteMessage& message);
    void CorrectDrift();

    EightWay _dir;
};

/// Held still from the start of an aim to the end of its shot.
class OperatingLockState final : public OperatingState {
public:
    OperatingLockState(Tank& tank, Vector2 position) : OperatingState(tank, false), _position(position) {}

    static Ref<IState> FromRemoteMessage(Tank& tank, const RemoteMessage& message);
    std::optional<RemoteMessage> ToRemoteDto() const override;

private:
    Ref<IState> Obey(const TankCommand& command) override;
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) override;
    void OnEnter() override;

    const Vector2 _position;
};

}  // namespace Game
