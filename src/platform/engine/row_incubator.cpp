/*
 * Spreads object creation over frames: a count above zero starts a job unless one is busy, and
 * zero ends its current turn.
 */
#include "platform/engine/row_incubator.h"

namespace kivo {

void RowIncubator::incubatingObjectCountChanged(int count) {
    if (count == 0) {
        m_isRowUnfinished = false;
    } else if (!m_jobs.isBusy()) {
        m_jobs.start(incubate());
    }
}

Task<> RowIncubator::incubate() {
    while (incubatingObjectCount() > 0) {
        co_await nextFrame();
        m_isRowUnfinished = true;
        incubateWhile(&m_isRowUnfinished);
    }
}

} // namespace kivo
