/*
 * Finds items in the live Qt Quick scene and judges what a player could see or press. One walk
 * over the visible items in painting order serves the queries, so the last hit at a point is the
 * topmost, and results are sorted by place where reading order matters. Named targets are sought
 * in the active layer alone, while the texts and the test for a press take in the whole stage.
 * Scrolling and WholeLists change the scene; the rest only reads it.
 */
#include "playtest/sight.h"

#include "platform/engine/stage.h"

#include <QFont>

#include <algorithm>

namespace kivo::sight {
namespace {

using Test = std::function<bool(const QQuickItem&)>;

// In the order of painting.
void collect(QQuickItem* item, const Test& isWanted, QList<QQuickItem*>& found) {
    // Children of a hidden or fully transparent item cannot be seen either, so the whole branch is
    // left out.
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    if (isWanted(*item)) {
        found.append(item);
    }
    QList<QQuickItem*> children = item->childItems();
    // Must be stable, because siblings of equal z are painted in the order of the child list.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) {
        collect(child, isWanted, found);
    }
}

QList<QQuickItem*> visibleIn(QQuickItem* root, const Test& isWanted) {
    QList<QQuickItem*> found;
    collect(root, isWanted, found);
    return found;
}

QList<QQuickItem*> fromTheTop(QList<QQuickItem*> items) {
    const auto place = [](const QQuickItem* item) {
        // Whole units for y let items on one line compare as equal: centres at 99.8 and 100.2 both
        // give 100, and x then decides.
        return std::pair(qRound(centreOf(*item).y()), centreOf(*item).x());
    };
    std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) { return place(a) < place(b); });
    return items;
}

bool isField(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

// inherits also follows the base classes, so a styled button or a TextField counts as well.
bool isControl(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickSlider") || isField(item) ||
           item.inherits("QQuickMouseArea");
}

// An icon from the icon font is a text item to Qt but nothing a player reads, so it is left out.
bool isText(const QQuickItem& item) {
    return (item.inherits("QQuickText") || isField(item)) && !item.property("text").toString().isEmpty() &&
           item.property("font").value<QFont>().family() != "Material Icons";
}

QStringList textsIn(QQuickItem* root) {
    QStringList all;
    for (const QQuickItem* item : fromTheTop(visibleIn(root, isText))) {
        all.append(item->property("text").toString());
    }
    return all;
}

// A property that an item lacks reads as empty text, so it matches no label that has letters.
bool isSame(const QVariant& text, const QString& label) {
    return text.toString().compare(label, Qt::CaseInsensitive) == 0;
}

QQuickItem* controlAround(QQuickItem* item) {
    while (item != nullptr && !isControl(*item)) {
        item = item->parentItem();
    }
    return item;
}

QList<QQuickItem*> matches(const QString& name) {
    if (name.startsWith('@')) {
        return visibleIn(activeLayer(), [&](const QQuickItem& item) { return item.objectName() == name.sliced(1); });
    }
    const auto hasLabel = [&](const QQuickItem& item) {
        return (isControl(item) || isText(item)) &&
               (isSame(item.property("text"), name) || isSame(item.property("placeholderText"), name));
    };
    QList<QQuickItem*> found;
    for (QQuickItem* item : visibleIn(activeLayer(), hasLabel)) {
        // A button and the text inside it both carry the label and both lead to the same button,
        // which must count once or the numbering of matches would shift. A label with no control
        // around it is dropped.
        if (QQuickItem* control = controlAround(item); control != nullptr && !found.contains(control)) {
            found.append(control);
        }
    }
    return found;
}

// The item itself must contain the point, but of its ancestors only those that clip, since others
// let their children paint outside them. A row scrolled out of a clipping list fails here.
bool isDrawnAt(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* around = &item; around != nullptr; around = around->parentItem()) {
        if ((around == &item || around->clip()) && !around->contains(around->mapFromScene(point))) {
            return false;
        }
    }
    return true;
}

void scrollAlong(QQuickItem& view, const char* position, const char* origin, qreal centre, qreal length,
                 qreal content) {
    const qreal least = view.property(origin).toReal();
    if (content > length && (centre < 24 || centre > length - 24)) {
        // Brings the centre to the middle, as far as the content allows. With length 400, position
        // 100 and centre 500 the wanted position is 400, but content of 700 from origin 0 ends the
        // range at 300. Content longer than the view also keeps the bounds of clamp in order.
        const qreal wanted = view.property(position).toReal() + centre - length / 2;
        view.setProperty(position, std::clamp(wanted, least, least + content - length));
    }
}

