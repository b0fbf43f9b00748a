/*
 * Checks who hears a post when receivers appear, vanish, send or throw in the middle of a
 * delivery. Each subscriber adds its name to _heard before running its own action, so the string
 * gives the order of delivery.
 */
#include "framework/post_office.h"

#include "support/engine_test.h"

namespace QorLib {
namespace {

class Posts : public EngineTest {
protected:
    Ref<PostClient> Subscriber(
        const std::string& name, Callback then = [] {}) {
        auto client = Make<PostClient>(name);
        client->Subscribe("news");
        // The second subscription must not make the client hear a post twice.
        client->Subscribe("news");
        client->SetReceivePostFunction([this, name, then](const PostPackage&) {
            _heard += name;
            then();
        });
        return client;
    }

    std::string Broadcast() {
        _heard.clear();
        PostOffice::Instance().SendMessage("test", "news", {});
        return _heard;
    }

    std::string _heard;
};

TEST_F(Posts, ReceiversMayComeAndGoDuringADelivery) {
    Ref<PostClient> a, b, c, d, late;
    a = Subscriber("a");
    b = Subscriber("b", [&] {
        a->UnSubscribe("news");
        b->Dispose();
        d->Dispose();
        late = Subscriber("e");
    });
    c = Subscriber("c");
    d = Subscriber("d");
    // The newcomer joins the running delivery at its end, while d is skipped although its turn had
    // not come.
    EXPECT_EQ(Broadcast(), "abce");
    EXPECT_EQ(Broadcast(), "ce");

    c = nullptr;
    Step();
    EXPECT_EQ(Broadcast(), "e");
}

TEST_F(Posts, APostThatEndsItsLastReceiverDoesNotReachTheSuccessor) {
    Ref<PostClient> first, second;
    first = Subscriber("a", [&] {
        first->Dispose();
        second = Subscriber("b");
    });
    // Here the topic lost its last receiver first, so the newcomer waits for the next post.
    EXPECT_EQ(Broadcast(), "a");
    EXPECT_EQ(Broadcast(), "b");
}

TEST_F(Posts, ANestedPostCompletesFirstAndAnErrorReachesTheSender) {
    Ref<PostClient> a = Subscriber("a", [&] { a->Send("c", {}); });
    const auto b = Subscriber("b", [] { throw std::runtime_error("on purpose"); });
    const auto c = Subscriber("c");
    EXPECT_THROW(Broadcast(), std::runtime_error);
    // The post to c by name finishes before b's turn; b's error then keeps the broadcast from c.
    EXPECT_EQ(_heard, "acb");
    b->Dispose();
    EXPECT_EQ(Broadcast(), "acc");
}

}  // namespace
}  // namespace QorLib
