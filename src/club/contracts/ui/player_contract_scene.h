/*
 * Declares the screen on which a contract is put together and offered. Its state is a copy of
 * figures worked out by the ContractOffer it owns, so new terms go into the offer first and reach
 * QML through refresh.
 */
#pragma once

#include "club/contracts/contract_offer.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

#include <optional>

namespace kivo {

// Where the user sets the terms of a contract and offers it.
class PlayerContractScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerContractSceneBase)
    KIVO_STATE(kivo::PlayerCard, card);
    KIVO_STATE(int, transferFee);
    KIVO_STATE(int, numSeasons);
    // Taken from the offer's own limit, so QML and changeYears agree on the maximum.
    KIVO_FIELD(int, maxSeasons, ContractOffer::MAX_YEARS);
    KIVO_STATE(int, expiryYear);
    KIVO_STATE(int, acceptancePercent);
    // Empty when there is no rebate.
    KIVO_STATE(QString, rebateTitle);
    KIVO_STATE(int, rebate);
    // Grows with each refusal and is part of totalCost.
    KIVO_STATE(int, unhappinessTax);
    // The fee less the rebate, plus the tax.
    KIVO_STATE(int, totalCost);

    // Each takes +1 or -1.
    Q_INVOKABLE void onStepFee(int steps);
    Q_INVOKABLE void onStepSeasons(int steps);
    Q_INVOKABLE void onClickProfile();

    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Offer Contract"; }
    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    // Static, so it can be passed to the overlay as a callback without holding on to the scene.
    static void leaveAfterSigning();

    // Empty until onStart, because an offer cannot exist without its player.
    std::optional<ContractOffer> m_offer;
};

} // namespace kivo
