/*
 * The page sets one flag and a showing popup the other; the list takes touches only when both
 * allow it.
 */
#include "defence_screens/store/store_list_view.h"

#include "shell/popups/abstract_popup.h"

namespace Game {

void StoreListView::SetOpenForBusiness(bool isOpen) {
    _isOpenForBusiness = isOpen;
    UpdateEnabled();
}

void StoreListView::ShowPopup(AbstractPopup& popup) {
    _isShowingPopup = true;
    UpdateEnabled();
    popup.Show(Guard([this] {
        _isShowingPopup = false;
        UpdateEnabled();
    }));
}

}  // namespace Game
