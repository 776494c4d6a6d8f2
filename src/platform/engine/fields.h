#pragma once

#include <QObject>

// Each declares a public data member, with its first value if one is given, and the property of the same name.

// In a Q_GADGET, such as the row of a list.
#define KIVO_FIELD(Type, name, ...)            \
    Q_PROPERTY(Type name MEMBER name CONSTANT) \
public:                                        \
    Type name {                                \
        __VA_ARGS__                            \
    }

// In a screen, overlay or screen part. Bindings read it again after `emit changed()`.
#define KIVO_STATE(Type, name, ...)                  \
    Q_PROPERTY(Type name MEMBER name NOTIFY changed) \
public:                                              \
    Type name {                                      \
        __VA_ARGS__                                  \
    }
