#include <fmt/core.h>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank.h"
#include "data/remote_message.h"
#include "display/icon_text_button.h"
#include "display/shown_labels.h"
#include "display/utf8.h"
#include "framework/i18n.h"
#include "framework/list_utils.h"
#include "modes/game_lobby_state.h"
#include "modes/game_multi_player_state.h"
#include "modes/game_room_state.h"
#include "rooms/names.h"
#include "scene/stage.h"
#include "shell/game_cover_state.h"
#include "shell/shell_test.h"

namespace Game {
namespace {

using enum RemoteMessageType;

constexpr const char* StartButton = "作戰開始";
// The entry at a seat's place is the index of its start position: the first seat gets start 3, the
// second start 0 and the third start 7.
constexpr const char* Order = R"({"value":[3,0,7,1,6,2,5,4]})";
const std::string Ai(AccountModel::AiPrefix);

RoomPlayer Player(int id, const std::string& uuid) { return {id, uuid, MapData().Set("uuid", uuid)}; }

/// Where the buttons stand on the stage, hidden or not.
void CollectButtons(const Node& node, std::vector<Rect>& buttons) {
    // The walk stops at a button and does not search its children, so a button built from further
    // nodes is counted once.
    if (const auto* button = dynamic_cast<const IconTextButton*>(&node))
        return buttons.push_back(StageBounds(*button, button->HitRect()));
    for (const Ref<Node>& child : node.Children()) CollectButtons(*child, buttons);
}

RemoteMessage About(std::string_view topicId, RemoteMessageType kind, MapData data = {}) {
    // The topic travels inside the data map, beside the fields that the test supplies.
    return {kind, data.Set(RemoteMessage::DispatchTopic, std::string(topicId))};
}

/// This device is Bob's, the second of three. The test speaks for the server and the others.
class Online : public ShellTest {
protected:
    // The service is connected and filled before the room page is entered, because the page starts
    // from whatever the service holds. Ann stands first in the list and so plays the master.
    Online() {
        Rooms().Connected = true;
        Rooms().Everybody = {Player(1, "ann"), Player(2, "bob"), Player(3, "cy")};
        Rooms().Local = Rooms().Everybody[1];
        Enter<GameRoomState>();
    }

    void ReportRoom(bool isOpen) { Rooms().Report(&IRoomListener::OnRoomPropertiesUpdate, RoomInfo{.IsOpen = isOpen}); }

    void Leave(size_t place) {
        auto& players = Rooms().Everybody;
        // The copy is needed because the erase below destroys the list's own entry, while the
        // report still has to name the leaver.
        const RoomPlayer leaver = players[place];
        players.erase(players.begin() + static_cast<ptrdiff_t>(place));
        // Whoever is first in the list is the master. When ann leaves place 0, bob moves to the
        // front and this device is master before any listener hears of it.
        Rooms().Master = players.front().Id == Rooms().Local.Id;
        Rooms().Report(&IRoomListener::OnPlayerLeftRoom, leaver);
        if (place == 0) Rooms().Report(&IRoomListener::OnMasterClientSwitched, players.front());
    }

    void Hear(int senderId, const RemoteMessage& message) {
        MapData content;
        // Type and data are packed under separate keys of one map. The event is marked as the
        // master's if the sender is first in the list at this moment, so id 1 loses that mark
        // after Leave(0).
        content.Set("RDT_", static_cast<int>(message.Type)).SetMapData("RD_", message.Data);
        Rooms().Report(&IRoomListener::OnEvent, RoomEvent{69, senderId, senderId == Rooms().Everybody[0].Id, content});
    }

    void HearStart(int senderId = 1, const std::string& map = "bloodWallCity", const std::string& order = Order) {
        Hear(senderId, About(Constants::QorGameTopicId, GameRoom, MapData().Set("mrn", map).Set("po", order)));
    }

    void HearAi(const std::string& account, Vector2Int tile = {5, 14}) {
        MapData data;
        data.Set("aamjs", account).Set("aix", tile.x).Set("aiy", tile.y).Set("tid", 3);
        Hear(1, About(Constants::QorGameTopicId, GamePlay, data));
    }

