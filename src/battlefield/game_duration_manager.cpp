#include "battlefield/game_duration_manager.h"

#include <set>

#include "data/account_manager.h"
#include "data/remote_message.h"
#include "platform/platform.h"
#include "platform/room_service.h"

namespace Game {
namespace {

constexpr int64_t SyncIntervalMs = 2000;
/// A player waits for the answer before asking again. Answering more would pass a flood on as this device's own.
constexpr int MaxAnswersPerFrame = 8;

int64_t OtherPlayerCount() { return std::max<int64_t>(std::ssize(Platform::Instance().Rooms().Players()) - 1, 0); }

/// Another player's reading can be anything, so this wraps where a plain subtraction would overflow.
int64_t Difference(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

}  // namespace

/// Runs the clock. It asks the others for their readings, and asks again a while after the last has answered.
class GameDurationManager::SyncState final : public State {
public:
    explicit SyncState(GameDurationManager& clock) : _clock(clock) { Bind(&SyncState::ProcessRemoteMessage); }

private:
    void OnEnter() override { RequestSync(); }

    Ref<IState> OnEnterTime() override {
        _clock._currentDuration += DeltaTime();
        _answersThisFrame = 0;
        // Alone, this puts the next request off in every frame.
        if (std::ssize(_answered) >= OtherPlayerCount()) {
            _answered.clear();
            Delay(&SyncState::RequestSync, SyncIntervalMs);
        }
        return Retain;
    }

    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message) {
        if (message.Type == RemoteMessageType::GameDurationSyncRequest) Answer(message.Data);
        if (message.Type == RemoteMessageType::GameDurationSyncReturn && message.Data.GetString("to") == MyId()) {
            if (const auto from = message.Data.GetString("from")) _answered.insert(*from);
        }
        return Retain;
    }

    void RequestSync() {
        RemoteMessage request{RemoteMessageType::GameDurationSyncRequest};
        request.Data.Set("reqCd", _clock.CurrentDuration()).Set("by", MyId());
        _clock.Remote(std::move(request));
    }

    void Answer(const MapData& request) {
        if (++_answersThisFrame > MaxAnswersPerFrame) return;
        RemoteMessage answer{RemoteMessageType::GameDurationSyncReturn};
        answer.Data.Set("diff", Difference(_clock.CurrentDuration(), request.GetLong("reqCd")))
            .Set("from", MyId())
            .Set("to", request.GetString("by").value_or(""));
        _clock.Remote(std::move(answer));
    }

    static std::string MyId() { return AccountManager::Mine().userId; }

    GameDurationManager& _clock;
    std::set<std::string> _answered;
    int _answersThisFrame = 0;
};

GameDurationManager::GameDurationManager() : StatefulObject("_timeManager_") { Activate(Make<SyncState>(*this)); }

void GameDurationManager::OnDispose() {
    StatefulObject::OnDispose();
    ClearInstance();
}

}  // namespace Game
