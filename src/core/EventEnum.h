#pragma once

// The game moments the event bus carries; the comment gives the argument each one sends.
enum class EventEnum {
    StopAttack = 0,    // int: the stickmen's next animation state (1 running, 0 idle, else that state)
    StopShooting = 1,  // int, ignored: attacking starts again after a turn
    EndWinGold = 2,    // int: the end payout's gold
    UpGold = 3,        // none: the gold balance changed
    WeaponSkin = 4,    // int: the chosen weapon skin
    RewardImg = 5,     // int: the chosen character skin
};

// Keys set aside for screen refreshes; nothing sends them yet. Kept apart from EventEnum so
// that value 0 of one never reaches listeners of the other.
enum class EventUIEnum {
    UpdateGoldText = 0,
    UpdateTitleState = 1,
    UpdateLevelText = 2,
};
