#pragma once

#include <string_view>

namespace kivo {

class Archive;

// Tells a career from before version 1 what has changed, once on each of three screens.
struct VersionManager {
    static constexpr std::string_view SAVED_NAME = "VersionManager";
    static constexpr int CURRENT_VERSION = 1;

    int version = 0;
    bool mainMenuNoticeForVersionOneShown = false;
    bool playerContractNoticeForVersionOneShown = false;
    bool attributesGainNoticeForVersionOneShown = false;

    void showMainMenuVersionUpgradeNotice() { showUpgradeNotice(mainMenuNoticeForVersionOneShown); }
    void showContractUpgradeNotice() { showUpgradeNotice(playerContractNoticeForVersionOneShown); }
    void showAttributesGainUpgradeNotice() { showUpgradeNotice(attributesGainNoticeForVersionOneShown); }

    void savedFields(Archive& archive);

private:
    void showUpgradeNotice(bool& alreadyShown) const;
};

} // namespace kivo
