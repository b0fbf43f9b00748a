#pragma once

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

namespace Game {

class IPilot;
class Tank;
struct TankDecoModel;

/// A tank on show, facing the player.
class TankPreview final : public QorContainer {
public:
    explicit TankPreview(const TankDecoModel& look);

    float Height() const;

private:
    void OnDispose() override;

    Ref<IPilot> _pilot;
    Ref<Tank> _tank;
};

}  // namespace Game
