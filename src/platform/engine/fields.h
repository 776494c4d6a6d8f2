#pragma once

#include <QObject>

// Declares a public data member together with the read-only property of the same name that a layout binds to.

// In a Q_GADGET, such as the row of a list.
#define KIVO_FIELD(Type, name)                 \
    Q_PROPERTY(Type name MEMBER name CONSTANT) \
public:                                        \
    Type name {}

// In a screen, overlay or screen part. Bindings read it again after `emit changed()`.
#define KIVO_STATE(Type, name)                       \
    Q_PROPERTY(Type name MEMBER name NOTIFY changed) \
public:                                              \
    Type name {}
