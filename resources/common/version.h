// The starters' version, in one place: the version blocks of both programs
// and the release's name (scripts/release) are made from it.
#define STARTER_VERSION_MAJOR 2
#define STARTER_VERSION_MINOR 8

#define STARTER_VERSION_STRING_(major, minor) #major "." #minor
#define STARTER_VERSION_STRING(major, minor) STARTER_VERSION_STRING_(major, minor)
#define STARTER_VERSION_TEXT STARTER_VERSION_STRING(STARTER_VERSION_MAJOR, STARTER_VERSION_MINOR)
