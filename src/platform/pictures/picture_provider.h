/*
 * Connects QML image requests to loadPictureStack and reports the size actually drawn, which can
 * be smaller than requested.
 */
#pragma once

#include "platform/pictures/picture_loader.h"

#include <QQuickImageProvider>

namespace kivo {

// Serves "image://art/<stack of pictures>" at the size shown.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& layers, QSize* size, const QSize& requestedSize) override {
        QImage image = loadPictureStack(layers, requestedSize);
        // A missing picture or an empty requested size ends here, and QML gets one transparent
        // pixel instead of a failed load.
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        *size = image.size();
        return image;
    }
};

} // namespace kivo
