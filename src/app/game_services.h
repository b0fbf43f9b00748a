#pragma once

#include "data/account_manager.h"
#include "display/font_label_factory.h"
#include "display/qor_sound_effect_manager.h"
#include "shell/adverts/ad_providers_manager.h"
#include "shell/seams.h"

namespace QorLib {
class Engine;
}

namespace Game {

class QorGame;
class RemotePostClient;

/// What the game adds to an engine: its services and, on the stage, the root with the login under way. They end in the
/// opposite order, the root first, while everything that its states use on their way out is still there.
class GameServices {
public:
    explicit GameServices(Engine& engine);
    ~GameServices();

private:
    Seams _seams;
    FontLabelFactory _fonts;
    AdProvidersManager _adverts;
    AccountManager _accounts;
    Ref<RemotePostClient> _bridge;
    QorSoundEffectManager _sounds;
    Ref<QorGame> _root;
    Handle _flushEvents;
};

}  // namespace Game
