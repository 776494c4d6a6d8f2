/*
 * Turns a deal into what its panel shows. The deal must have a brand, and the seasons left are
 * worded as "1 season" or "2 seasons".
 */
#include "club/sponsors/ui/sponsor_deal.h"

#include "club/sponsors/sponsor.h"
#include "platform/text.h"

namespace kivo {

SponsorDeal SponsorDeal::of(const Sponsor& sponsor) {
    return {.name = qs(sponsor.info->name),
            .picture = qs(sponsor.info->spritePath),
            .perGame = sponsor.moneyPerGame,
            .perWin = sponsor.moneyPerWin,
            .seasonsLeft = sponsor.seasonsLeft == 1 ? "1 season" : QString("%1 seasons").arg(sponsor.seasonsLeft)};
}

} // namespace kivo
