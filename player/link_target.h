// Which clicked links the player starter hands to the shell. No Windows
// header here.
#pragma once

#include <cstddef>

// A description comes from a downloaded mod, so its links are outside input:
// only web and mail links (http:, https:, ftp:, mailto:, in any letter case)
// may be opened, and a link beginning with "www." is opened as "http://" plus
// the link. Anything else, a file: link or a bare name that the shell would
// look up as a program, is refused. Rewrites link in place; false when it is
// refused or the rewritten link would not fit room.
bool PrepareLinkToOpen(char* link, std::size_t room);
