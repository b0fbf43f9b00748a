/*
 * Plays a shot twice: first with its pilot as controller, noting after each step what was sent and
 * where the shot was, then as a copy that is fed those messages. Record and LaunchCopy both build
 * the scene anew through SetScene, and Deliver posts a message straight to the topic it names. The
 * replay keeps the order of the recording, a step first and then that step's messages, because the
 * two runs are compared frame by frame. Other tests cut the messages off early or spoil their
 * numbers to see what the copy makes of it.
 */
#include <limits>
#include <set>
#include <span>

#include "weapon_test.h"

namespace Game {
namespace {

using enum RemoteMessageType;

/// A shot is recorded on the device that controls it, and played back to a copy that does not.
class RemoteShot : public WeaponTest {
protected:
    // One moment of a recording. The first is taken before any step and holds the launch itself;
    // the last is the one in which the shot was found disposed.
    struct Frame {
        std::vector<RemoteMessage> Sent;
        Vector2 Position;
        bool IsOnDisplay;
    };

    void SetUp() override { _sent = &Overhear<RemoteMessage>(Constants::ToAllTopicId); }

    void SetScene(const std::string& weapon, bool isController) {
        StartRange({"......#.",  //
                    "..b...#.",  //
                    "......#."});
        _shooter = AddShooter(weapon, {0, 0});
        GunnerOf(*_shooter).IsHere = isController;
        _enemy = AddShooter("Bullet", {4, 0}, Theirs);
        // Messages from building the scene are dropped, so that the first recorded frame starts
        // with the launch.
        _sent->clear();
    }

    /// What the shooter, its turret and its shot have sent since the last call.
    std::vector<RemoteMessage> TakeSent() {
        // The enemy's messages go out on the same topic and are dropped here. A message that names
        // no topic counts as "" and is dropped too.
        std::erase_if(*_sent, [&](const auto& message) { return !TopicOf(message).starts_with(_shooter->TopicId()); });
        return std::exchange(*_sent, {});
    }

    std::vector<Frame> Record(const std::string& weapon) {
        SetScene(weapon, true);
        const auto shot = Fire(*_shooter);
        std::vector<Frame> frames;
        for (;; Step()) {
            frames.push_back({TakeSent(), shot->GetPosition(), shot->IsOnDisplay()});
            // Tested after the frame is stored, so that the messages sent as the shot ended are
            // part of the recording.
            if (shot->IsDisposed()) return frames;
        }
    }

    /// A copy that has been told of the launch and of nothing else.
    Ref<AbstractAmmo> LaunchCopy(const std::string& weapon, const std::vector<Frame>& recording) {
        // StartRange restarts the numbering of gunners, so this shooter is "gunner1" again and the
        // recorded topics lead to it.
        SetScene(weapon, false);
        Deliver(recording.front().Sent);
        return dynamic_cast<AbstractAmmo*>(LauncherOf(*_shooter).LaunchedAmmos().at(0).Get());
    }

    static std::string TopicOf(const RemoteMessage& message) {
        return message.Data.GetString(RemoteMessage::DispatchTopic).value_or("");
    }
    static void Deliver(const std::vector<RemoteMessage>& messages) {
        for (const RemoteMessage& message : messages) Post(TopicOf(message), message);
    }

