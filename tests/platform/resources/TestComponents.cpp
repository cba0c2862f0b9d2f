/*
 * Registers the test components so that templates can create them by type name.
 */
#include "TestComponents.h"

REGISTER_COMPONENT(TestLink);
REGISTER_COMPONENT(TestKinds);
REGISTER_COMPONENT(TestProbe);
