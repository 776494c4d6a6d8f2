/*
 * Tests the screens on which a squad is bought, sold, renewed, edited and scouted, by tapping
 * through them and then checking the career. Bids, offers, coins and cash are set directly,
 * because the generated ones differ from run to run. Several tests restart the game before they
 * check, so that only saved changes pass. The refusals matter as much as the successes: a lack of
 * money, an ongoing match or an early exit must leave the career whole. The last test starts its
 * own game without a server to show what happens when the time is unknown.
 */
#include "club/ui/building_a_squad.h"

#include "club/contracts/contract_offer.h"
#include "club/market/market.h"
#include "club/training/training_packs.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "club/youth_academy/youth_player.h"
#include "core/money/bank.h"
#include "match/controller/match_controller.h"
#include "platform/text.h"
#include "playtest/analytics_sent.h"
#include "playtest/loopback_server.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"

#include <gtest/gtest.h>

namespace kivo {

TEST_F(BuildingASquad, ASalePaysTheTrueAmountAndHoldsWhenTheScreenIsLeftEarly) {
    openBid(0);
    game.expect("Are you interested in selling?");
    game.galleryShot("player_transfer_negotiation");
    game.run("tap Negotiate\ntap @price 4\nexpect 25%");
    game.galleryShot("overlay_transfer_haggling");
    {
        // The fourth price has a chance of 25%, and a draw of 25 is the highest that still sells.
        // The block keeps the script to this one negotiation.
        const ScriptedDraws draws({25});
        game.tap({"Negotiate Price"});
    }
    game.expect("has been transferred to Thiruvananthapuram Kookaburras");
    game.galleryShot("overlay_transfer_success");
    game.run("back\nscene roster_user");

    // The first player has gone, so place 0, and star() with it, now means the one who stood
    // behind him.
    openBid(0);
    game.run("tap Negotiate\ntap @price 2");
    {
        // The second price is refused on 76, one above its chance of 75; the bid ends and the
        // player stays.
        const ScriptedDraws draws({76});
        game.tap({"Negotiate Price"});
    }
    EXPECT_FALSE(star().transferInterest);
    game.expect("transfer talks have broken down");
    game.galleryShot("overlay_transfer_failure");
    game.run("back\nscene roster_user");

    openBid(1);
    // Going back at once skips the success message, and the sale must still hold.
    game.run("tap \"Accept Bid\"\nback\nscene roster_user");
    restart();
    // Two of twenty-five were sold, one for the fourth price of 150'000 and one for the plain bid
    // of 100'000.
    EXPECT_EQ(club().getSquadSize(), 23);
    EXPECT_EQ(career().bankBalance(), 500'000 + 150'000 + 100'000);
}

TEST_F(BuildingASquad, NobodyLeavesOrSignsDuringAMatchAndOnlyOwnPlayersGetContracts) {
    const auto fixture = career().currentSeason()->getPlayerNextGame();
    const auto match = MatchController::create(fixture, club());
    // From here on a match is under way, which is what blocks the sale and the contract buttons
    // below.
    match->startUserGame();
    Navigation::loadPlayerView(club().players.front());
    game.scene("player_view");
    game.galleryShot("overlay_player_view_long_name");
    // The button is still shown during a match, but it can't be tapped.
    game.run("tap Details\nexpect \"Offer Contract\"");
    game.galleryShot("overlay_player_details_long_name");
    EXPECT_FALSE(game.canTap({"Release"}));
    EXPECT_FALSE(game.canTap({"Offer Contract"}));

    // The squad screen is passed by and the talks are opened directly, so the refusal has to come
    // from the talks themselves.
    bidFor(0);
    Navigation::loadPlayerTransferNegotitation(club().players.front());
    game.run("tap \"Accept Bid\"\nexpect \"Match Ongoing\"\ndismiss\ntap Negotiate\nexpect \"Match Ongoing\"");
    EXPECT_EQ(club().getSquadSize(), 25);

    // The user's club may be at home or away, so the rival is whichever side isn't his.
    const auto& rival = fixture->homeTeam->isUserTeam() ? fixture->awayTeam : fixture->homeTeam;
    Navigation::loadPlayerView(rival->players.front());
    game.run("scene player_view\nexpect \"Batting style\"\nabsent Contract\nabsent Release");
}

TEST_F(BuildingASquad, TooLittleCashOrTooFewCoinsChangesNothing) {
    // The lists must be filled before the offers are replaced, or the first visit to the market
    // would generate new ones over them.
    fillTimedLists();
    const auto unwilling = makePlayer(70, 70, 10, 10);
    const std::vector offered{makePlayer(30, 30, 10, 10), unwilling};
    career().market->players = offered;
    career().bank->setBalance(1'000);
    // Four coins are one short of the cheapest pack, which costs 5.
    career().coinManager->setCoins(4);
    const auto packs = career().training->trainingItems;
    // Each refusal ends by closing its message, so the next taps go on from the screen where the
    // last ones stopped. The order of the calls below therefore matters.
    const auto refuse = [this](const QString& taps, const QString& currency) {
        game.run(taps + "\nexpect \"Not Enough " + currency + "\"\ntap @no");
    };

    game.run("tap Market\nscene market\ndismiss");
    refuse("tap Refresh\ntap @yes", "Coins");
    refuse("tap @offer 2\ntap \"Negotiate anyway\"", "Coins");
    refuse("tap @offer 1\nscene player_contract_negotiation\ndismiss\ntap @next", "Money");
    refuse("open training\ndismiss\ntap @expand\ntap @yes", "Money");
    refuse("tap \"Training Packs\"\ntap Buy 1\ntap @yes", "Coins");
    refuse("tap Refresh\ntap @yes", "Coins");
    refuse("open youth_academy\ndismiss\ntap @expand\ntap @yes", "Money");
    refuse("tap \"Unlock Slot\" 1\ntap @yes", "Money");
    refuse("tap \"Scout a Player\"\nscene youth_academy_candidates\ndismiss\ntap Refresh\ntap @yes", "Coins");
    // Signing the pupil costs no coins and succeeds; only the wish to have him at once is refused,
    // so his training time must still be running.
    refuse("tap Sign 1\ntap @yes\ntap \"Make Available Now\"\ntap @yes", "Coins");

    game.expect("Academy training finishes in");
    EXPECT_EQ(career().bankBalance(), 1'000);
    EXPECT_EQ(career().coinManager->coins(), 4);
    EXPECT_EQ(career().reputation(), 10);
    // Compares the very same players in the same order, so a refresh that went through despite the
    // refusal would show.
    EXPECT_EQ(career().market->players, offered);
    EXPECT_EQ(career().training->level(), 1);
    EXPECT_EQ(career().training->trainingItems, packs);
    EXPECT_FALSE(packs.front()->isUsed);
    EXPECT_EQ(career().youthAcademyManager->currentLevel, 1);
    EXPECT_TRUE(career().youthAcademyManager->youthAcademySlots[1].isLocked);
}

TEST_F(BuildingASquad, CoinsRefreshTheMarketAndWinOverAnUnwillingPlayer) {
    game.run("tap Market\nscene market\ndismiss\nexpect \"New players available in 0:59\"");
    Market& market = *career().market;
    const auto firstOffered = market.players.front();
    const DateTime due = market.nextRefreshTime();
    // Exactly enough for one refresh and for talks with one unwilling player, which leaves 0 at
    // the end.
    career().coinManager->setCoins(25);
    game.run("tap Refresh\ntap @yes");
    EXPECT_NE(market.players.front(), firstOffered);
    // A paid refresh brings new players but doesn't put off the free one that is due anyway.
    EXPECT_EQ(market.nextRefreshTime(), due);

    const auto unwilling = makePlayer(60, 60, 10, 10);
    unwilling->setName("Venkatanarasimha Balasubramaniam");
    market.players = {unwilling};
    // He asks for a reputation of 30 and the club has 10, so he talks only after coins are paid.
    game.run(R"(expect "Required Reputation: 30"
                tap @offer)");
    game.galleryShot("overlay_player_chat_market");
    game.run(R"(tap "Negotiate anyway"
                scene player_contract_negotiation
                dismiss
                tap "Offer Contract")");
    EXPECT_TRUE(unwilling->isUserTeamPlayer());
    EXPECT_EQ(career().coinManager->coins(), 0);
    EXPECT_EQ(career().bankBalance(), 500'000 - 119'000);
    const QString sent = analyticsSentBy(game);
    // Each event must be sent exactly once, so a purchase reported twice fails as well.
    for (const QString event : {R"("event_spend_coins","type":"refresh_market_players")",
                                R"("event_spend_coins","type":"buy_player")", R"("event_market_purchase")"}) {
        EXPECT_EQ(sent.count(R"({"service":"map","event":)" + event), 1) << event.toStdString();
    }

    // Moves the last refresh 59 minutes back. Of the hour between refreshes at most 60 seconds are
    // left, and the wait covers them.
    market.lastMarketGenerationTime -= std::chrono::seconds(3'540);
    game.run("dismiss\nopen market\nexpect \"You have signed everyone\"\nwait 60");
    // The market was empty after the signing, so a name on screen proves that a new list came
    // while the screen stayed open.
    game.expect(qs(market.players.at(0)->name()));
}

TEST_F(BuildingASquad, AnOfferShowsTheRebateAndTaxAndChargesTheirTotal) {
    // With a round gone, the first year is no longer a full one, and a rebate is due.
    playRound();
    const auto player = makePlayer(50, 50, 10, 10);
    player->marketTax = 17'200;
    // Taken before the talks open, so the charge is compared with the price as it stood when the
    // offer was shown.
    const int total = ContractOffer(player).getTotalCost();
    const int before = career().bankBalance();
    Navigation::loadPlayerContractNegotitation(player);
    game.run("expect \"YEAR 1 REBATE\"\ndismiss");
    game.galleryShot("overlay_contract_rebate");
    game.run("tap \"Offer Contract\"");
    EXPECT_EQ(before - career().bankBalance(), total);
    // Without the rebate the price and tax would come to 103'200.
    EXPECT_LT(total, 86'000 + 17'200);
}

TEST_F(BuildingASquad, APlayerReleasedDuringTalksCannotBeRenewed) {
    Navigation::loadPlayerContractNegotitation(club().players.front());
    // The release leads to the main menu and not back to the talks, where his contract could still
    // be renewed.
    game.run("scene player_contract_negotiation\ndismiss\ntap @profile\ntap Release\ntap @yes\nscene main_menu");
    EXPECT_EQ(club().getSquadSize(), 24);
}

TEST_F(BuildingASquad, AnAvatarChangesOnlyOnSave) {
    // A copy, since a reference would follow the changes and compare equal to itself.
    const CustomAvatar before = star().profile.getCustomAvatar();
    Navigation::loadPlayerView(club().players.front());
    // Leaving the editor with a change asks first, and going on without saving must drop the
    // glasses.
    game.run(R"(tap Edit
                tap Glasses
                tap "Glasses 1"
                tap @back
                expect "Continue Without Saving"
                tap @yes
                scene player_view)");
    EXPECT_EQ(star().profile.getCustomAvatar(), before);

    game.run(R"(tap Edit
                tap "Hair Colour"
                tap "Hair Colour 7"
                tap "Head Gear"
                tap "Head Gear 1")");
    game.galleryShot("overlay_avatar_head_gear");
    game.run("tap Save\nscene player_view");
    EXPECT_EQ(analyticsSentBy(game).count(R"({"service":"map","event":"event_avatar_save")"), 1);
    restart();
    const CustomAvatar& after = star().profile.getCustomAvatar();
    EXPECT_FALSE(after.headgear.empty());
    // Saved head gear leaves the hair empty, but its colour is kept.
    EXPECT_TRUE(after.hair.empty());
    // The seventh colour on the screen is the last in the list.
    EXPECT_EQ(after.hairColor, KivoColor::getAllHairColors().back());
    // A part that wasn't touched must come through the save as it was.
    EXPECT_EQ(after.nose, before.nose);
    EXPECT_EQ(star().profile.playerFullName, "Venkatanarasimha Wickramasinghe");
}

TEST_F(BuildingASquad, APlayerMayBeSavedWithoutAName) {
    Navigation::loadPlayerView(club().players.front());
    // A name made of spaces alone is accepted and saved as an empty one.
    game.run(R"(tap Edit
                type @name "   "
                tap Save
                scene player_view)");
    game.galleryShot("player_view_blank_name");
    restart();
    EXPECT_EQ(star().profile.playerFullName, "");
}

TEST_F(BuildingASquad, CoinsBringANewPupilAtOnceWhoJoinsTheSquad) {
    fillTimedLists();
    // Pays for one refresh and for skipping the pupil's training, with nothing left over.
    career().coinManager->setCoins(15);
    // The last expected text shows that the slot is free for scouting again once the pupil has
    // signed his contract.
    game.run(R"(tap "Youth Academy"
                scene youth_academy
                dismiss
                tap "Scout a Player"
                scene youth_academy_candidates
                dismiss
                tap Refresh
                tap @yes
                tap Sign 3
                tap @yes
                scene youth_academy
                tap "Make Available Now"
                tap @yes
                tap "Offer Contract"
                scene player_contract_negotiation
                dismiss
                tap "Offer Contract"
                tap OK
                scene youth_academy
                expect "Scout a Player")");
    EXPECT_EQ(club().getSquadSize(), 26);
    // New players join at the end of the list, so the last one is the pupil.
    EXPECT_EQ(club().players.back()->age, 18);
    EXPECT_EQ(career().coinManager->coins(), 0);
    const QString sent = analyticsSentBy(game);
    for (const QString event :
         {R"("event_spend_coins","type":"refresh_youth_players")", R"("event_academy_player_signed")"}) {
        EXPECT_EQ(sent.count(R"({"service":"map","event":)" + event), 1) << event.toStdString();
    }
}

// The potential waits before it counts, after a new level as on opening the screen.
TEST_F(BuildingASquad, ARaisedAcademyWaitsBeforeCountingToItsNewPotential) {
    // The wait lets the count that runs on opening finish, so the value read next is settled.
    game.run("tap \"Youth Academy\"\nscene youth_academy\ndismiss\nwait 2");
    // Reads the number from the screen, not from the academy. With no text beside the label it
    // gives an empty string, which the comparison with the real number would reject.
    const auto potential = [] { return sight::textsAround("Potential", 2).value(0); };
    const QString before = potential();
    // After 0.4 seconds the level is raised but the count hasn't begun; a second later it must
    // have reached the new value.
    game.run("tap \"Level Up\"\ntap @yes\nwait 0.4");
    EXPECT_EQ(potential(), before);
    game.wait(1);
    EXPECT_EQ(potential(), QString::number(career().youthAcademyManager->getYouthAcademyPotentialModifier()));
    EXPECT_NE(potential(), before);
}

TEST(TimedLists, OfferNothingAndStartNoHourWithoutATrustedTime) {
    // Nothing answers at this address, so the game can't learn the time from a server.
    Playtest game({.serviceUrl = LoopbackServer::deadUrl()});
    game.run("open market\ndismiss\nexpect \"Could not reach the server\"");
    game.galleryShot("overlay_market_offline");
    EXPECT_FALSE(game.canTap({"Refresh"}));
    EXPECT_TRUE(GameManager::game().market->players.empty());

    YouthAcademyManager& academy = *GameManager::game().youthAcademyManager;
    // Candidates are generated by hand, and one is signed, to give the academy screen a pupil
    // whose training could start.
    academy.generateNewPotentialYouthCandidates();
    academy.potentialYouthCandidates.front()->profile.playerFullName = "Venkatanarasimha Balasubramaniam";
    academy.signCandidate(0, academy.potentialYouthCandidates.front());
    game.run("open youth_academy\ndismiss\nexpect \"Could not reach the server\"");
    game.galleryShot("overlay_academy_offline");
    EXPECT_FALSE(game.canTap({"Make Available Now"}));
    // A default time means that his hour hasn't begun. Starting it on the device's own clock would
    // fail here.
    EXPECT_EQ(academy.youthAcademySlots.front().unlockTime, DateTime{});
}

} // namespace kivo
