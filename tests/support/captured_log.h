/*
 * Replaces the logger's sink for its lifetime and puts the previous one back at the end. Several
 * of these must therefore be destroyed in reverse order.
 */
#pragma once

#include "foundation/log.h"

#include <string>
#include <vector>

namespace kivo {

// Collects the lines that are logged while it lives.
class CapturedLog {
public:
    CapturedLog()
        : m_previous(logging::setSink([this](logging::Level level, std::string_view line) {
              (level == logging::Level::ERROR ? errors : infos).emplace_back(line);
          })) {}
    // The sink holds a pointer to this object, so it must not be copied.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { logging::setSink(m_previous); }

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    // Declared last, so that both lists exist before the sink that fills them is installed.
    logging::Sink m_previous;
};

} // namespace kivo
