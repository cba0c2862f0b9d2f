#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// What the weapon and character cells of the skin screen share: the id a cell's name
// gives, the 3D preview of a new skin, and whether the draw is running.
namespace SkinCells {

constexpr int Skins = 8;  // ids 0 ... 7 on both pages

// The cell's name read as its skin id; -1 for a name that is no id of a skin.
int IdOf(const GameObject& cell);
// Shows the preview stage with one model (Type 0 weapon, 1 character) over its backdrop.
void Preview(int Type, int id);
// A draw is under way: choices then send no selection event.
bool DrawRunning();
void Show(const Ref<GameObject>& object, bool shown);
void PlayButton();

}  // namespace SkinCells
