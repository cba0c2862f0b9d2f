/*
 * Registers LanguageText under its own name; its behaviour is inherited from LangText.
 */
#include "ui/LanguageText.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(LanguageText);
