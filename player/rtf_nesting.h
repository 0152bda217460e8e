// How deeply an RTF text nests its groups, and a copy that nests them no
// deeper than a rich-edit control can bear. No Windows header here.
#pragma once

#include <cstddef>
#include <string>

// Wine's rich edit ends the program on groups nested about 60 deep (an
// assertion, and a page fault past 120); 30 are read well. Descriptions come
// from downloads: deeper nesting never reaches the control.
constexpr int kDeepestRtfNesting = 24;

// The deepest group nesting of the RTF text: its first length bytes, or up
// to its first zero byte, which ends the stream. Escaped braces ("\{", "\}")
// and the two characters of a "\'" escape are no groups.
int RtfNestingDepth(const char* text, std::size_t length);

// The same text with every group deeper than kDeepestRtfNesting merged into
// the group around it: its braces dropped, its characters and control words
// kept. Up to the first zero byte, like the depth.
std::string FlattenDeepRtf(const char* text, std::size_t length);
