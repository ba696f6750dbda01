#include "dictionary/CharSets.h"

TCharSet WordChars = DefaultWordChars;
