#pragma once

#include "platform/engine/fields.h"

#include <QQuickPaintedItem>

namespace kivo {

// A stroke along the circle that fits the item, smooth with every renderer. Degrees run clockwise from the top.
class Arc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    KIVO_STATE(QColor, color);
    KIVO_STATE(qreal, thickness, 4);
    KIVO_STATE(qreal, startAngle);
    KIVO_STATE(qreal, sweep, 360);
    KIVO_STATE(bool, hasRoundEnds, true);

    Arc();

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void fitTexture();
};

} // namespace kivo
