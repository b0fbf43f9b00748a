#include "app/game_services.h"

#include "app/deployment.h"
#include "app/wiring.h"
#include "display/color_squares.h"
#include "display/network_image_view.h"
#include "display/nine_grid_container.h"
#include "framework/engine.h"
#include "framework/time_utils.h"
#include "scene/atlas.h"
#include "scene/stage.h"
#include "shell/adverts/local_ad_service.h"
#include "shell/adverts/primary_ad_manager.h"
#include "shell/adverts/secondary_ad_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/qor_game.h"
#include "shell/remote_post_client.h"

namespace Game {
namespace {

/// Events for the other players go out in batches, ten times a second.
constexpr int FramesPerFlush = 6;

std::vector<Ref<IAdProvider>> MakeAdProviders() {
    return {Make<PrimaryAdManager>(std::make_unique<LocalAdService>(), Deployment::AdUnitId),
            Make<SecondaryAdManager>(std::make_unique<LocalAdService>(), Deployment::AdGameId)};
}

}  // namespace

GameServices::GameServices(Engine& engine) : _adverts(MakeAdProviders()), _bridge(Make<RemotePostClient>()) {
    Wire(_seams);
    ColorSquares::Init();
    Stage::Atlases().LoadImage(NetWorkImageView::PlaceholderImage);
    NineGridContainer::Init();

    const auto popups = Make<PopupManager>();  // The root adopts it.
    _root = Stage::Instance().AddChild(Make<QorGame>());

    _flushEvents = engine.SignalAfterUpdate.Connect([this] {
        if (TimeUtils::FrameNumber() % FramesPerFlush == 1) _bridge->FlushQueuedRemoteData();
    });
}

GameServices::~GameServices() {
    _root->Dispose();
    _bridge->Dispose();
}

}  // namespace Game
