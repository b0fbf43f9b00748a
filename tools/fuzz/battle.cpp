// The whole game in an online battle, with the real room client. The server and the other players send what they like,
// mostly in a form that gets past the checks, while frames run and the local player drives and shoots.

#include <array>

#include <fmt/core.h>

#include "battlefield/buildings.h"
#include "battlefield/map/collider_layer.h"
#include "battlefield/map/tile_map_manager.h"
#include "data/account_manager.h"
#include "data/constants.h"
#include "data/remote_message.h"
#include "framework/json_array_parser.h"
#include "playing.h"
#include "rooms/room_client.h"
#include "rooms/room_hub.h"
#include "rooms/server_link.h"
#include "rooms/wire_format.h"
#include "shell/remote_post_client.h"

namespace Fuzz {
namespace {

using namespace Game;
using enum RemoteMessageType;
using Report = Rooms::Wire::Report;
using Packets = std::vector<std::string>;

// The server's numbers for the players. The local one becomes the master when the first leaves.
constexpr int Master = 1, Guest = 2, Local = 3, Latecomer = 4;
// Checked between two acts, so a run may pass it by part of the last wait.
constexpr int MaxFrames = 900;
constexpr const char* ClockTopic = "_timeManager_";

// The client's end of the connection. It hands over the packets that Others has queued, and puts
// what the client sends before a hub, as the local player's packets, to see whether the hub
// accepts them.
class ScriptedLink final : public Rooms::IServerLink {
public:
    explicit ScriptedLink(Packets& inbox) : _inbox(inbox) {}

    void Send(std::string packet) override {
        Require(_hub.Receive(Local, packet), "nobody can make the game send what the server would drop it for");
    }
    void Close() override { _isClosed = true; }
    bool IsClosing() const override { return _isClosed; }
    bool HasEnded() const override { return _isClosed; }
    // The exchange leaves the inbox empty, so a packet is delivered once.
    Packets TakeReceived() override { return std::exchange(_inbox, {}); }

private:
    // Owned by Run, because the client creates the link while Others goes on filling the same
    // list.
    Packets& _inbox;
    // Its output goes nowhere; only the verdict of Receive matters here.
    Rooms::RoomHub _hub{[](auto...) {}};
    bool _isClosed = false;
};

/// Everything on the far side of the link.
class Others {
public:
    Others(Playtest& game, Choices& choices, Packets& inbox) : _game(game), _choices(choices), _inbox(inbox) {}

    // Brings the game from its cover into a running battle. The order matters: the welcome opens
    // the lobby, and the user ids must be chosen before FillRoom, as Player reads them.
    void StartBattle() {
        _game.WaitForCover();
        _game.Wait(800);
        _game.Enter(HiddenMode::Online);
        Tell([](Report& report) { report.mutable_welcome(); });
        Require(_game.WaitUntil([&] { return _game.Look().State == "GameLobbyState"; }), "the lobby opens");

        const std::string me = AccountManager::Mine().userId;
        // A player's place is the server's number less one, so Local, number 3, is at index 2. The
        // last two places belong to the computer pilots that are announced below.
        _userIds = {AnyUserId("master"), AnyUserId("guest"), me, AiId(0), AiId(1)};
        Tell([&](Report& report) { FillRoom(report); });
        Tell([](Report& report) { report.mutable_room_changed()->set_is_open(false); });
        Send(Master, GameRoom, std::string(Constants::QorGameTopicId),
             MapData()
                 .Set("mrn", std::string("bloodWallCity"))
                 .Set("po", JsonArrayParser::ToJson(std::vector{0, 1, 2, 3, 4, 5, 6, 7})));
        for (int index : {0, 1}) Send(Master, GamePlay, std::string(Constants::QorGameTopicId), AiFields(index));
        Play(_game, 2);
        Require(_game.Look().State == "GameMultiPlayerState", "the battle starts");
        // These frames do not count towards MaxFrames.
        Play(_game, _choices.Among({120, 1}));
    }

    // Takes one step, weighted by a byte's 256 values: 190 send a message, 45 let frames pass, 17
    // use the controls, 3 change the room and the last one queues raw bytes that need not be a
    // report at all.
    void Act() {
        const int choice = _choices.Between(0, 255);
        if (choice < 190) return SendMessage();
        if (choice < 235) return Pass(_choices.Among({1, 2, 6, 30}));
        if (choice < 252) return UseControls();
        if (choice < 255) return ChangeRoom();
        _inbox.push_back(_choices.Bytes());
    }

    bool IsOver() const { return _frames >= MaxFrames; }

private:
    static std::string AiId(int index) { return fmt::format("{}{}", AccountModel::AiPrefix, index); }

