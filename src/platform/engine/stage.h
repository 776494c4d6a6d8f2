#pragma once

#include "foundation/jobs/jobs.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace kivo {

// The column in the window on which the game is drawn: 360 units wide, scaled to fit, and centred.
// It holds one canvas at a time, with a screen and the overlays above it.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The pixels that a picture needs to the unit.
    Q_PROPERTY(qreal pixelScale READ pixelScale NOTIFY pixelScaleChanged)
    // What scales a drawing within the column so that its unit is a whole number of the window's pixels, where the
    // renderer needs that to draw a rounded rectangle whole; 1 where it does not.
    Q_PROPERTY(qreal pixelFit READ pixelFit NOTIFY pixelScaleChanged)
    Q_PROPERTY(QQuickItem* canvas READ canvas NOTIFY canvasChanged)

public:
    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    static Stage& get();
    static Stage* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    QQmlEngine& engine() { return m_engine; }
    QQuickWindow& window() { return m_window; }
    QQuickItem* column() const { return m_column.get(); }
    qreal pixelScale() const { return m_pixelScale; }
    qreal pixelFit() const { return m_pixelFit; }
    QQuickItem* canvas() const { return m_canvas; }

    // At the next frame the canvas goes, with all that is on it, and `build` fills a new one. The last request wins.
    void swapCanvas(Action build);
    bool isSwapPending() const { return m_swap.isBusy(); }

    // Hides the item at once and destroys it between frames.
    Q_INVOKABLE void discard(QQuickItem* item);

    // Destroys everything on the stage, for the end of the run.
    void clear();

    Q_INVOKABLE static QString tinted(const QString& path, const QColor& tint);

signals:
    void pixelScaleChanged();
    void canvasChanged();
    // A handler or a frame has just run, so anything in the game may have changed.
    void gameCodeRan();
    void backKeyReleased();
    // The game went to the background, or came back.
    void pauseChanged(bool isPaused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF safeArea() const;
    void fitToWindow();
    void replaceCanvas();

    QQuickWindow& m_window;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_column;
    QQuickItem* m_canvas = nullptr;
    qreal m_pixelScale = 1;
    qreal m_pixelFit = 1;
    bool m_isPaused = false;
    bool m_isBackKeySpent = false;
    Jobs m_swap;
    Jobs m_discards;
};

} // namespace kivo
