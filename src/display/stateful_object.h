#pragma once

#include <string>
#include <vector>

#include "data/game_namespace.h"
#include "framework/state.h"

namespace QorLib {
class PostClient;
}

namespace Game {

class IRemoteSerializable;
struct RemoteMessage;

/// An address on the bus and, once activated, the state machine that receives what is sent there.
class StatefulObject : public virtual Object {
public:
    explicit StatefulObject(std::string topicId);

    const std::string& TopicId() const;

    /// Only the first call counts. Posts that came before it were dropped.
    void Activate(const Ref<State>& firstState);

    /// Has posts handled by members of the owner: `ActivateWithoutStateMachine(this, &List::ProcessRamvelCommand)`.
    template <class Target, class... Classes, IPostData... Payloads>
    void ActivateWithoutStateMachine(Target* target, void (Classes::*... handlers)(const Payloads&)) {
        SetReceiver([=](const PostPackage& package) {
            ((package.Data.As<Payloads>() ? (target->*handlers)(*package.Data.As<Payloads>()) : void()), ...);
        });
    }

    /// Null before activation and after the machine has ended.
    State* CurrentState() const;
    /// Switches the state from outside, once activated.
    void Goto(const Ref<State>& next);

    void Subscribe(std::string_view topicId);
    void UnSubscribe(std::string_view topicId);
    /// `Send(topicId, TankCommand{.ExitGame = true})`. Works even after disposal.
    void Send(std::string_view toTopicId, PostData data) const;
    void Send(const std::vector<std::string>& toTopicIds, PostData data) const;

    /// Sends to this object's copies on the other devices.
    void Remote(const IRemoteSerializable& serializable) const;
    void Remote(RemoteMessage message) const;

protected:
    void OnDispose() override;

private:
    void SetReceiver(std::function<void(const PostPackage&)> receive);

    Ref<PostClient> _postClient;
    Ref<StateMachine> _stateMachine;
};

}  // namespace Game
