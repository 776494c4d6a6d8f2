#pragma once

#include "platform/engine/list_model.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

enum class LoanType;

// A loan that the club holds, or the bank's offer of one.
struct LoanCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(bool, isHeld);
    // Why it cannot be applied for; empty when it can.
    KIVO_FIELD(QString, lockedText);
    KIVO_FIELD(QString, bannerText);
    KIVO_FIELD(QString, loanAmounText);
    KIVO_FIELD(int, loanLeft);
    KIVO_FIELD(int, repaymentAmount);
    KIVO_FIELD(int, repaymentMatchesLeft);
    KIVO_FIELD(int, interestRate);
    // From 0 to 1.
    KIVO_FIELD(qreal, shareRepaid);
};

class LoansScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoansSceneBase)
    Q_PROPERTY(QAbstractItemModel* loans READ loans CONSTANT)

public:
    // Applies for the loan, or repays the one that is held.
    Q_INVOKABLE void onClickLoan(int index);
    void refresh() override;

protected:
    void onStart() override { refresh(); }

private:
    QAbstractItemModel* loans() { return &m_loans; }
    void askToApply(LoanType type);
    void askToRepay(LoanType type, int owed);
    void onMoneyMoved();

    // In the order of `LoanType`.
    ListModel<LoanCard> m_loans;
};

} // namespace kivo
