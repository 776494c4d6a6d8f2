#pragma once

#include <QQuickItem>

namespace kivo {

// An item whose invokables cannot throw into the QML engine: an exception ends the handler and is logged.
//
// Every call from QML passes through `qt_metacall`, and moc's version of it asks the base class first. This class
// supplies that function itself, which is why it has no Q_OBJECT.
class GuardedItem : public QQuickItem {
public:
    int qt_metacall(QMetaObject::Call call, int index, void** arguments) override;

private:
    bool m_isInsideGuard = false;
};

} // namespace kivo
