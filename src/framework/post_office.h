#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/object.h"
#include "core/singleton.h"
#include "framework/post_package.h"

namespace QorLib {

/// A mailbox. It starts subscribed to its own id, and can still send after it is disposed.
class PostClient : public virtual Object {
public:
    using ReceiveFunction = std::function<void(const PostPackage&)>;

    explicit PostClient(std::string postId);
    ~PostClient() override;

    const std::string& PostId() const { return _postId; }

    void Subscribe(std::string_view topicId);
    void UnSubscribe(std::string_view topicId);

    /// Returns when every subscriber of the topic has handled the post.
    void Send(std::string_view toTopicId, PostData data) const;
    void Send(const std::vector<std::string>& toTopicIds, PostData data) const;

    /// Posts that arrive before this is set are dropped.
    virtual void SetReceivePostFunction(ReceiveFunction receive) { _receive = std::move(receive); }

protected:
    void OnDispose() override { LeaveAllTopics(); }

private:
    friend class PostOffice;

    void LeaveAllTopics();

    std::string _postId;
    ReceiveFunction _receive;
    std::vector<std::string> _topics;
};

/// Delivers a post to a topic's mailboxes in the order they subscribed. Receivers may send, subscribe and leave during
/// a delivery: one that joins gets the post too, one that leaves before its turn does not, and nobody is skipped.
/// Once all have left the post is spent, so it never reaches the successor of an object that it has ended.
class PostOffice final : public Singleton<PostOffice> {
public:
    void SendMessage(std::string_view senderId, std::string_view toTopicId, PostData data);

private:
    friend class PostClient;

    struct Topic {
        std::vector<PostClient*> Clients;  ///< A leaver's place is null while deliveries are under way.
        int Deliveries = 0;
        bool HasGaps = false;
        /// Goes up when the last subscriber leaves, which ends the deliveries under way.
        int Generation = 0;
    };

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void AddClient(std::string_view topicId, PostClient& client);
    void RemoveClient(std::string_view topicId, PostClient& client);
    void Tidy(std::string_view topicId, Topic& topic);

    std::unordered_map<std::string, Topic, TextHash, std::equal_to<>> _topics;
};

}  // namespace QorLib
