/*
 * Strokes an arc into a texture that follows the item's size and the stage's pixel scale.
 */
#include "platform/engine/arc.h"

#include "platform/engine/stage.h"

#include <QPainter>

namespace kivo {

Arc::Arc() {
    setAntialiasing(true);
    connect(this, &Arc::changed, this, [this] { update(); });
    connect(this, &Arc::widthChanged, this, &Arc::fitTexture);
    connect(this, &Arc::heightChanged, this, &Arc::fitTexture);
    connect(&Stage::get(), &Stage::pixelScaleChanged, this, &Arc::fitTexture);
}

void Arc::paint(QPainter* painter) {
    constexpr int SIXTEENTHS = 16;
    // Half the stroke lies outside its path: a thickness of 4 gives 2.5, with room for the soft
    // edge.
    const qreal inset = thickness / 2 + 0.5;
    painter->setPen(QPen(color, thickness, Qt::SolidLine, hasRoundEnds ? Qt::RoundCap : Qt::FlatCap));
    // Qt counts anticlockwise from three o'clock, so a start of 0 becomes 1440 and a sweep of 90
    // becomes -1440.
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), qRound((90 - startAngle) * SIXTEENTHS),
                     qRound(-sweep * SIXTEENTHS));
}

void Arc::fitTexture() {
    setTextureSize((size() * Stage::get().pixelScale()).toSize());
}

} // namespace kivo
