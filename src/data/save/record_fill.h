// Gives the lists of a record the lengths that the design tables and their readers call for.
#pragma once

#include "data/save/player_record.h"

namespace lumora {

// The character that a new player runs with, and the other one that is theirs from the start.
inline constexpr int kFirstCharacter = 34;
inline constexpr int kSecondCharacter = 23;
inline constexpr int kFirstPet = 0;

// Whatever it adds is as a new player has it, except that it chooses no character or pet.
void FillRecord(SaveGame::DataSaveDetailNew& record);

// From the design: a character's first boost levels, and its number of looks with the base one.
std::array<int, 4> InitialItemLevels(int character);
int DesignSkinCount(int character);

}  // namespace lumora
