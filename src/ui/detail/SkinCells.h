#pragma once
#include <string>

#include "core/EventEnum.h"
#include "core/EventUtil.h"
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
// A press on a complete cell: the button sound, and the selection event unless a draw is
// running. False (and nothing done) for a cell not complete or of no skin.
bool PressChoice(int id, bool complete, EventEnum selection);
// The cell's selection frame shows when the chosen skin is the cell's.
void Frame(const Ref<GameObject>& select, int id, EventArg chosen);
void PlayButton();

}  // namespace SkinCells
