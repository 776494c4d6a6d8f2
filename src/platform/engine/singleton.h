#pragma once

#include <QJSEngine>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace kivo {

// For the `create` of a QML singleton that C++ owns and uses too.
template <class T>
T* lendToQml(T& object) {
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

} // namespace kivo
