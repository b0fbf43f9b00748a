#pragma once

#include <string>

#include "core/object.h"
#include "data/game_namespace.h"

namespace Game {

class Tank;

/// Whoever a tank, a building or a shot belongs to. It tells friend from foe, and which device decides.
///
/// A tank holds its pilot and the pilot only observes the tank, so the two may be disposed in either order. Whoever
/// made them disposes both. A disposed pilot gives no more orders, but still answers every question here.
class IPilot : public virtual Object {
public:
    virtual const std::string& TopicId() const = 0;
    virtual int TeamId() const = 0;
    /// Whether this device makes the decisions, and tells the others of them.
    virtual bool IsController() const = 0;
    /// A proxy is not, even after a computer pilot has taken its place.
    virtual bool IsComputer() const { return false; }

    /// Null without a tank, and from the moment the tank's disposal begins.
    virtual Tank* Vehicle() const = 0;
    /// The tank calls these: when it is whole, and when it is disposed.
    virtual void Enter(Tank& tank) = 0;
    virtual void Leave() {}

    bool IsPartner(const IPilot* other) const { return other && other->TeamId() == TeamId(); }
};

class AbstractPilot : public IPilot {
public:
    const std::string& TopicId() const final { return _topicId; }
    int TeamId() const final { return _teamId; }
    Tank* Vehicle() const final { return _vehicle; }
    void Enter(Tank& tank) override;

protected:
    AbstractPilot(std::string topicId, int teamId) : _topicId(std::move(topicId)), _teamId(teamId) {}

private:
    const std::string _topicId;
    const int _teamId;
    Weak<Tank> _vehicle;
};

/// Gives a building a side. The master device decides for it.
class DummyPilot final : public AbstractPilot {
public:
    DummyPilot(std::string topicId, int teamId) : AbstractPilot(std::move(topicId), teamId) {}

    bool IsController() const override;
};

}  // namespace Game
