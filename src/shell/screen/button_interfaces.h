#pragma once

#include "shell/navigation/scene.h"

#include <QString>

namespace kivo {

// A screen with a Back action, which its lower bar and the device's back key both call.
class BackButtonInterface {
public:
    virtual ~BackButtonInterface() = default;

    virtual void onClickBack() { Scene::unloadActiveScene(); }
    virtual QString getBackButtonText() const { return "Back"; }
    // While this is false the button is hidden and the key does nothing.
    virtual bool canGoBack() const { return true; }
};

// A screen with one main action in its lower bar.
class NextButtonInterface {
public:
    virtual ~NextButtonInterface() = default;

    virtual void onClickNext() = 0;
    // Empty keeps the label of the layout.
    virtual QString getNextButtonTitle() const { return {}; }
};

} // namespace kivo
