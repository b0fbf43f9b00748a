#pragma once

#include <memory>

#include "defence/offer_popups.h"
#include "defence_screens/store/store_items.h"

namespace Game {

class AnswerButtons;

/// Presents one product, with a button to buy it or the reason why it cannot be bought. A player who is only a little
/// short is offered a discount.
class BaseBuyStuffPopup : public DialogWithOffer {
protected:
    explicit BaseBuyStuffPopup(std::unique_ptr<const IStoreItem> item);

    /// Puts the picture at the top and all the rest under it. For the subclass's constructor.
    template <class Picture>
    void Init(Ref<Picture> picture) {
        _content->Append(std::move(picture), Padding);
        LayOutUnderPicture();
    }

private:
    void AfterPopup() final;

    void LayOutUnderPicture();
    void AppendText(const std::string& text, int fontSize, Color color, float gapAbove);
    void AppendButtons(bool canBuy);
    void OfferDiscount(Price offer);
    void SwitchBtnsTouchable(bool areTouchable);

    void OnBuy();
    void Buy(const SecureInt& goldCoins, const SecureInt& tStones);
    void SequentiallyClose();

    const std::unique_ptr<const IStoreItem> _item;
    Ref<NineGridContainer> _frame;
    Ref<Column> _content;
    Ref<AnswerButtons> _buttons;
};

class BuyWeaponPopup final : public BaseBuyStuffPopup {
public:
    explicit BuyWeaponPopup(const ArmsStoreItem& item);
};

class BuyTankPopup final : public BaseBuyStuffPopup {
public:
    explicit BuyTankPopup(const VehicleStoreItem& item);
};

}  // namespace Game
