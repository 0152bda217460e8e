/*
 * Finds a text's access key and picks the next holder by index alone.
 */
#include "core/dialog/access_key.h"

char AccessKeyOf(const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '&')
            continue;
        if (c[1] != '&')
            return c[1];
        ++c;  // "&&" shows one ampersand
    }
    return 0;
}

int NextKeyHolder(int count, int current)
{
    if (count <= 0)
        return -1;
    // With 3 holders, 0 gives 1, while 2 or -1 gives 0.
    return current < 0 || current >= count - 1 ? 0 : current + 1;
}
