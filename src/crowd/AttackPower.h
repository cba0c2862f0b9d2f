#pragma once

// What the stored attack-power level does in a run: every level above the first adds a
// fifth of a bullet's own damage to each shot of the crowd, so level 1 shoots as the
// bullet templates say, level 5 with 1.8 times that and level 10 with 2.8 times. A barrier,
// which counts hits rather than damage, loses that factor in hit points per bullet. The
// level is read when a stickman starts (as its attack speed is): an upgrade bought between
// runs arms the crowd of the next run. Shots of the track's own guns are not the crowd's
// and keep a factor of 1.
struct AttackPower {
    static constexpr float StepPerLevel = 0.2f;

    // The damage factor of the attack-power level `level` (levels below 1 read as 1).
    static float Factor(int level);
    // The factor of the stored attack-power level.
    static float Stored();
};
