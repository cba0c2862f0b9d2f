#pragma once
#include "ui/LangText.h"

// The same label as LangText under the second name the screens' assets use for it.
class LanguageText : public LangText {};
