/*
 * Opens the questions that come before a purchase. The cash one only shows the cost and leaves the
 * payment to the caller's callback, while the coins one takes the payment itself once the user
 * says yes.
 */
#include "shell/overlays/purchase_overlays.h"

#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"

namespace kivo {

PurchaseWithCashOverlay& PurchaseWithCashOverlay::load(std::string_view title, std::string_view description, int cost,
                                                       Action yesCallback, Action noCallback) {
    return placeOnCanvas<PurchaseWithCashOverlay>("PurchaseWithCashOverlay", [&](PurchaseWithCashOverlay& overlay) {
        overlay.Initialize(title, description, std::move(yesCallback), std::move(noCallback));
        overlay.cost = cost;
    });
}

PurchaseWithCoinsOverlay& PurchaseWithCoinsOverlay::load(std::string_view title, std::string_view description,
                                                         int coins, Action onSuccessCallback) {
    // Wraps the caller's callback so that a paid purchase also asks for a save.
    const Action onPaid = [onSuccessCallback = std::move(onSuccessCallback)] {
        SaveGameCheckpoint::yesPleaseSave = true;
        perform(onSuccessCallback);
    };
    return placeOnCanvas<PurchaseWithCoinsOverlay>("PurchaseWithCoinsOverlay", [&](PurchaseWithCoinsOverlay& overlay) {
        // Captures by value, because `load` has long returned when the user answers. The balance
        // is therefore checked at the click, not at opening.
        overlay.Initialize(title, description, [coins, onPaid] {
            game().coinManager->processExpenditure(coins, onPaid, loadNotEnoughCoinsForPurchaseOverlay);
        });
        overlay.coins = coins;
    });
}

} // namespace kivo