    std::vector<RemoteMessage>* _sent = nullptr;
    Ref<Tank> _shooter;
    Ref<Tank> _enemy;
};

TEST_F(RemoteShot, ACopyFollowsTheOriginalAndSendsNothing) {
    // The message types that each shot itself must send after its launch. An empty set means that
    // the launch alone is enough for the copy to follow.
    const std::pair<const char*, std::set<RemoteMessageType>> cases[] = {
        {"Bullet", {}},
        {"DoubleMoonSlash", {}},
        {"Mortar", {}},
        {"Missile", {MissileFly, MissileExplode}},
        {"FumaShuriken", {FumaShurikenExplode}},
        {"FireBall", {FireBallExplode}},
        {"Landmine", {LandmineIdle, LandmineWarning, LandmineExplode}},
        {"Laser", {LaserExecuting, LaserReducing}},
        {"ChainBola", {ChainBolaFlyOut, ChainBolaStopFlying, ChainBolaPullback, ChainBolaUnloading}},
    };
    for (const auto& [weapon, expectedTypes] : cases) {
        SCOPED_TRACE(weapon);
        const std::vector<Frame> recording = Record(weapon);
        // Has to be read before LaunchCopy, which replaces the enemy with a fresh one.
        const float loss = Loss(*_enemy);

        const auto copy = LaunchCopy(weapon, recording);
        const std::string topicId = copy->TopicId();
        std::set<RemoteMessageType> types;
        // LaunchCopy has already delivered the first frame; delivering it again would repeat the
        // launch message.
        for (const Frame& frame : std::span(recording).subspan(1)) {
            Step();
            Deliver(frame.Sent);
            for (const RemoteMessage& message : frame.Sent) {
                if (TopicOf(message) == topicId) types.insert(message.Type);
            }
            ASSERT_EQ(copy->IsOnDisplay(), frame.IsOnDisplay);
            ASSERT_LT(Distance(copy->GetPosition(), frame.Position), Tile / 4);
        }
        EXPECT_EQ(types, expectedTypes);
        EXPECT_LE(Finish(*copy), 20);
        EXPECT_NEAR(Loss(*_enemy), loss, 0.01f);
        EXPECT_TRUE(_shooter->Head().IsReadyToFire());
        // Deliver posts to the shot's own topics and not to the one overheard here, so anything
        // found would have been sent by the copy's side.
        EXPECT_TRUE(TakeSent().empty());
    }
}

TEST_F(RemoteShot, ACopyWaitsForItsControllerAndIsFinishedByWhoeverTakesOver) {
    for (const char* weapon : {"Landmine", "Laser", "ChainBola"}) {
        const std::vector<Frame> recording = Record(weapon);
        // The owner falls silent after each of its messages in turn.
        for (size_t last = 0; last + 1 < recording.size(); ++last) {
            if (recording[last].Sent.empty()) continue;
            SCOPED_TRACE(weapon + (" after frame " + std::to_string(last)));
            const auto copy = LaunchCopy(weapon, recording);
            for (size_t frame = 1; frame <= last; ++frame) {
                Step();
                Deliver(recording[frame].Sent);
            }
            Wait(7000);
            const std::set<RemoteMessageType> endings{LandmineExplode, LaserReducing, ChainBolaUnloading};
            // After one of these messages the copy may end without its controller, so there is no
            // waiting left to check.
            if (endings.contains(recording[last].Sent.back().Type)) continue;
            ASSERT_FALSE(copy->IsDisposed());

            // This device now decides for the shooter, so the waiting copy has to end by itself
            // and report it.
            GunnerOf(*_shooter).IsHere = true;
            Finish(*copy);
            EXPECT_TRUE(_shooter->Head().IsReadyToFire());
            EXPECT_FALSE(TakeSent().empty());
        }
    }
}

TEST_F(RemoteShot, AMineShotToPiecesIsReportedByItsController) {
    SetScene("Landmine", true);
    const auto mine = Fire(*_shooter);
    Wait(1000);
    // Clears what the mine has sent so far, so that the single message counted below can come only
    // from the hit.
    TakeSent();
    Hurt(*mine, 4, *_enemy);
    const std::vector<RemoteMessage> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Type, LandmineExplode);
}

TEST_F(RemoteShot, PlacesAndSizesFarOutsideTheMapAreIgnored) {
    // Works on its own copy of the message and replaces one entry, so the original can still be
    // delivered afterwards. Whole numbers become the largest int32_t, whatever far is.
    const auto spoil = [](RemoteMessage message, const MapData::Entry& entry, float far) {
        const bool isTile = std::holds_alternative<int32_t>(entry.second);
        message.Data.Set(entry.first, isTile ? MapData::Value(std::numeric_limits<int32_t>::max()) : far);
        return message;
    };
    for (const char* weapon : {"Missile", "FireBall", "Landmine", "Laser", "ChainBola"}) {
        SCOPED_TRACE(weapon);
        const std::vector<Frame> recording = Record(weapon);
        const auto copy = LaunchCopy(weapon, recording);
        _enemy->TriggerDelete();  // So that only a message moves the copy on.
        int spoilt = 0;
        for (const Frame& frame : std::span(recording).subspan(1)) {
            Step();
            for (const RemoteMessage& message : frame.Sent) {
                // A bola's first flight message only says "go".
                const bool isSignal = message.Type == ChainBolaFlyOut && !copy->IsOnDisplay();
                if (TopicOf(message) != copy->TopicId() || isSignal) continue;
                for (const MapData::Entry& entry : message.Data.Entries()) {
                    if (!message.Data.Find<float>(entry.first) && !message.Data.Find<int32_t>(entry.first)) continue;
                    // NaN is tried as well because comparisons such as < and > are false for it,
                    // so a range check that only looks for values that are too large or too small
                    // lets it pass.
                    for (const float far : {1e30f, -1e5f, std::numeric_limits<float>::quiet_NaN()}) {
                        const State* state = copy->StatefulObj().CurrentState();
                        const Vector2 target = copy->TargetPos();
                        // Moved aside by 1 first: a message that wrote the old target back would
                        // otherwise look as if it had been ignored.
                        copy->SetTargetPosition(target + Vector2{1, 0});
                        Deliver({spoil(message, entry, far)});
                        ASSERT_EQ(copy->StatefulObj().CurrentState(), state) << entry.first;
                        ASSERT_EQ(copy->TargetPos(), (target + Vector2{1, 0})) << entry.first;
                        copy->SetTargetPosition(target);
                        ++spoilt;
                    }
                }
            }
            // The unspoilt message then moves the copy on, so that the next one meets the state it
            // was meant for.
            Deliver(frame.Sent);
        }
        // Without this, a weapon whose messages were all skipped would pass untested.
        EXPECT_GT(spoilt, 0);
    }
}

}  // namespace
}  // namespace Game
