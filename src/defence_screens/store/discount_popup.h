#pragma once

#include "defence/offer_popups.h"
#include "defence_screens/store/prices.h"

namespace Game {

/// The panel that offers a product for less.
class VideoRewardsBuyStuffPopup final : public OfferPanel {
public:
    VideoRewardsBuyStuffPopup(float width, Price fullPrice, Price offer);
};

}  // namespace Game
