#pragma once

#include "core/career/new_career.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// What the team builders of both editions share: the logo, the club's name, the currency, and Create Team.
class TeamBuilderScene : public kivo::SceneWithoutManagerBaseBehavior,
                         public BackButtonInterface,
                         public NextButtonInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A team builder derives from it")
    KIVO_STATE(QStringList, logos);
    KIVO_STATE(int, logoIndex);
    KIVO_STATE(QString, clubName);
    KIVO_STATE(QString, homeTown);
    KIVO_STATE(QString, homeFlag);
    KIVO_STATE(QStringList, currencyOptions);
    KIVO_STATE(int, currencyIndex);

    Q_INVOKABLE void onNewLogoSelected(int index);
    Q_INVOKABLE void onTeamNameChanged(const QString& name);
    Q_INVOKABLE void onCurrencyChanged(int index);

    void onClickBack() override;
    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Create Team"; }

protected:
    void onStart() override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

    virtual void updateUX();
    void selectCurrencyOfHomeCountry();

    // A builder keeps the city, the league and the coach up to date.
    NewCareer m_career;

private:
    QString defaultClubName() const;
};

} // namespace kivo
