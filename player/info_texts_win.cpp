#include "player/info_texts.h"

void BuildInfoTexts(ModRecord&, const char*, const char*)
{
}
