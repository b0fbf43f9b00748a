#include "data/account_model.h"

#include "platform/host.h"
#include "platform/platform.h"

namespace Game {

bool AccountModel::IsGuest() const {
    return !Platform::Instance().Host().IsAuthenticated() || userId.starts_with(GuestPrefix);
}

}  // namespace Game
