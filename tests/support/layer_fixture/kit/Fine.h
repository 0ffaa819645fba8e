// Fixture: a kit header that includes only layers below it.
#include "framework/Utils/ZunUtils.h"
#include "kit/Own.h"
