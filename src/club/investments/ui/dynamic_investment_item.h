#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The social tile: asks for one follow after the other, and then for friends.
class DynamicInvestmentItem : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(DynamicInvestmentItemBase)
    // Empty when it has nothing to offer.
    KIVO_STATE(QString, descText);
    KIVO_STATE(QString, glyph);
    // 0 for the invitation.
    KIVO_STATE(int, inGameMoney);

    Q_INVOKABLE void onClick();

protected:
    void onStart() override { fill(); }

private:
    void fill();
};

} // namespace kivo