    /// A pilot listens on its player's id, so an id may be made to look like another topic.
    std::string AnyUserId(const char* usual) {
        if (!_choices.OneIn(8)) return usual;
        // Tank topics are a user id followed by "_T", so a player called "guest_T" has the same id
        // as the topic of the guest's tank. The other entries collide with the clock, another
        // player or a pilot, or are empty.
        return _choices.Among<std::string>({ClockTopic, "master", "master_", "guest_T", "", AiId(0)});
    }

    Rooms::Wire::Player Player(int id) {
        // The number must be from 1 to 5. The latecomer, number 4, gets index 3 and so shares the
        // id of the first computer pilot.
        const MapData properties = MapData().Set(RoomRoster::UuidProperty, _userIds[id - 1]);
        Rooms::Wire::Player player = Rooms::ToWire(RoomPlayer{id, "player", properties});
        player.set_id(id);
        return player;
    }

    void FillRoom(Report& report) {
        for (int id : {Master, Guest, Local}) *report.mutable_joined_room()->add_players() = Player(id);
    }

    // Lets the caller fill one report and queues it in serialised form. The client sees it only
    // when it next empties the inbox, so frames must pass before it has an effect.
    template <class Fill>
    void Tell(Fill fill) {
        Report report;
        fill(report);
        _inbox.push_back(report.SerializeAsString());
    }

    // Wraps a game message as an event from the sender. The kind lies in the outer map, while the
    // topic joins the fields in the inner one; the fields are taken by value because the topic is
    // added to them.
    void Send(int sender, RemoteMessageType kind, const std::string& topic, MapData fields) {
        MapData content;
        content.Set(RemotePostClient::RemoteDataType, static_cast<int>(kind));
        content.SetMapData(RemotePostClient::RemoteData, fields.Set(RemoteMessage::DispatchTopic, topic));
        Tell([&](Report& report) {
            report.mutable_events()->set_sender_id(sender);
            auto& event = *report.mutable_events()->add_events();
            event.set_code(RemotePostClient::SyncEventCode);
            *event.mutable_content() = Rooms::ToWire(content);
        });
    }

    void SendMessage() {
        const int driver = _choices.Between(0, static_cast<int>(_userIds.size()) - 1);
        // The master speaks for itself, the local player and both pilots, and the guest for
        // itself. One message in 16 ignores this and may come from any of the four numbers, or
        // from none of them when Int strays.
        const int sender = _choices.OneIn(16) ? _choices.Int(Master, Latecomer) : driver == 1 ? Guest : Master;
        const RemoteMessageType kind = AnyKind();
        // One topic in 16 is made for another kind, so that a listener also gets messages it does
        // not expect.
        const std::string topic = _choices.Text(TopicFor(_choices.OneIn(16) ? AnyKind() : kind, driver));
        Send(sender, kind, topic, kind == GamePlay ? AiFields(_choices.Between(0, 12)) : Fields());
    }

    // Favours kinds that need a certain state or sequence. A fifth are turret kinds, a third of
    // the rest belong to the chains, and the remaining 8 in 15 are drawn from the whole range.
    RemoteMessageType AnyKind() {
        // Ammunition listens only once it has been fired, and a turret fires only when it is ready.
        if (_choices.OneIn(5)) return _choices.Among({TankHeadFire, TankHeadReady});
        // These come in chains, which chance alone would seldom follow to the end.
        if (_choices.OneIn(3)) {
            return _choices.Among({LandmineIdle, LandmineWarning, LaserExecuting, ChainBolaFlyOut, ChainBolaStopFlying,
                                   ChainBolaPullback, ChainBolaUnloading});
        }
        // Int may stray outside the range, which gives a kind that the enum does not name. Kinds
        // placed after FireBallExplode would come up only in that way.
        const auto kind = static_cast<RemoteMessageType>(_choices.Int(0, static_cast<int>(FireBallExplode)));
        // There would soon be no tank left.
        return kind == TankMainExplode && !_choices.OneIn(8) ? OperatingMove : kind;
    }

    // Finds the topic by comparing positions in the enum, so the order of the kinds matters here.
    // A kind that no test catches goes to one of two numbered topics below the turret, such as
    // "guest_T_H_1".
    std::string TopicFor(RemoteMessageType kind, int driver) {
        const std::string tank = _userIds[driver] + "_T";
        if (kind <= OperatingStatic) return tank;
        if (kind <= TankHeadFire) return tank + "_H";
        if (kind <= GamePlay) return std::string(Constants::QorGameTopicId);
        if (kind == GameDurationSyncRequest || kind == GameDurationSyncReturn) return ClockTopic;
        if (kind == BuildingIdle) return AnyBrick();
        return fmt::format("{}_H_{}", tank, _choices.Between(1, 2));
    }

