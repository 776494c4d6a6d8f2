/*
 * Fills the merchandise screen once, at its start, with the club's look, its merchandise income
 * and its reputation.
 */
#include "club/merchandise/ui/merchandise_scene.h"

#include "core/career/game.h"
#include "core/money/bank.h"
#include "core/team/merch.h"

namespace kivo {

void MerchandiseScene::onStart() {
    club = ClubLook::of(*playerTeam());
    incomePerMatch = game().merch->getMerchIncome();
    incomeThisSeason = game().bank->merchIncomeThisSeason;
    reputation = game().reputation();
}

} // namespace kivo
