#pragma once

#include "core/analytics_fields.h"

namespace kivo {

// Hands the event to both analytics services three seconds from now, off the path of the tap that caused it.
void logAppEvent(std::string_view eventName, const AnalyticsFields& fields);

// Hands over at once, in order, the events still waiting; the game calls it as it closes.
void sendPendingAppEvents();

// Once a run; sets the user property when the service is available.
void checkAnalyticsDependencies();

} // namespace kivo
