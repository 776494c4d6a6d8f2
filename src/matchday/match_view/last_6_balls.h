#pragma once

#include <QStringList>

namespace kivo {

class Inning;

// The marks of the last six deliveries, newest first: "W" for a wicket, and "-" where there is none yet.
QStringList getLast6Balls(const Inning& inning);

} // namespace kivo
