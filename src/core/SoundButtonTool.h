#pragma once
#include "platform/core/Behaviour.h"

// A marker that button templates carry; it does nothing by itself.
class SoundButtonTool : public Behaviour {};
