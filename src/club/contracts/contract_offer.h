#pragma once

#include <memory>

namespace kivo {

class Player;

// The terms that the user puts to a market player, an academy graduate or one of his own: one fee for some years.
class ContractOffer {
public:
    static constexpr int MAX_YEARS = 4;

    enum class Answer { SIGNED, REFUSED, RETIRING, PLENTY_OF_TIME_LEFT, NOT_ENOUGH_MONEY };

    // It begins at his price for one year, which he always accepts.
    explicit ContractOffer(std::shared_ptr<Player> player);

    const std::shared_ptr<Player>& player() const { return m_player; }
    int fee() const { return m_fee; }
    int years() const { return m_years; }
    // Each stops at its limits.
    void changeFee(int difference);
    void changeYears(int difference);

    // In percent.
    float getAcceptanceProbability() const;
    // A player who is not under contract costs nothing for the part of this season that has been played, when the
    // contract covers this season.
    bool isEligibleForRebateYearOne() const;
    int getRebateForFirstYear() const;
    int getTotalCost() const;
    // The last season that the contract would cover.
    int getExpiryYear() const;

    // When he signs, the club pays and he joins or stays. A refusal raises his tax; any other answer changes nothing.
    Answer submit();

private:
    bool isUnderContract() const;
    // His first year under the new contract is the next season.
    bool beginsNextSeason() const;
    bool shouldAcceptContract() const;
    void raiseTax();
    void processTransferSuccess();
    void joinClub();

    std::shared_ptr<Player> m_player;
    int m_fee;
    int m_years = 1;
    bool m_isSigned = false;
};

} // namespace kivo
