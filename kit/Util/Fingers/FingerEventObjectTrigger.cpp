// FingerEventObjectTrigger: a component of events only.
#include "kit/Util/Fingers/FingerEventObjectTrigger.h"
