/*
 * Checks which accounts are kept and which save a login opens. The own account is set through
 * static calls and others are added through an instance, yet the static lookup finds both. The
 * save carries the device's id for guests, and the user's id once the host is signed in and a
 * named account is set.
 */
#include "data/account_manager.h"

#include "support/engine_test.h"

namespace Game {
namespace {

class Accounts : public EngineTest {
protected:
    AccountManager _accounts;
};

TEST_F(Accounts, OnlyOtherPeopleAreListed) {
    AccountManager::SetMeToDefault();
    const AccountModel me = AccountManager::Mine();
    const AccountModel robot = AccountManager::CreateAi("Robot");
    for (const AccountModel& account :
         {me, robot, {.userId = "x_aI*UuId_", .nickname = "Old"}, {.userId = "x_aI*UuId_", .nickname = "New"}})
        _accounts.AddAccount(account);

    // The own account is already known, the robot is refused and the last two share an id, so the
    // newer replaces the older. That leaves two.
    EXPECT_EQ(_accounts.Count(), 2);
    EXPECT_EQ(AccountManager::GetAccount("x_aI*UuId_")->nickname, "New");
    EXPECT_EQ(AccountManager::GetAccount(robot.userId), nullptr);
    _accounts.ClearOtherAccounts();
    EXPECT_EQ(AccountManager::GetAccount("x_aI*UuId_"), nullptr);
    EXPECT_EQ(*AccountManager::GetAccount(me.userId), me);
}

TEST_F(Accounts, GuestsShareTheDevicesProgressAndSignedInPlayersHaveTheirOwn) {
    EXPECT_ANY_THROW(PlayerPrefsManager::GoldCoins()) << "before the login";
    // A name alone is not enough: the host is not signed in yet, so the device's save is used.
    AccountManager::SetMe({.userId = "ann"});
    EXPECT_EQ(PlayerPrefsManager::SaveId(), Device().Host().Device);

    Device().Host().IsSignedIn = true;
    AccountManager::SetMeToDefault();
    EXPECT_EQ(PlayerPrefsManager::SaveId(), Device().Host().Device);

    EXPECT_ANY_THROW(AccountManager::SetMe({.userId = "ann"})) << "she has no save, and cannot register";
    // The save id has changed although SetMe threw, so the guest's save is no longer the current
    // one.
    EXPECT_EQ(PlayerPrefsManager::SaveId(), "ann");
    EXPECT_TRUE(PlayerPrefsManager::AddRamvelOwnedVehicles({TankDecoModel{}.ToSecureString()}).empty());
    GameResult result;
    // Saving is refused for an account that could not be loaded, and the reason comes through the
    // callback.
    EXPECT_FALSE(PlayerPrefsManager::Save([&](GameResult refusal) { result = refusal; }));
    EXPECT_EQ(result, GameResult::SaveGameNotAuthenticatedError) << "the guest's progress must not become hers";
}

}  // namespace
}  // namespace Game
