#pragma once

#include "shell/overlays/overlay.h"

namespace kivo {

struct DeveloperFlagRow {
    Q_GADGET
    KIVO_FIELD(QString, label);
    KIVO_FIELD(bool, isOn);
};

// The developer menu: the flags of `GameManager`, the trusted clock, and shortcuts through a career.
class DebuggingOverlay : public kivo::Overlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebuggingOverlayBase)
    KIVO_STATE(QVariantList, flags);
    // In ISO 8601.
    KIVO_STATE(QString, dateTime);
    // The shortcuts need a career, and no match in play.
    KIVO_STATE(bool, canUseShortcuts);

    Q_INVOKABLE void onClickFlag(int index);
    // A text that is no date leaves the clock alone.
    Q_INVOKABLE void onClickSetDateTime(const QString& text);
    Q_INVOKABLE void onClickTakeScreenshot();
    Q_INVOKABLE void onClickClose();

    Q_INVOKABLE void onClickTriggerCL();
    Q_INVOKABLE void onClickSimulateSeason();
    Q_INVOKABLE void onClickSimulateMatch();
    Q_INVOKABLE void onClickTriggerRetirement();
    Q_INVOKABLE void onClickRenewAllContracts();
    Q_INVOKABLE void onClickGetPointsForWeekendLeague();
    Q_INVOKABLE void onClickSignPlayer();
    Q_INVOKABLE void onClickTransferPlayer();

protected:
    void onStart() override;

private:
    void showFlags();
};

// Opens the menu. Screens carry it only in developer mode.
class DebuggingOverlayButton : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebuggingOverlayButtonBase)

public:
    static void Instantiate();

    Q_INVOKABLE void onClick() { placeOnCanvas<DebuggingOverlay>("DebuggingOverlay"); }
};

} // namespace kivo
