/*
 * Routes posts by topic id. A client keeps the ids it has joined and the office keeps raw pointers
 * to the clients of a topic, so both lists change together, and a client leaves its topics before
 * it dies. As receivers may change a list during a delivery, leaving just blanks a place, and
 * `Tidy` closes the gaps afterwards.
 */
#include "framework/post_office.h"

#include <algorithm>

namespace QorLib {

PostClient::PostClient(std::string postId) : _postId(std::move(postId)) { Subscribe(_postId); }

PostClient::~PostClient() { LeaveAllTopics(); }

void PostClient::Subscribe(std::string_view topicId) {
    if (IsDisposed() || std::ranges::find(_topics, topicId) != _topics.end()) return;
    _topics.emplace_back(topicId);
    PostOffice::Instance().AddClient(topicId, *this);
}

void PostClient::UnSubscribe(std::string_view topicId) {
    if (std::erase(_topics, topicId) > 0) PostOffice::Instance().RemoveClient(topicId, *this);
}

void PostClient::Send(std::string_view toTopicId, PostData data) const {
    PostOffice::Instance().SendMessage(_postId, toTopicId, data);
}

void PostClient::Send(const std::vector<std::string>& toTopicIds, PostData data) const {
    for (const std::string& topicId : toTopicIds) Send(topicId, data);
}

void PostClient::LeaveAllTopics() {
    // At shutdown the office may be gone first, and then there is no list to leave.
    if (PostOffice::Exists()) {
        for (const std::string& topicId : _topics) PostOffice::Instance().RemoveClient(topicId, *this);
    }
    _topics.clear();
}

void PostOffice::SendMessage(std::string_view senderId, std::string_view toTopicId, PostData data) {
    const auto found = _topics.find(toTopicId);
    if (toTopicId.empty() || found == _topics.end()) return;

    // A receiver may end whatever owns the caller's text, but the topic stays until its last delivery is over.
    const PostPackage package{data, senderId, found->first};
    // This reference survives new topics, because an `unordered_map` does not move its elements
    // when it grows.
    Topic& topic = found->second;
    const auto finish = [&] {
        --topic.Deliveries;
        Tidy(package.ToTopicId, topic);
    };

    const int generation = topic.Generation;
    ++topic.Deliveries;
    try {
        // The index and the fresh `size()` allow for clients that subscribe meanwhile, which can
        // reallocate the vector.
        for (size_t i = 0; i < topic.Clients.size() && topic.Generation == generation; ++i) {
            if (const PostClient* client = topic.Clients[i]; client && client->_receive) client->_receive(package);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void PostOffice::AddClient(std::string_view topicId, PostClient& client) {
    auto found = _topics.find(topicId);
    if (found == _topics.end()) found = _topics.emplace(topicId, Topic{}).first;
    found->second.Clients.push_back(&client);
}

void PostOffice::RemoveClient(std::string_view topicId, PostClient& client) {
    const auto found = _topics.find(topicId);
    if (found == _topics.end()) return;
    Topic& topic = found->second;
    std::ranges::replace(topic.Clients, &client, nullptr);
    topic.HasGaps = true;
    // If the sole client leaves while receiving and another joins, the newcomer sits at index 1,
    // but the generation has gone from 0 to 1 and the loop ends.
    if (std::ranges::none_of(topic.Clients, std::identity())) ++topic.Generation;
    Tidy(topicId, topic);
}

void PostOffice::Tidy(std::string_view topicId, Topic& topic) {
    // The order of the tests matters: during a delivery `HasGaps` has to stay set, so that the
    // last one to finish still tidies up.
    if (topic.Deliveries > 0 || !std::exchange(topic.HasGaps, false)) return;
    std::erase(topic.Clients, nullptr);
    if (topic.Clients.empty()) _topics.erase(_topics.find(topicId));
}

}  // namespace QorLib
