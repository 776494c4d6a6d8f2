#include "platform/engine/guarded_item.h"

#include "foundation/guarded.h"
#include "platform/engine/stage.h"

namespace kivo {

int GuardedItem::qt_metacall(QMetaObject::Call call, int index, void** arguments) {
    if (call != QMetaObject::InvokeMetaMethod || std::exchange(m_isInsideGuard, false)) {
        return QQuickItem::qt_metacall(call, index, arguments);
    }
    // Starts the call afresh from the most derived class, this time inside the guard.
    m_isInsideGuard = true;
    guarded([&] { qt_metacall(call, index, arguments); });
    emit Stage::get().gameCodeRan();
    return -1;
}

} // namespace kivo
