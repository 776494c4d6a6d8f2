#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

// A pop-up over the current screen. It is not on the back stack, and goes with the screen.
class Overlay : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An overlay derives from it")
    Q_PROPERTY(bool animateHelpText READ animateHelpText CONSTANT)
    KIVO_STATE(QString, title);
    KIVO_STATE(QString, overlayText);

    // Those that are open, from the lowest.
    static QList<Overlay*> allOpen();
    static bool isBackKeyBlocked();

    // An empty title or text keeps the layout's own.
    void Initialize(std::string_view newTitle, std::string_view helpText);

protected:
    // Whether the text is typed out.
    virtual bool animateHelpText() const { return false; }
    // Whether the device's back key does nothing while this is open.
    virtual bool blocksBackKey() const { return false; }

    // Closes the overlay and runs the action, once, however fast its buttons are tapped.
    void closeAnd(const Action& action);
};

} // namespace kivo
