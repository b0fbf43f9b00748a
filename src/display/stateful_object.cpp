/*
 * Joins a bus client, which has the topic id, to a state machine that handles the posts sent
 * there. The client exists from construction and the machine from `Activate`, so sending and
 * subscribing do not need a state. Remote messages go out as ordinary posts to one common topic,
 * marked with this object's own.
 */
#include "display/stateful_object.h"

#include "data/constants.h"
#include "data/remote_message.h"
#include "framework/post_office.h"
#include "framework/state_machine.h"

namespace Game {

StatefulObject::StatefulObject(std::string topicId) : _postClient(Make<PostClient>(std::move(topicId))) {}

const std::string& StatefulObject::TopicId() const { return _postClient->PostId(); }

void StatefulObject::Activate(const Ref<State>& firstState) {
    if (_stateMachine || IsDisposed()) return;
    _stateMachine = Make<StateMachine>(firstState);
    SetReceiver([&machine = *_stateMachine](const PostPackage& package) { machine.ProcessTrigger(package); });
    // Started last, so that `CurrentState` has its machine and the receiver is in place when the
    // first state is entered.
    _stateMachine->Start();
}

State* StatefulObject::CurrentState() const { return _stateMachine ? _stateMachine->CurrentState() : nullptr; }

void StatefulObject::Goto(const Ref<State>& next) { _stateMachine->ChangeState(next); }

void StatefulObject::Subscribe(std::string_view topicId) { _postClient->Subscribe(topicId); }

void StatefulObject::UnSubscribe(std::string_view topicId) { _postClient->UnSubscribe(topicId); }

void StatefulObject::Send(std::string_view toTopicId, PostData data) const { _postClient->Send(toTopicId, data); }

void StatefulObject::Send(const std::vector<std::string>& toTopicIds, PostData data) const {
    _postClient->Send(toTopicIds, data);
}

void StatefulObject::Remote(const IRemoteSerializable& serializable) const {
    // An empty result means that nothing is sent.
    if (auto message = serializable.ToRemoteDto()) Remote(std::move(*message));
}

void StatefulObject::Remote(RemoteMessage message) const {
    message.Data.Set(RemoteMessage::DispatchTopic, TopicId());
    Send(Constants::ToAllTopicId, message);
}

void StatefulObject::OnDispose() {
    // `_stateMachine` stays set after this, so `Activate` cannot make a second one.
    if (_stateMachine) _stateMachine->Dispose();
    _postClient->Dispose();
}

void StatefulObject::SetReceiver(std::function<void(const PostPackage&)> receive) {
    _postClient->SetReceivePostFunction(std::move(receive));
}

}  // namespace Game
