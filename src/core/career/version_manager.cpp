/*
 * Shows the upgrade notice and stores the flags that stop it from repeating. The three public
 * methods each pass their own flag by reference, so one screen's notice does not silence
 * another's.
 */
#include "core/career/version_manager.h"

#include "core/host.h"
#include "foundation/archive/archive.h"

namespace kivo {

void VersionManager::showUpgradeNotice(bool& alreadyShown) const {
    if (version == CURRENT_VERSION || alreadyShown) {
        return;
    }
    // Writes through to the caller's member, which is how a const method can record it.
    alreadyShown = true;
    Host::get().showNotice(
        "New Update, Big Changes!",
        "Hello! In this update we have made finances easier to manage by removing the concept of player wages. "
        "Instead, there is now a fixed transfer fee to be paid up front. Hope you like it!");
}

// Each value is stored under its quoted key, so keep the keys when renaming members.
void VersionManager::savedFields(Archive& archive) {
    archive.field("version", version);
    archive.field("mainMenuNoticeForVersionOneShown", mainMenuNoticeForVersionOneShown);
    archive.field("playerContractNoticeForVersionOneShown", playerContractNoticeForVersionOneShown);
    archive.field("attributesGainNoticeForVersionOneShown", attributesGainNoticeForVersionOneShown);
}

} // namespace kivo
