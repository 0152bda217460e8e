// Access keys of control texts ("&Play" is pressed as Alt+P). No Windows
// header here.
#pragma once

// The character after the text's single '&', or 0 when it has none ("&&" is
// a literal ampersand).
char AccessKeyOf(const char* text);

// Of count controls that share one key, in tab order, the one a press of it
// moves to: the first after current, wrapping around; current is the index of
// the control that has the focus, or -1 when none of them has it.
int NextKeyHolder(int count, int current);
