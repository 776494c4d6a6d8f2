/*
 * Declares the state that the main menu's layout reads and the actions it calls. `refresh` refills
 * the card and the tiles together and signals once, while `lesson` is set apart from them by the
 * tutorial. The back and next buttons reach the menu through the two interfaces it implements.
 */
#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The hub of a career.
class MainMenu : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainMenuSceneBase)

public:
    // The tutorial's steps that hold something back; `FREE_PLAY` at any other time.
    enum Lesson { VIEW_ROSTER, BUY_A_PLAYER, SIGN_SPONSOR, FREE_PLAY };
    Q_ENUM(Lesson)

private:
    // Starts at `FREE_PLAY` and changes only when the tutorial is at one of the three named steps.
    KIVO_STATE(Lesson, lesson, FREE_PLAY);

    // The club's card.
    KIVO_STATE(QString, clubName);
    KIVO_STATE(QColor, clubColor);
    KIVO_STATE(QString, leagueLogo);
    KIVO_STATE(QString, competition);
    KIVO_STATE(int, seasonYear);
    KIVO_STATE(int, leaguePosition);
    KIVO_STATE(QString, positionSuperScript);

    // The tiles.
    KIVO_STATE(int, squadSize);
    KIVO_STATE(bool, isTrainingUnlocked);
    // The number of empty entries among the training slots.
    KIVO_STATE(int, freeTrainingSlots);
    KIVO_STATE(int, academyLevel);
    KIVO_STATE(bool, isSponsorSlotOpen);
    // Left empty while a sponsor slot is open.
    KIVO_STATE(QStringList, sponsorLogos);
    KIVO_STATE(bool, isChallengeClaimable);

    Q_INVOKABLE void onClickRoster();
    Q_INVOKABLE void loadStandings();

    void refresh() override;
    void onClickBack() override;
    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Match Center"; }

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    void fillClubCard();
    void fillTiles();
    void renderTutorial();
    void onExitConfirmed();
    // Static, so that the callback of a save can call it again without holding on to a menu.
    static void onClickStartupScreen();
};

} // namespace kivo
