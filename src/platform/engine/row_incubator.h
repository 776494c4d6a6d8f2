#pragma once

#include "foundation/jobs/jobs.h"

#include <QQmlIncubationController>

namespace kivo {

// Makes the rows that a list wants ready outside its view, one a frame, so that they do not delay a screen's opening.
// Counting rows and not milliseconds keeps a run repeatable.
class RowIncubator : public QObject, public QQmlIncubationController {
public:
    explicit RowIncubator(QObject* parent) : QObject(parent) {}

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    Task<> incubate();

    std::atomic<bool> m_isRowUnfinished = false;
    Jobs m_jobs;
};

} // namespace kivo
