// HorizontalLayoutGroup: declared with its base in HorizontalOrVerticalLayoutGroup.h.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
