#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

// Shows a loading bar while its job runs and, when the delay is over, its data or its error.
// Its layout puts a `LoadablePanel` in it.
class KivoLoadablePanel : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel derives from it")
    KIVO_STATE(bool, isLoading);
    KIVO_STATE(bool, isShowingData);
    KIVO_STATE(bool, isShowingError);
    // The delay of the latest load.
    KIVO_STATE(double, waitSeconds);

    // Each cancels the load before it.
    void loadPanel(double delay);
    void unloadPanel();

    // The failure action of the job. It counts only if it comes before the delay is over.
    void showError() { m_errored = true; }

protected:
    virtual Task<> onLoadAsync() = 0;

private:
    bool m_errored = false;
    Jobs m_load;
};

} // namespace kivo
