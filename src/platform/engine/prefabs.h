#pragma once

#include <QQuickItem>

#include <functional>

namespace kivo {

// Makes layouts by name: "AlertOverlay" is AlertOverlay.qml of whichever module has it. Each is read once a run.
class Prefabs {
public:
    // Places a new instance as the last child of `parent`, which owns it. `prepare` runs before its bindings do.
    // Throws when there is no such layout.
    static QQuickItem* load(const QString& layout, QQuickItem* parent,
                            const std::function<void(QQuickItem&)>& prepare = {});
};

} // namespace kivo
