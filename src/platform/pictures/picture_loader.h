#pragma once

#include <QColor>
#include <QImage>

namespace kivo {

// Draws the picture with that path as large as fits the size, its colours multiplied by the tint.
// A missing picture gives a null image and is logged once.
QImage loadPicture(const QString& path, QSize size, QColor tint = Qt::white);

// A stack of pictures is written "path@rrggbbaa+path+...", from the back. The tints are optional.
QString tintedLayer(const QString& path, const QColor& tint);
QImage loadPictureStack(const QString& layers, QSize size);
// Logs what `loadPictureStack` would, without drawing anything.
void reportMissingPictures(const QString& layers);

} // namespace kivo
