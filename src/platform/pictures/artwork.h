#pragma once

#include <QColor>
#include <QQuickItem>

namespace kivo {

// A picture or a stack of pictures, as large as fits the item and in its middle. An item passes through several sizes
// while it is laid out, so the picture is only made when a frame is to show it.
class Artwork : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER m_path NOTIFY pathChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY tintChanged)

public:
    Artwork();

signals:
    void pathChanged();
    void tintChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QString m_path;
    QColor m_tint = Qt::white;
    // Names the pixels that the node holds.
    QString m_shown;
};

} // namespace kivo
