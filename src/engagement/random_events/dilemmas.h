#pragma once

#include "engagement/random_events/random_event.h"

#include <array>

namespace kivo {

// What the coach may report.
inline constexpr auto CLUB_DILEMMAS = std::to_array<Dilemma>({
    {.title = "Mold in the stadium!",
     .text = "Hi Boss, unforunately we have found some mold in the stadium. This will need some fixing!",
     .yes = {"Fix it", EventEffect::PAY},
     .no = {"Ignore it", EventEffect::LOSE_REPUTATION}},
    {.title = "Fake News!",
     .text = "Hi Boss, there has been news about how you illegally fund the club with oil money. Do you want to set "
             "things straight with a press conference?",
     .yes = {"Yes I do", EventEffect::PAY},
     .no = {"Ignore it", EventEffect::LOSE_REPUTATION}},
    {.title = "Match fixing!",
     .text = "Hi Boss, there are rumours that your backroom staff are involved in spot fixing. Should we pay off the "
             "bookies to keep things quiet?",
     .yes = {"Yes", EventEffect::PAY},
     .no = {"Ignore it", EventEffect::LOSE_REPUTATION}},
    {.title = "Players want a bonus!",
     .text = "Hi Boss, I just want you to know that the players are expecting a bonus after their recent performances. "
             "What do you think?",
     .yes = {"Sounds good", EventEffect::PAY},
     .no = {"Ignore", EventEffect::SQUAD_UNHAPPY}},
    {.title = "Disease Outbreak!",
     .text = "Hi Boss, there has been an outbreak of disease in our stadium. This is going to cost us!",
     .yes = {"Sanitize it", EventEffect::PAY},
     .no = {"Ignore it", EventEffect::LOSE_REPUTATION}},
    {.title = "Team bus broke down!",
     .text = "Hi Boss, the team bus broke down today. The players will have to walk to the stadium unless we fix it.",
     .yes = {"Fix it", EventEffect::PAY},
     .no = {"Let them walk", EventEffect::SQUAD_UNHAPPY}},
    {.title = "Cockroaches!",
     .text = "Hi Boss, there have been reports of a cockroach infestation in the stadium. This is going to cost us!",
     .yes = {"Fix it", EventEffect::PAY},
     .no = {"Ignore it", EventEffect::LOSE_REPUTATION}},
});

// What a player may come with.
inline constexpr auto PLAYER_DILEMMAS = std::to_array<Dilemma>({
    {.text = "Hi Boss, it might have been that dodgy Mexican yesterday but I'm not feeling too good.",
     .yes = {"See Specialist", EventEffect::PAY},
     .no = {"Ignore It", EventEffect::SICKNESS, "Food Poisoning"}},
    {.text = "Hi Boss, I'm not feeling too good. It looks like I might have picked up Covid-19.",
     .yes = {"See Specialist", EventEffect::PAY},
     .no = {"Ignore It", EventEffect::SICKNESS, "Covid-19"}},
    {.text = "Hi Boss, I think my recent performances are deserving of a bonus. What do you think?",
     .yes = {"Yes, I agree", EventEffect::PAY},
     .no = {"No way", EventEffect::PLAYER_UNHAPPY}},
    {.text = "Hi Boss, I'd love to go on a training camp to improve my skills. Will you pay for it?",
     .yes = {"I'll pay", EventEffect::PAY_FOR_TRAIT},
     .no = {"No way", EventEffect::PLAYER_UNHAPPY}},
    {.text = "Hi Boss, my family has a Covid-19 emergency. Can I get some time off?",
     .yes = {"Of course", EventEffect::TIME_OFF},
     .no = {"No way", EventEffect::PLAYER_UNHAPPY}},
    {.text = "Hi Boss, I have been feeling a little down lately. Can I get some time off?",
     .yes = {"Of course", EventEffect::TIME_OFF},
     .no = {"No way", EventEffect::PLAYER_UNHAPPY}},
});

} // namespace kivo