void setMargins(QQuickItem& list, int margin) {
    list.setProperty("displayMarginBeginning", margin);
    list.setProperty("displayMarginEnd", margin);
    // Makes or drops the rows at once, so that a search right afterwards sees the change.
    QMetaObject::invokeMethod(&list, "forceLayout");
}

} // namespace

QQuickItem* activeLayer() {
    QQuickItem* stage = Stage::get().column();
    const auto covers = visibleIn(stage, [](const QQuickItem& item) { return item.objectName() == u"cover"; });
    if (covers.isEmpty()) {
        return stage;
    }
    // The last cover is the topmost. Its parent is the layer, unless that sits directly in an
    // Overlay, which is then taken whole.
    QQuickItem* frame = covers.last()->parentItem();
    return frame->parentItem()->inherits("kivo::Overlay") ? frame->parentItem() : frame;
}

QStringList texts() {
    return textsIn(Stage::get().column());
}

QStringList textsAround(const QString& text, int count) {
    const auto isIt = [&](const QQuickItem& item) { return isText(item) && item.property("text") == text; };
    QQuickItem* around = fromTheTop(visibleIn(activeLayer(), isIt)).value(0);
    // Climbs until enough texts are inside. If the text is not found, or even the outermost item
    // holds too few, the result is empty.
    while (around != nullptr && textsIn(around).size() < count) {
        around = around->parentItem();
    }
    return around != nullptr ? textsIn(around) : QStringList();
}

QList<QQuickItem*> controls() {
    return fromTheTop(visibleIn(activeLayer(), [](const QQuickItem& item) {
        return isControl(item) && item.isEnabled() && item.objectName() != u"cover";
    }));
}

QQuickItem* find(const Target& target) {
    // Numbers 0 and 1 both take the topmost match. With fewer matches than asked for, value gives
    // null, so callers have to check.
    return fromTheTop(matches(target.name)).value(std::max(target.number, 1) - 1);
}

QString labelOf(const QQuickItem& control) {
    // The placeholder goes first, so a field keeps its label after something has been typed into
    // it.
    const QString placeholder = control.property("placeholderText").toString();
    return placeholder.isEmpty() ? control.property("text").toString() : placeholder;
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

bool isReachable(QQuickItem& item) {
    const QPointF point = centreOf(item);
    // Searches the whole stage and not just the active layer, so that a control lying over the
    // item from elsewhere counts as in the way.
    const auto hits = visibleIn(Stage::get().column(), [&](const QQuickItem& other) {
        return isControl(other) && other.isEnabled() && isDrawnAt(other, point);
    });
    if (!item.isEnabled() || !isDrawnAt(item, point)) {
        return false;
    }
    // The topmost control may be the item, the one around it or one inside it. With no control at
    // that point, nothing stands in the way.
    return hits.isEmpty() || hits.last() == controlAround(&item) || item.isAncestorOf(hits.last());
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view != nullptr; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable")) {
            // Worked out anew for each view from the inside out, because scrolling an inner one
            // has moved the item.
            const QPointF centre = view->mapFromScene(centreOf(item));
            scrollAlong(*view, "contentX", "originX", centre.x(), view->width(),
                        view->property("contentWidth").toReal());
            scrollAlong(*view, "contentY", "originY", centre.y(), view->height(),
                        view->property("contentHeight").toReal());
        }
    }
}

WholeLists::WholeLists() {
    for (QQuickItem* list :
         visibleIn(Stage::get().column(), [](const QQuickItem& item) { return item.inherits("QQuickItemView"); })) {
        // Covers the lists visible now; one that appears later keeps its margins.
        setMargins(*m_lists.emplace_back(list), 20'000);
    }
}

WholeLists::~WholeLists() {
    for (const auto& list : m_lists) {
        // The pointer turns null when its list is destroyed, so lists that went away in the
        // meantime are skipped.
        if (list) {
            setMargins(*list, 0);
        }
    }
}

} // namespace kivo::sight
