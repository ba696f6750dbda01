/*
 * Gives the shared, changeable word set its starting value, DefaultWordChars.
 */
#include "engine/CharSets.h"

TCharSet WordChars = DefaultWordChars;
