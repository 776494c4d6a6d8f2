/*
 * Plays the training screens as a user would: picking a trainee, expanding the facility, and
 * buying packs and giving them to players. The fixture supplies a squad of twenty-five and can put
 * chosen packs on sale with 100 coins in hand. Most results are read after a restart, so they show
 * what was saved and not just what was on screen. A bought pack leads to the choice of a player,
 * and the payment counts only together with that choice or with a save that remembers it.
 */
#include "club/training/training_packs.h"
#include "club/training/ui/player_select_scene.h"
#include "club/ui/building_a_squad.h"
#include "core/money/bank.h"
#include "platform/text.h"
#include "playtest/analytics_sent.h"
#include "support/played_matches.h"

namespace kivo {

TEST_F(BuildingASquad, ATraineeGainsAPointInFourMatchesAndFillsOnlyOneSlot) {
    // Kept as a number, since star() finds the loaded player after a restart.
    const int aggression = star().currentSkill.aggression();
    game.run(R"(tap Training
                dismiss
                tap "Pick Player"
                tap Select 1
                tap @skill
                tap Aggression
                tap "Expand Facility"
                tap @yes
                expect "Level 2"
                tap "Pick Player"
                scene player_select
                absent Wickramasinghe)");
    restart();
    // The second level took 200'000 of the 500'000 and raised the reputation from 10 to 12.
    EXPECT_EQ(career().bankBalance(), 300'000);
    EXPECT_EQ(career().reputation(), 12);
    // Three sessions bring him one short of a gain, which the progress picture shows; the fourth
    // match then gives the point.
    for (int match = 0; match < 3; ++match) {
        playRound();
    }
    game.open("training");
    game.galleryShot("overlay_training_progress");
    playRound();
    restart();
    EXPECT_EQ(career().training->playersBeingTrained.front()->trainingGainFromLastSession, 1);
    EXPECT_GT(star().currentSkill.aggression(), aggression);
}

TEST_F(BuildingASquad, EachKindOfPackIsPaidForAndMustBeApplied) {
    // A full copy, so the packs applied to the star leave these values alone.
    const Player before = star();
    openPacks({std::make_shared<BattingSkillGainTrainingItem>(1, 2),
               std::make_shared<BowlingSkillGainTrainingItem>(3, 6), std::make_shared<ContractExtensionTrainingItem>(3),
               std::make_shared<PlayerAttributeTrainingItem>(BattingAttribute::THRIVES_AGAINST_SPIN)});
    for (int pack = 0; pack < 4; ++pack) {
        // Going back must not leave the choice of player, as the pack is already bought. A used
        // pack loses its button, so the first one left belongs to the next pack.
        game.run("tap Buy 1\ntap @yes\nscene player_select\nback\nwait 0.1");
        ASSERT_TRUE(game.isOn("player_select"));
        game.galleryShot("overlay_trait_pack_apply");
        game.run("tap Select 1\nscene training");
    }
    EXPECT_FALSE(game.canTap({"Buy"}));
    EXPECT_EQ(analyticsSentBy(game).count(R"("map","event":"event_spend_coins","type":"training_pack_bought")"), 4);

    restart();
    EXPECT_EQ(career().coinManager->coins(), 100 - 5 - 15 - 5 - 10);
    // The batting pack adds 1 + 2 and the bowling pack 3 + 6, spread over two skills each.
    EXPECT_EQ(star().currentSkill.battingSum(), before.currentSkill.battingSum() + 3);
    EXPECT_EQ(star().currentSkill.bowlingSum(), before.currentSkill.bowlingSum() + 9);
    EXPECT_EQ(star().currentContract->yearContractExpiring, before.currentContract->yearContractExpiring + 3);
    EXPECT_TRUE(star().currentSkill.hasAttribute(BattingAttribute::THRIVES_AGAINST_SPIN));
    // He started with this weakness, and the opposite trait removed it.
    EXPECT_FALSE(star().currentSkill.hasAttribute(BattingAttribute::POOR_AGAINST_SPIN));
}

TEST_F(BuildingASquad, APaidPackIsNeverLostNorAppliedTwice) {
    const int expiry = star().currentContract->yearContractExpiring;
    openPacks({std::make_shared<ContractExtensionTrainingItem>(3)});
    // Puts the rigged pack and the 100 coins into the save, to which the game returns when it is
    // closed too early.
    restart();

    // Closed while choosing, the game has saved neither the payment nor the purchase.
    game.run("tap Training\ndismiss\ntap \"Training Packs\"\ntap Buy\ntap @yes\nscene player_select");
    game.runFile("journeys/steps/save_and_continue.play");
    EXPECT_EQ(career().coinManager->coins(), 100);

    // Saved while choosing, it asks again in the training screen.
    game.run("tap Training\ndismiss\ntap \"Training Packs\"\ntap Buy\ntap @yes\nscene player_select");
    // This restart goes through the main menu first, so unlike the one above it keeps the purchase
    // that still waits for a player.
    restart();
    game.run("tap Training\nscene player_select\ntap Profile 1\nscene player_view");

    // A prize won on the way from that profile is applied first.
    PlayerSelectScene::loadForPack(std::make_shared<ContractExtensionTrainingItem>(2));
    game.run(R"(expect "+2 years"
                tap Select 1
                scene player_view
                back
                expect "+3 years"
                tap Select 1
                scene training
                wait 1)");
    // The pause gives a pack that was still waiting the time to open the choice again; staying
    // here shows that none is left.
    EXPECT_TRUE(game.isOn("training"));
    // Only the bought pack cost its 5 coins; the prize was free, and both extensions count.
    EXPECT_EQ(career().coinManager->coins(), 95);
    EXPECT_EQ(star().currentContract->yearContractExpiring, expiry + 2 + 3);
}

TEST_F(BuildingASquad, APackThatSuitsNobodyCostsNothing) {
    // Nobody can gain a trait he already has, so the pack finds no eligible player.
    for (const auto& player : club().players) {
        player->currentSkill.addAttributeIfAbsent(BattingAttribute::FINISHER);
    }
    openPacks({std::make_shared<PlayerAttributeTrainingItem>(BattingAttribute::FINISHER)});
    game.run("tap Buy\nexpect \"No Players!\"");
    game.galleryShot("overlay_no_players");
    game.run("tap Market\nscene market");
    EXPECT_EQ(career().coinManager->coins(), 100);
    EXPECT_FALSE(career().training->trainingItems.front()->isUsed);
}

} // namespace kivo
