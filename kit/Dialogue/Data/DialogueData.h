// Every data class of a branching dialogue, complete.
#pragma once

#include "kit/Dialogue/Data/DialogueChoiceItem.h"
#include "kit/Dialogue/Data/DialogueFrame.h"
#include "kit/Dialogue/Data/DialogueFrameSequence.h"
#include "kit/Dialogue/Data/DialogueInput.h"
#include "kit/Dialogue/Data/DialogueListen.h"
#include "kit/Dialogue/Data/DialogueMultiChoice.h"
#include "kit/Dialogue/Data/DialogueNPC.h"
#include "kit/Dialogue/Data/DialogueOption.h"
