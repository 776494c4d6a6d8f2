/*
 * Puts a headline into a text property when a strip starts. The base class asks for the words
 * through a virtual call, and its two subclasses pass the current season to the functions that
 * build them.
 */
#pragma once

#include "core/career/game_manager.h"
#include "engagement/headlines/headlines.h"
#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The news strip. Its text is worked out once for each screen.
class HeadlineManager : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A strip derives from it")
    KIVO_STATE(QString, text);

protected:
    virtual std::string getHeadline() const = 0;
    // Not for a constructor, where the subclass's getHeadline could not be reached yet.
    void onStart() override { text = qs(getHeadline()); }
};

class MainMenuHeadlineManager : public kivo::HeadlineManager {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainMenuHeadlineManagerBase)

protected:
    std::string getHeadline() const override { return mainMenuHeadline(GameManager::currentSeason()); }
};

class PreviewHeadlineManager : public kivo::HeadlineManager {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewHeadlineManagerBase)

protected:
    std::string getHeadline() const override { return previewHeadline(GameManager::currentSeason()); }
};

} // namespace kivo
