/*
 * Carries messages both ways. Relay wraps a message's kind and payload in an event and sets a
 * flag, and FlushQueuedRemoteData then sends what has gathered. In the other direction OnEvent
 * unwraps the event, and the message must pass the check of its form and then the roster before it
 * is posted; one that fails is dropped without an error.
 */
#include "shell/remote_post_client.h"

#include "data/constants.h"
#include "framework/qor_log.h"
#include "platform/platform.h"
#include "shell/remote_message_forms.h"

namespace Game {

RemotePostClient::RemotePostClient()
    : PostClient(std::string(Constants::ToAllTopicId)), _rooms(Platform::Instance().Rooms()) {
    // The base version is named because the override throws.
    PostClient::SetReceivePostFunction([this](const PostPackage& package) { Relay(package); });
    Hold(_rooms.Listen(*this));
}

void RemotePostClient::FlushQueuedRemoteData() {
    // The flag is cleared in the same step, so a call without new messages sends nothing.
    if (std::exchange(_isOutgoingDataQueued, false)) _rooms.SendOutgoing();
}

void RemotePostClient::SetReceivePostFunction(ReceiveFunction) {
    throw std::logic_error("remotePostClient not allow setReceivePostFunction");
}

void RemotePostClient::Relay(const PostPackage& package) {
    // With fewer than two players the data is dropped before its type is checked.
    if (_rooms.Players().size() < 2) return;
    const auto* message = package.Data.As<RemoteMessage>();
    if (!message) throw QorLog::Error("RemotePostClient", "only remote messages can be sent to the other players");

    MapData content;
    content.Set(RemoteDataType, static_cast<int32_t>(message->Type)).SetMapData(RemoteData, message->Data);
    _rooms.RaiseEvent(SyncEventCode, content);
    _isOutgoingDataQueued = true;
}

void RemotePostClient::OnEvent(const RoomEvent& event) {
    const auto* kind = event.Content.Find<int32_t>(RemoteDataType);
    const MapData* payload = event.Content.GetMapData(RemoteData);
    if (event.Code != SyncEventCode || !kind || !payload) return;

    // The number may match no enumerator; IsWellFormed then finds no form for it and refuses it.
    const RemoteMessage message{static_cast<RemoteMessageType>(*kind), *payload};
    const auto* topicId = payload->Find<std::string>(RemoteMessage::DispatchTopic);
    // A message to the relay topic would go round the room for ever.
    if (!topicId || *topicId == Constants::ToAllTopicId || !IsWellFormed(message)) return;

    if (_roster.Authorises(event, message, _rooms.Players())) Send(*topicId, message);
}

void RemotePostClient::OnDispose() {
    PostClient::OnDispose();
    ClearInstance();
}

}  // namespace Game
