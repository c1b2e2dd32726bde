#pragma once

#include "motion/format/Key.h"
#include "source/WordReader.h"

namespace zelmora::bake {

// Each reads the rest of a statement about one side's limb.

void readShoulder(WordReader& words, Key& key, Side side);
void readArm(WordReader& words, Key& key, Side side);
void readElbow(WordReader& words, Key& key, Side side);
void readHand(WordReader& words, Key& key, Side side);
void readLeg(WordReader& words, Key& key, Side side);
void readKnee(WordReader& words, Key& key, Side side);
void readFoot(WordReader& words, Key& key, Side side);

} // namespace zelmora::bake
