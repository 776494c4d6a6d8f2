#pragma once

#include "platform/device/services.h"
#include "platform/storage/capped_file.h"

namespace kivo {

// Writes each event as one JSON line, marked with the name of the service it stands in for.
class AnalyticsFile : public AnalyticsService {
public:
    AnalyticsFile(QString service, const QString& path) : m_service(std::move(service)), m_path(path), m_file(path) {}

    std::optional<QString> checkDependencies() override;
    void send(const QString& name, const Fields& fields) override;
    void setUserProperty(const QString& name, const QString& value) override;

private:
    void write(const Fields& line) const;

    QString m_service;
    QString m_path;
    CappedFile m_file;
};

} // namespace kivo
