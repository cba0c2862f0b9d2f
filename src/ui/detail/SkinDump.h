#pragma once

// The state dump's "skins" section: the chosen skins, what is owned and unlocked, the
// fragments, and the draw as it stands.
namespace SkinDump {

void Register();

}  // namespace SkinDump
