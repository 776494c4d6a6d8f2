#pragma once

#include <QString>

namespace kivo {

// Every address that the game talks to or opens. Read one at the moment of use: four can be replaced remotely.
struct RemoteSettingsManager {
    // The defaults, from the publisher's settings.
    RemoteSettingsManager();

    static const RemoteSettingsManager& get();
    // Asks the remote settings service for fresh values.
    static void forceRemoteSettingsUpdate();

    QString timestampURI;
    QString feedbackURI;
    QString promoURI;
    QString loggingURI;
    QString topScoresURI;
    QString topScoresLastWeekURI;
    QString getFriendsReferredURI;
    QString getSubmitReferralURI;
    QString submitScoreThisWeekURI;
    QString submitScoreURI;

    // Empty when the publisher has not set them.
    QString fbPageURI;
    QString twitterURI;
    QString igPageURI;
};

} // namespace kivo
