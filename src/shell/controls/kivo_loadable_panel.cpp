/*
 * Starts a panel's job together with a timer which, after the delay, replaces the loading bar with
 * the data or the error.
 */
#include "shell/controls/kivo_loadable_panel.h"

namespace kivo {

void KivoLoadablePanel::loadPanel(double delay) {
    unloadPanel();
    m_errored = false;
    waitSeconds = delay;
    isLoading = true;
    emit changed();
    m_load.start(onLoadAsync());
    // Belongs to m_load like the job, so one stopAll cancels both.
    m_load.after(delay, [this] {
        isLoading = false;
        isShowingError = m_errored;
        isShowingData = !m_errored;
        emit changed();
    });
}

void KivoLoadablePanel::unloadPanel() {
    m_load.stopAll();
    isLoading = isShowingData = isShowingError = false;
    emit changed();
}

} // namespace kivo
