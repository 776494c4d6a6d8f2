#pragma once

#include "shell/overlays/alert_overlay.h"

#include <QPointer>

namespace kivo {

// Covers the screen with a message while a job runs. Neither taps nor the back key get past it.
class FullScreenOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(FullScreenOverlayBase)

public:
    // For a job of a few frames: closes after 1.4 s, without waiting for it.
    static void load(std::string_view title, Task<> processToRun, Action callbackOnSuccess);

    // Closes half a second after the job has ended. A job that throws is logged, and `onFailure` runs instead.
    // The job runs on the ticker, so that a change of screen cannot cut a save short.
    static void loadAsync(std::string_view title, Task<> actionToRun, Action callbackOnSuccess = {},
                          Action onFailure = {});

    // Whether a job of `loadAsync` has still to end; the game does not close before it has.
    static bool isJobRunning();

protected:
    bool blocksBackKey() const override { return true; }

private:
    static FullScreenOverlay& open(std::string_view title, Action callbackOnSuccess);
    static Task<> await(QPointer<FullScreenOverlay> overlay, Task<> job, Action onFailure);
};

} // namespace kivo
