/*
 * Turns a layer string into one image: the stack is split at '+', the text after '@' becomes a
 * tint, and loadPicture rasterises each layer before it is painted over those behind it. Drawing
 * and reportMissingPictures share the cache in drawingAt.
 */
#include "platform/pictures/picture_loader.h"

#include "foundation/log.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace kivo {
namespace {

// Each drawing is parsed once and kept for the run.
QSvgRenderer* drawingAt(const QString& path) {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> drawings;
    // A new path starts as a null entry, which stays when the file is missing, so later lookups
    // return null without logging again.
    const auto [entry, isNew] = drawings.try_emplace(path);
    if (isNew) {
        const QString file = ":/assets/art/" + path + ".svg";
        if (QFile::exists(file)) {
            entry->second = std::make_unique<QSvgRenderer>(file);
        } else {
            logging::error("Missing picture: " + path.toStdString());
        }
    }
    return entry->second.get();
}

void multiply(QImage& image, const QColor& tint) {
    // The pixels are premultiplied, so the tint must be too: an opaque 200 under white at alpha
    // 128 becomes 200 * 128 / 255 = 100.
    const QRgb by = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                            qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
        }
    }
}

QColor tintFrom(const QString& hex) {
    const uint rgba = hex.toUInt(nullptr, 16);
    return QColor::fromRgba(rgba >> 8U | rgba << 24U);
}

} // namespace

QImage loadPicture(const QString& path, QSize size, QColor tint) {
    QSvgRenderer* drawing = drawingAt(path);
    if (drawing == nullptr || size.isEmpty()) {
        return {};
    }
    // A 100 by 50 view box fitted into 64 by 64 gives 64 by 32. A very thin drawing still keeps
    // one pixel.
    const QSize fitted = drawing->viewBoxF().size().scaled(size, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawing->render(&painter);
    }
    if (tint != Qt::white) {
        multiply(image, tint);
    }
    return image;
}

QString tintedLayer(const QString& path, const QColor& tint) {
    const uint argb = tint.rgba();
    // The number loses its leading zeros, so opaque blue comes out as "ffff" and is padded to
    // "0000ffff".
    return path + '@' + QString::number(argb << 8U | argb >> 24U, 16).rightJustified(8, '0');
}

void reportMissingPictures(const QString& layers) {
    for (const QString& layer : layers.split('+', Qt::SkipEmptyParts)) {
        drawingAt(layer.section('@', 0, 0));
    }
}

QImage loadPictureStack(const QString& layers, QSize size) {
    QImage stack;
    for (const QString& layer : layers.split('+', Qt::SkipEmptyParts)) {
        const QString hex = layer.section('@', 1, 1);
        QImage image = loadPicture(layer.section('@', 0, 0), size, hex.isEmpty() ? Qt::white : tintFrom(hex));
        // The first layer that loads becomes the canvas, so a missing back layer does not lose the
        // ones before it.
        if (stack.isNull()) {
            stack = std::move(image);
        } else {
            QPainter(&stack).drawImage(0, 0, image);
        }
    }
    return stack;
}

} // namespace kivo
