/*
 * Draws a picture made for the pixel size it is shown at. Property and size changes only ask for
 * an update, the path by way of a polish; painting then builds a key from size and layers, and
 * replaces the node when the key differs. Items share recent images through one cache.
 */
#include "platform/pictures/artwork.h"

#include "platform/engine/stage.h"
#include "platform/pictures/picture_loader.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace kivo {
namespace {

constexpr qsizetype BYTES_OF_RECENT_PICTURES = 3'000'000;

QImage recentOrNewPicture(const QString& key, const QString& layers, QSize pixels) {
    static QCache<QString, QImage> recent(BYTES_OF_RECENT_PICTURES);
    if (const QImage* image = recent.object(key)) {
        return *image;
    }
    QImage image = loadPictureStack(layers, pixels);
    // The cache owns its copy and drops it at once if it exceeds the limit, so the local image is
    // returned. A null image has 0 bytes, hence the least cost of 1.
    recent.insert(key, new QImage(image), std::max<qsizetype>(image.sizeInBytes(), 1));
    return image;
}

QRectF fittedInto(QSizeF space, QSizeF picture) {
    // A 200 by 200 picture in a space of 101 by 60 becomes 60 by 60, its margins of 20.5 and 0 cut
    // to 20 and 0.
    const QSizeF size = picture.scaled(space, Qt::KeepAspectRatio);
    const QSizeF margins = (space - size) / 2;
    return {QPointF(std::trunc(margins.width()), std::trunc(margins.height())), size};
}

} // namespace

Artwork::Artwork() {
    setFlag(ItemHasContents);
    connect(this, &Artwork::pathChanged, this, &Artwork::polish);
    connect(this, &Artwork::tintChanged, this, &Artwork::update);
    connect(this, &Artwork::widthChanged, this, &Artwork::update);
    connect(this, &Artwork::heightChanged, this, &Artwork::update);
    connect(this, &Artwork::visibleChanged, this, &Artwork::update);
    connect(&Stage::get(), &Stage::pixelScaleChanged, this, &Artwork::update);
}

void Artwork::updatePolish() {
    reportMissingPictures(m_path);
    update();
}

QSGNode* Artwork::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    if (!isVisible()) {
        return oldNode;
    }
    // Owns the old node, so that returning null or replacing it also deletes it.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    const QString layers = Stage::tinted(m_path, m_tint);
    const QSize pixels = (size() * Stage::get().pixelScale()).toSize();
    const QString key = QString("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + layers;
    if (!node || key != m_shown) {
        const QImage image = m_path.isEmpty() ? QImage() : recentOrNewPicture(key, layers, pixels);
        if (image.isNull()) {
            return nullptr;
        }
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
        m_shown = key;
    }
    // Needed with an unchanged key too: a width going from 100.2 to 100.4 at scale 1 still means
    // 100 pixels, but can change the rectangle.
    node->setRect(fittedInto(size(), node->sourceRect().size()));
    return node.release();
}

} // namespace kivo
