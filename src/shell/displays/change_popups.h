#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

// A pop-up that counts from one value to another and goes away by itself. It takes no taps.
class ChangePopup : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangePopupBase)
    KIVO_STATE(bool, isShown);
    KIVO_STATE(int, value);
    KIVO_STATE(int, difference);
    KIVO_STATE(QString, picture);
    // How long a counter takes to count, in milliseconds.
    KIVO_STATE(int, countTime, 700);

    // The two values, and the seconds from now at which each step begins.
    struct Timeline {
        int from = 0;
        int to = 0;
        double fadeIn = 0;
        double count = 0;
        // How long the count takes, where the layout leaves that to the timeline.
        double countFor = 0.7;
        double fadeOut = 0;
        double end = 0;
    };

    static ChangePopup& show(const QString& layout, const Timeline& timeline, const QString& picture = {});

    // Shows a counter on whichever screen is up after the delay, unless the career has been left, and reads the change
    // only then; the change fills in the two values of the steps. A counter that bubbles up comes with a sound.
    using Change = std::pair<int, int>;
    static void showCounterLater(double delay, const QString& picture, Change (*changeIn)(const Game&),
                                 const Timeline& steps, bool bubbles);
};

struct BankBalanceChangePrefab {
    static void load(double delay);
};

struct ReputationChangeSlider {
    static void load(double delay = 0.5);
};

struct CoinChangePrefab {
    static void load();
};

struct WOFSpinsChangePrefab {
    static void load(double delay);
};

} // namespace kivo