    // Doubled braces are fmt's escape for single ones, so number 0 gives a JSON object whose
    // userId is the computer prefix followed by 0.
    static std::string AiAccount(int number) { return fmt::format(R"({{"userId":"{}{}"}})", Ai, number); }
    static std::vector<Tank*> Tanks() { return TileMapManager::Current().GetAllTanksOfTankLayer(); }
    static Vector2 Start(int index) { return TileMapManager::Current().PlayerRebornPositions()[index]; }

    static Tank& TankOf(const std::string& userId) {
        for (Tank* tank : Tanks()) {
            if (tank->Owner()->TopicId() == userId) return *tank;
        }
        // Throwing ends the test with the missing name, where a null result would crash at the
        // first use.
        throw std::runtime_error("no tank of " + userId);
    }

    bool HasAsked(const std::string& request) { return ListUtils::Contains(Rooms().Requests, request); }
};

TEST_F(Online, TheLobbyListsRoomsAndKeepsOneAccountOutOfARoomItIsIn) {
    Enter<GameLobbyState>();
    Rooms().Report(&IRoomListener::OnRoomListUpdate, std::vector<RoomInfo>{{"a", 1, 8}, {"b", 7, 8}});
    const std::string list = "遊戲大廳\n遊戲室列表:\n[a 1/8]\n[b 7/8]\n點選按鈕加入";
    EXPECT_TRUE(Shows(list));

    TapLabel("隨機加入");
    // The second tap comes while the first request is still unanswered, so the list of requests
    // below has a single JoinRandomRoom before LeaveRoom.
    TapLabel("隨機加入");
    // Id 1 now carries the same uuid as this device, so the room that reports the join already
    // holds this account and must be left again.
    Rooms().Everybody[0] = Player(1, "bob");
    Rooms().Report(&IRoomListener::OnJoinedRoom);
    EXPECT_TRUE(WaitUntil([] { return Shows(I18N::Translate("PlayerAlreadyInGameRoom", "bob")); }));
    EXPECT_FALSE(Shows(list)) << "the title makes way for the notice";
    Wait(3000);
    EXPECT_TRUE(Shows(list));
    TapLabel("隨機加入");

    Rooms().Lobby = true;
    // Leaving takes two steps. The tap only sends the request, and the state changes once the
    // service reports that the lobby has been left.
    TapLabel("返回首頁");
    EXPECT_EQ(Rooms().Requests,
              (std::vector<std::string>{"JoinLobby", "JoinRandomRoom", "LeaveRoom", "JoinRandomRoom", "LeaveLobby"}));
    EXPECT_TRUE(IsIn<GameLobbyState>());
    Rooms().Report(&IRoomListener::OnLeftLobby);
    EXPECT_TRUE(IsIn<GameCoverState>());
}

TEST_F(Online, TheLobbyListsAsManyRoomsAsFitBetweenItsButtons) {
    Enter<GameLobbyState>();
    std::vector<RoomInfo> rooms;
    for (int i = 0; i < 60; ++i) rooms.push_back({fmt::format("test room_{:02}", i), 1, 8});
    rooms[1].Name = std::string(40, 'W');  // Wider than the screen, as a careless server might let through.
    Rooms().Report(&IRoomListener::OnRoomListUpdate, rooms);

    const auto labels = ShownLabels();
    const auto title =
        std::ranges::find_if(labels, [](const ShownLabel& label) { return label.Text.find("[") != std::string::npos; });
    ASSERT_NE(title, labels.end());
    // The list goes from room_00 straight to room_02. The entry that is too wide is passed over,
    // and the rooms after it still get their lines.
    EXPECT_TRUE(title->Text.starts_with("遊戲大廳\n遊戲室列表:\n[test room_00 1/8]\n[test room_02 1/8]\n"));
    EXPECT_TRUE(title->Text.ends_with("\n點選按鈕加入"));
    const Rect bounds = title->Bounds;
    EXPECT_TRUE(bounds.x >= -Stage::HalfWidth && bounds.Right() <= Stage::HalfWidth);

    std::vector<Rect> buttons;
    CollectButtons(Stage::Instance(), buttons);
    ASSERT_EQ(buttons.size(), 2);
    for (const Rect button : buttons) {
        // A rectangle's y is its lower edge and grows upwards. For a button above the middle the
        // gap runs from the list's top to the button's bottom; for one below, from the button's
        // top to the list's bottom. Zero or less would be contact or overlap, and the upper limit
        // catches a list that stops while there is still room.
        const float gap = button.y > 0 ? button.y - bounds.Top() : bounds.y - button.Top();
        EXPECT_TRUE(gap > 0 && gap < 2 * Constants::FontSize32) << gap << " between the list and a button";
    }
}

TEST_F(Online, TheNewsOfTheLongestNicknameFitsTheRoomPage) {
    Rooms().Master = true;
    const RoomPlayer longest = Player(4, "遊戲室遊戲室遊戲室遊戲室");
    // Three characters four times over make twelve. The check keeps the name at the limit if
    // MaxNicknameCharacters ever changes.
    ASSERT_EQ(Utf8::Characters(longest.NickName).size(), Rooms::MaxNicknameCharacters);
    const auto newsOnScreen = [](const char* happening) {
        const auto labels = ShownLabels();
        const auto news = std::ranges::find_if(
            labels, [&](const ShownLabel& label) { return label.Text.find(happening) != std::string::npos; });
        return news != labels.end() && news->Bounds.x >= -Stage::HalfWidth && news->Bounds.Right() <= Stage::HalfWidth;
    };
    Rooms().Everybody.push_back(longest);
    Rooms().Report(&IRoomListener::OnPlayerEnteredRoom, longest);
    EXPECT_TRUE(newsOnScreen("]進入遊戲室"));

    // The places shift with each departure: ann goes from 0, then cy from 1, then the long name,
    // which has moved down to 1. It leaves last, so the news on the page is about it.
    for (const size_t place : {0, 1, 1}) Leave(place);
    EXPECT_TRUE(newsOnScreen("]離開遊戲室"));
}

TEST_F(Online, ANewMasterReopensTheRoomAndAnnouncesTheBattleOnlyOnceItHasClosed) {
    ReportRoom(false);
    EXPECT_FALSE(Shows(StartButton));
    // Ann's departure makes this device the master of a room that is closed, hence the request to
    // open it.
    Leave(0);
    EXPECT_TRUE(HasAsked("OpenRoom"));

    TapLabel(StartButton);
    // The service still calls the room open, and dee comes in after the tap. Raising the start now
    // would fix the seats too early, so nothing may be raised until the room is reported closed.
    ReportRoom(true);
    Rooms().Everybody.push_back(Player(4, "dee"));
    Wait(1000);
    EXPECT_TRUE(HasAsked("CloseRoom"));
    EXPECT_TRUE(Rooms().Raised.empty());

    ReportRoom(false);
    EXPECT_EQ(Rooms().Raised.size(), 1);
    // Cy goes after the start was raised but before the battle begins, and the seat remains. Three
    // seats and ten computer tanks make 13, and dee in the third seat still has team 2.
    Leave(1);
    ASSERT_TRUE(WaitUntil(IsIn<GameMultiPlayerState>, 250));
    EXPECT_EQ(Tanks().size(), 13);
    EXPECT_EQ(TankOf("dee").Owner()->TeamId(), 2);

    const Vector2 start = TankOf("cy").GetPosition();
    EXPECT_TRUE(WaitUntil([&] { return TankOf("cy").GetPosition() != start; })) << "a computer drives for the leaver";
}

TEST_F(Online, TheLastOneInTheRoomCannotStart) {
    Leave(0);
    EXPECT_TRUE(Shows(StartButton));
    // Bob is now alone. Being the master is not enough to show the start button.
    Leave(1);
    EXPECT_FALSE(Shows(StartButton));
    EXPECT_TRUE(Shows("遊戲室\n玩家[cy]離開遊戲室\n遊戲室人數[1]"));
}

TEST_F(Online, OnlyTheMastersSoundStartCountsAndItIsBuiltFromTheRoomAsItClosed) {
    // The list becomes ann, gone, bob, cy, and the closing below fixes it as the seats. Gone's
    // departure and cy's new name come later and must not move anybody.
    Rooms().Everybody.insert(Rooms().Everybody.begin() + 1, Player(9, "gone"));
    ReportRoom(false);
    Leave(1);
    Rooms().Everybody[2] = Player(3, "ann");

    // Id 3 is not the master, so a start that is otherwise sound is ignored.
    HearStart(3);
    HearStart(1, "../Maps/bloodWallCity");
    // A sound order has each index from 0 to 7 exactly once. These repeat 3, reach 8, stop after
    // one entry, and do not parse.
    for (const char* order :
         {R"({"value":[3,3,7,1,6,2,5,4]})", R"({"value":[8,0,7,1,6,2,5,4]})", R"({"value":[0]})", "["}) {
        HearStart(1, "bloodWallCity", order);
    }
    ASSERT_TRUE(IsIn<GameRoomState>());

    HearStart();
    // Each row holds a user, a team and a start. The team is the seat number and the start is the
    // entry of Order at that seat: bob in seat 2 has team 2 and start 7.
    const std::tuple<const char*, int, int> seats[] = {{"ann", 0, 3}, {"gone", 1, 0}, {"bob", 2, 7}, {"cy", 3, 1}};
    for (const auto& [userId, team, start] : seats) {
        EXPECT_EQ(TankOf(userId).Owner()->TeamId(), team) << userId;
        EXPECT_EQ(TankOf(userId).GetPosition(), Start(start)) << userId;
    }

    // Id 1 sat down as ann before the closing, and id 3 took the name afterwards, so both senders
    // now show the same uuid.
    for (const int sender : {1, 3})
        Hear(sender, About("ann_T", TankMainOperating, MapData().Set("syHp", float(sender))));
    EXPECT_EQ(TankOf("ann").Hp(), 999999) << "a change of name gives no say over somebody's tank";
}

TEST_F(Online, EveryStartIsInPlainView) {
    // The sticks and the weapon buttons take the lowest third of the screen, the exit button its top corner.
    constexpr float Low = Stage::Height / 3 - Stage::HalfHeight, High = Stage::HalfHeight - 100, HalfTank = 40;
    for (int start = 0; start < 8; ++start) {
        std::string order;
        // Bob sits at place 1, where the value is (start + 8) % 8, which is start itself. For
        // start 0 the order reads 7,0,1,2,3,4,5,6, so each index still occurs once, as a sound
        // start requires.
        for (int place = 0; place < 8; ++place) order += fmt::format("{},", (start + 7 + place) % 8);
        Enter<GameRoomState>();
        // The loop leaves a comma at the end, which JSON does not allow, so the last character is
        // cut off.
        HearStart(1, "bloodWallCity", R"({"value":[)" + order.substr(0, order.size() - 1) + "]}");
        Wait(100);
        const Tank& mine = TankOf("bob");
        ASSERT_EQ(mine.GetPosition(), Start(start));
        // Heights are compared on the stage, whose origin is its centre. With a stage 1280 high,
        // the middle of the tank has to lie between about -173 and 500.
        const float y = mine.LocalToGlobal({}).y;
        EXPECT_TRUE(y - HalfTank > Low && y + HalfTank < High)
            << mine.CurrentLocation().x << ',' << mine.CurrentLocation().y;
    }
}

TEST_F(Online, ComputerTanksAreVettedAndTakeTheFreeStartsFirst) {
    HearStart();
    // Refused are broken JSON, an id that is not a string, and an id that lacks the computer
    // prefix and already belongs to a player.
    for (const std::string& account : std::vector<std::string>{"{", R"({"userId":5})", R"({"userId":"ann"})"})
        HearAi(account);
    for (const Vector2Int tile : {Vector2Int{30, 1}, {1, -1}, Constants::Vector2IntDummy}) HearAi(AiAccount(0), tile);
    EXPECT_EQ(Tanks().size(), 3);

    // The repeated 0 adds nothing, and of the eleven different numbers ten get a tank, which with
    // the three players makes 13.
    for (const int number : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) HearAi(AiAccount(number));
    EXPECT_EQ(Tanks().size(), 13);
    // The players use up the entries 3, 0 and 7 of Order, which leaves 1, 6, 2, 5 and 4 for the
    // first five computer tanks. Number 0 gets start 1 and number 4 gets start 4. Number 9 finds
    // none free and stands on the tile named in its message.
    EXPECT_EQ(TankOf(Ai + "0").GetPosition(), Start(1));
    EXPECT_EQ(TankOf(Ai + "4").GetPosition(), Start(4));
    EXPECT_EQ(TankOf(Ai + "9").CurrentLocation(), (Vector2Int{5, 14}));
}

TEST_F(Online, ANewMasterMakesTheComputerTanksThatTheOldOneDidNot) {
    HearStart();
    HearAi(AiAccount(0));
    Wait(2000);
    // The old master announced one computer tank. Bob takes over and adds nine, and ann's tank
    // stays on the map, so the total is again 13.
    Leave(0);
    ASSERT_EQ(Tanks().size(), 13);

    const Ref<Tank> latecomer = Tanks().back();
    const Vector2 start = latecomer->GetPosition();
    // Movement shows that the new master also drives the tanks it made, not merely places them.
    EXPECT_TRUE(WaitUntil([&] { return latecomer->GetPosition() != start; }));
}

TEST_F(Online, APlayerWhoseIdIsTakenLeavesForTheLobby) {
    Rooms().Everybody[0] = Player(1, "bob");
    // Two players with one uuid cannot both own a tank under it, so this device gives way when the
    // battle is announced.
    HearStart();
    EXPECT_TRUE(HasAsked("LeaveRoom"));
    EXPECT_TRUE(IsIn<GameLobbyState>());
}

TEST_F(Online, ALostConnectionLeadsToTheCoverWithANotice) {
    // The battle comes first because HearStart needs the room that the fixture has entered. The
    // other two enter their own state and can follow the cover.
    const Callback places[] = {[this] { HearStart(); }, [this] { Enter<GameRoomState>(); },
                               [this] { Enter<GameLobbyState>(); }};
    for (const Callback& goThere : places) {
        goThere();
        Rooms().Connected = false;
        Rooms().Report(&IRoomListener::OnDisconnected, DisconnectCause::ConnectionLost);
        EXPECT_TRUE(IsIn<GameCoverState>());
        EXPECT_TRUE(WaitUntil([] { return Shows(I18N::Translate("InternetNotConnected")); }));
    }
}

TEST(RoomRoster, EachMessageCountsOnlyFromWhoeverDecidesIt) {
    // From the fifth on they claim what is not theirs.
    std::vector<RoomPlayer> players{Player(1, "master"), Player(2, "ann"),    Player(3, "an"),
                                    Player(4, "gone"),   Player(5, "ann"),    Player(6, "ann_T_H"),
                                    Player(7, Ai + "1"), Player(8, "_2oTPC_")};
    // The first four get seats. Of the rest, one repeats ann, one is shaped like the topic of a
    // part of ann's tank, and one bears the computer prefix.
    const RoomRoster roster(players);
    EXPECT_EQ(roster.Seats().size(), 4);
    // Gone departs after the seats were fixed, so the say over its tank passes to the master, as
    // the gone_T rows expect.
    players.erase(players.begin() + 3);

    const std::vector<int> anyone{1, 2, 3, 5, 6, 7, 8};
    // Each row lists the senders to be heeded. The pair an_T and ann_T shows that names are
    // matched whole and not by their beginning. Parts follow their tank, so ann_T_H_17 is up to id
    // 2. A computer tank is moved by the master, yet two kinds of message about it count from
    // anyone.
    const std::tuple<std::string, RemoteMessageType, std::vector<int>> cases[] = {
        {"ann_T", OperatingMove, {2}},
        {"ann_T", TankMainExplode, {2}},
        {"ann_T_H", TankHeadFire, {2}},
        {"ann_T_H_17", MissileFly, {2}},
        {"an_T", OperatingMove, {3}},
        {"gone_T", OperatingMove, {1}},
        {"gone_T", TankMainOperating, {1}},
        {Ai + "1_T", OperatingMove, {1}},
        {Ai + "1_T_H_3", LandmineExplode, {1}},
        {Ai + "1_T", TankMainOperating, anyone},
        {Ai + "1_T", TankMainExplode, anyone},
        {"obj_redBrick_5_3", BuildingIdle, {1}},
        {std::string(Constants::QorGameTopicId), GamePlay, {1}},
        {"_timeManager_", GameDurationSyncRequest, anyone},
    };
    for (const auto& [topicId, kind, expected] : cases) {
        std::vector<int> heeded;
        for (const int id : anyone) {
            if (roster.Authorises({.SenderId = id, .IsFromMaster = id == 1}, About(topicId, kind), players))
                heeded.push_back(id);
        }
        EXPECT_EQ(heeded, expected) << topicId << ' ' << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace Game