    std::string AnyBrick() {
        // The local player may have left the battle by now, and then there is no map to pick from.
        if (!TileMapManager::Exists()) return {};
        const auto& bricks = TileMapManager::Current().BuildingLayer().Children();
        // The cast is to a reference and throws if a child of this layer is no building.
        return bricks.empty() ? "" : dynamic_cast<AbstractBuilding&>(*_choices.Among(bricks)).TopicId();
    }

    /// The fields of all kinds at once, since a handler reads only its own.
    MapData Fields() {
        MapData fields;
        // Keys of one group share a single value, so "x" and "tx" agree within a message.
        const auto set = [&](std::initializer_list<const char*> keys, const MapData::Value& value) {
            for (const char* key : keys) fields.Set(key, value);
        };
        set({"x", "tx", "px", "_x", "w"}, _choices.Float(-200, 2600));
        set({"y", "ty", "py", "_y", "h"}, _choices.Float(-200, 2600));
        set({"rot", "syHp", "rh"}, _choices.Float(-40, 400));
        set({"dx"}, _choices.Int(-1, 1));
        set({"dy"}, _choices.Int(-1, 1));
        set({"tlx", "tly"}, _choices.Int(-2, 32));
        set({"eqi"}, _choices.Int(0, 3));
        set({"slc"}, _choices.Int(1, 2));
        set({"ist", "ie"}, _choices.OneIn(2));
        set({"reqCd", "diff"}, _choices.Among<int64_t>({0, INT64_MIN, INT64_MAX}));
        set({"by", "from", "to", "ctid"}, _choices.Among(_userIds));
        // A text that fills the request limit by itself: a packet in which the game repeated it
        // would be too long for that limit.
        if (_choices.OneIn(32)) set({"by", "ctid"}, std::string(Rooms::MaxRequestBytes, 'x'));
        // Puts the value of one key under another, so a handler may find a text where it expects a
        // number.
        if (_choices.OneIn(32)) fields.Set(_choices.Among(fields.ListKeys()), _choices.Among(fields.ListValues()));
        return fields;
    }

    MapData AiFields(int index) {
        MapData fields;
        fields.Set("aamjs", _choices.Text(AccountModel{.userId = AiId(index)}.ToJsonString()));
        fields.Set("aix", _choices.Int(0, 29)).Set("aiy", _choices.Int(0, 29)).Set("tid", _choices.Int(0, 3));
        // True only for 11 and 12 of the indexes that SendMessage draws.
        return fields.Set("aac", index > 10);
    }

    void ChangeRoom() {
        const int id = _choices.Between(Master, Latecomer);
        Tell([&](Report& report) {
            // Cases 0 to 5 come up once in 24 each. The other 18 let a player leave, who may be
            // the local one or one who has left already.
            switch (_choices.Between(0, 23)) {
                case 0: *report.mutable_player_entered() = Player(id); break;
                case 1: *report.mutable_player_changed() = Player(id); break;
                case 2: report.mutable_room_changed()->set_is_open(true); break;
                case 3: report.mutable_left_room(); break;
                case 4: FillRoom(report); break;
                // The local side hangs up here, and the report that follows is empty.
                case 5: _game.Device().Rooms().Disconnect(); break;
                default: report.set_player_left(id);
            }
        });
    }

    void UseControls() {
        const int finger = _choices.Between(0, 1);
        const Vector2 point = Vector2Int{_choices.Between(-35, 35), _choices.Between(-63, 63)}.ToVector2() * 10;
        // A finger must be down before it can move or be lifted, so a free one presses first.
        // Points lie on a grid of 10 units, up to 350 sideways and 630 up or down.
        if (!_game.IsPressing(finger)) return _game.Press(point, finger);
        _choices.OneIn(2) ? _game.Release(finger) : _game.Move(point, finger);
    }

    void Pass(int frames) {
        Play(_game, frames);
        _frames += frames;
    }

    // All three belong to Run and outlive this object.
    Playtest& _game;
    Choices& _choices;
    Packets& _inbox;
    /// The three players', then two computer pilots'.
    std::array<std::string, 5> _userIds;
    int _frames = 0;
};

}  // namespace

std::vector<std::string> Seeds() { return Noise(24, 8000); }

void Run(std::string_view input) {
    Choices choices(input);
    Packets inbox;
    // The link factory refers to the inbox, which is declared before the game starts and so is
    // still there when the client is taken down.
    const PlaytestOptions options{
        .RoomService = Rooms::MakeRoomClient([&] { return std::make_unique<ScriptedLink>(inbox); }),
        .Prepare = [](HeadlessPlatform& device) { device.Web().IsOnline = true; }};
    WithGame(options, [&](Playtest& game) {
        Others others(game, choices, inbox);
        others.StartBattle();
        while (choices.HasMore() && !others.IsOver()) others.Act();
    });
}

}  // namespace Fuzz
