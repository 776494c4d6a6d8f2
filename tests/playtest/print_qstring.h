#pragma once

#include <QString>

#include <ostream>

// Lets a failed expectation show its text. GoogleTest finds it by this name.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
