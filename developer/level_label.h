// The label beside the message-level trackbar.
#pragma once

// Shows the level of the trackbar's position in the label and highlights the
// trackbar's range from 0 to that position.
void UpdateLogLevelLabel();
