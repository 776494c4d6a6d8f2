#include "platform/engine/stage.h"

#include "foundation/guarded.h"
#include "platform/engine/row_incubator.h"
#include "platform/engine/singleton.h"
#include "platform/pictures/picture_loader.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace kivo {
namespace {

constexpr qreal WIDTH = 360;
constexpr qreal USUAL_HEIGHT = 720;
constexpr qreal LEAST_HEIGHT = 640;

Stage* theStage = nullptr;

// A short window first gives up height, down to the least, and only then shrinks the column.
qreal scaleFor(QSizeF area) {
    const qreal byHeight = std::max(area.height() / USUAL_HEIGHT, std::min(1.0, area.height() / LEAST_HEIGHT));
    return std::min(area.width() / WIDTH, byHeight);
}

// A scaled picture lies between the window's pixels, and is blurred by as much as one of its own. So where the window's
// are coarse, and the graphics card does the shrinking, pictures are drawn twice as fine.
qreal pixelScaleFor(const QQuickWindow& window, qreal scale) {
    const qreal pixels = scale * window.devicePixelRatio();
    const bool isAccelerated = window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    return isAccelerated && pixels < 1.5 ? 2 * pixels : pixels;
}

// The software renderer draws a rounded rectangle as its corners and the bands between them, and rounds each to the
// window's pixels on its own. Where a unit is not a whole number of pixels they come apart, or overlap, by one; so
// there it is drawn at the nearest whole number.
qreal pixelFitFor(const QQuickWindow& window, qreal scale) {
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        return 1;
    }
    const qreal pixels = scale * window.devicePixelRatio();
    return std::max<qreal>(1, std::round(pixels)) / pixels;
}

} // namespace

Stage::Stage(QQuickWindow& window) : m_window(window), m_column(std::make_unique<QQuickItem>()) {
    theStage = this;
    // Text is scaled with the column, so it must not be fitted to the pixels of any one size.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);

    m_engine.setIncubationController(new RowIncubator(&m_engine));
    m_engine.addImportPath(":/qt/qml");

    m_column->setParentItem(window.contentItem());
    m_column->setTransformOrigin(QQuickItem::TopLeft);
    m_column->setClip(true);
    replaceCanvas();
    fitToWindow();

    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::fitToWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::fitToWindow);
    connect(&window, &QWindow::screenChanged, this, &Stage::fitToWindow);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (const bool isPaused = state != Qt::ApplicationActive; std::exchange(m_isPaused, isPaused) != isPaused) {
            guarded([&] { emit pauseChanged(isPaused); });
        }
    });
}

Stage::~Stage() {
    clear();
    theStage = nullptr;
}

Stage& Stage::get() {
    return *theStage;
}

Stage* Stage::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/) {
    return lendToQml(*theStage);
}

void Stage::swapCanvas(Action build) {
    m_swap.stopAll();
    m_swap.after(0, [this, build = std::move(build)] {
        replaceCanvas();
        build();
    });
}

void Stage::discard(QQuickItem* item) {
    item->setVisible(false);
    m_discards.after(0, [doomed = QPointer(item)] { delete doomed.data(); });
}

void Stage::clear() {
    m_swap.stopAll();
    m_canvas = nullptr;
    while (m_column && !m_column->childItems().isEmpty()) {
        delete m_column->childItems().constLast();
    }
}

QString Stage::tinted(const QString& path, const QColor& tint) {
    return tint == Qt::white ? path : tintedLayer(path, tint);
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) || key->isAutoRepeat()) {
        return false;
    }
    // A control that takes the key for itself, as an open list does to close, spends it: the screen does not go back.
    if (event->type() == QEvent::KeyPress) {
        m_isBackKeySpent = false;
        for (QQuickItem* item = m_window.activeFocusItem(); item != nullptr && item != m_window.contentItem();
             item = item->parentItem()) {
            event->setAccepted(false);
            QCoreApplication::sendEvent(item, event);
            if (event->isAccepted()) {
                m_isBackKeySpent = true;
                break;
            }
        }
        return m_isBackKeySpent;
    }
    if (!std::exchange(m_isBackKeySpent, false)) {
        guarded([this] { emit backKeyReleased(); });
    }
    return true;
}

// A window that fills the screen, as on a phone, keeps clear of the system's own bars.
QRectF Stage::safeArea() const {
    const QRect whole(QPoint(), m_window.size());
    if (m_window.visibility() != QWindow::Maximized) {
        return whole;
    }
    return whole & m_window.screen()->availableGeometry().translated(-m_window.position());
}

void Stage::fitToWindow() {
    const QRectF area = safeArea();
    if (area.isEmpty()) {
        return;
    }
    const qreal scale = scaleFor(area.size());
    m_column->setScale(scale);
    m_column->setSize({WIDTH, area.height() / scale});
    m_column->setPosition({std::round(area.center().x() - WIDTH * scale / 2), area.top()});
    m_canvas->setSize(m_column->size());
    m_pixelScale = pixelScaleFor(m_window, scale);
    m_pixelFit = pixelFitFor(m_window, scale);
    emit pixelScaleChanged();
}

void Stage::replaceCanvas() {
    // The newest go first, so that no overlay outlives the screen it refers to.
    while (m_canvas != nullptr && !m_canvas->children().isEmpty()) {
        delete m_canvas->children().constLast();
    }
    delete m_canvas;
    m_canvas = new QQuickItem(m_column.get());
    m_canvas->setZ(-1);
    m_canvas->setSize(m_column->size());
    emit canvasChanged();
}

} // namespace kivo
