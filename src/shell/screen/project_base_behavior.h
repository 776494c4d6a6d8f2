#pragma once

#include "foundation/jobs/jobs.h"
#include "platform/engine/fields.h"
#include "platform/engine/guarded_item.h"
#include "platform/text.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kivo {

class Game;
class Team;

// The base of every screen, overlay and screen part that has C++ behind its layout.
class ProjectBaseBehavior : public GuardedItem
#ifdef Q_MOC_RUN // The QML tools do not know GuardedItem, and would not see that this is an item.
    ,
                            public QQuickItem
#endif
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Places a layout over all that is on the current screen, as large as the screen.
    static ProjectBaseBehavior& place(const QString& layout, const std::function<void(ProjectBaseBehavior&)>& prepare);

    // Hides it and stops its jobs at once, and destroys it between frames.
    void destroy();
    bool isDestroyed() const { return m_isDestroyed; }

    // Timed steps that end with this object.
    Jobs jobs;

signals:
    // The one notification of all properties.
    void changed();

protected:
    // Runs once. For the root of a layout that is before any binding is read; for a part inside another layout it is
    // after its properties are set.
    virtual void onStart() {}
    virtual void start() { onStart(); }

    void componentComplete() override;

    static Game& game();
    static const std::shared_ptr<Team>& playerTeam();

private:
    void startOnce();

    bool m_isStarted = false;
    bool m_isDestroyed = false;
};

// `prepare` hands the new object its inputs, before its `onStart`.
template <class T>
T& placeOnCanvas(const QString& layout, const std::function<void(T&)>& prepare = {}) {
    return static_cast<T&>(ProjectBaseBehavior::place(layout, [&](ProjectBaseBehavior& object) {
        T& placed = dynamic_cast<T&>(object);
        if (prepare) {
            prepare(placed);
        }
    }));
}

} // namespace kivo
