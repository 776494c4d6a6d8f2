#pragma once

#include <QQuickItem>

// What a player can see in the window.
namespace kivo::sight {

// A control's label, or "@" and its object name; and which of the matches, counted from the top.
struct Target {
    Target(const char* name, int number = 0) : name(name), number(number) {}
    Target(QString name, int number = 0) : name(std::move(name)), number(number) {}

    QString name;
    // From 1; 0 takes the first that is at hand.
    int number;
};

// The item that takes the input: the topmost overlay or open menu, or else the whole stage.
QQuickItem* activeLayer();

// From the top, and within a line from the left. They include what is scrolled out of view.
QStringList texts();
// The texts of the smallest thing around that text which holds at least so many: its row, or its label and value.
QStringList textsAround(const QString& text, int count);
QList<QQuickItem*> controls();
QQuickItem* find(const Target& target);

QString labelOf(const QQuickItem& control);
// In the window's coordinates.
QPointF centreOf(const QQuickItem& item);
// Whether a press on its centre would reach it.
bool isReachable(QQuickItem& item);

void scrollIntoView(QQuickItem& item);

// Lists make only the rows in view; while this lives they make them all.
class WholeLists {
public:
    WholeLists();
    ~WholeLists();
    WholeLists(const WholeLists&) = delete;
    WholeLists& operator=(const WholeLists&) = delete;

private:
    QList<QPointer<QQuickItem>> m_lists;
};

} // namespace kivo::sight
