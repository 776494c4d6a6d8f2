#pragma once

#include "foundation/log.h"
#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The frame time and the log's errors, over the screen.
class DebuggingStatsPrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebuggingStatsPrefabBase)
    KIVO_STATE(QString, text);
    KIVO_STATE(QString, consoleErrors);

    // Does nothing unless the developer flag asks for one and the screen has none.
    static void Instantiate();

    ~DebuggingStatsPrefab() override;

    Q_INVOKABLE void onClickClearConsole() { consoleErrors.clear(); }

protected:
    void onStart() override;

private:
    Task<> followFrames();

    logging::Sink m_previousSink;
};

} // namespace kivo
