#pragma once

#include "app/app_host.h"
#include "platform/device/device.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/stage.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/log_file.h"

namespace kivo {

class AppConfig;

// One run of the game, from the splash to the last save.
class Application {
public:
    struct Options {
        std::shared_ptr<const AppConfig> edition;
        QString dataFolder;
        // In place of the one in "settings.ini".
        QString serviceUrl;
        std::function<DateTime()> clock = [] {
            return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        };
        bool isDeveloperMode = false;
    };

    // The splash appears with the first frame. Throws `DataFolderError`.
    Application(QQuickWindow& window, const Options& options);
    // Waits for a running save; saves a changed career first, on the main menu or before its first season. Then sends
    // the analytics events still waiting.
    ~Application();

    FrameLoop& frames() { return m_frames; }

private:
    void finishSaving();

    DataFolder m_folder;
    LogFile m_log;
    Device m_device;
    AppHost m_host;
    FrameLoop m_frames;
    Stage m_stage;
};

} // namespace kivo
