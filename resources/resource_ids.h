// Resource and control ids, shared by the resource scripts, the code and the
// test driver.
#pragma once

#define IDD_STARTER 1
#define IDB_ICON_STRIP 1
#define IDB_LARGE_ICON_STRIP 2  // the same pictures at 64 x 64
#define IDI_STARTER 1
#define IDS_RTF_HEADER 1
#define IDS_VERSION_LABEL 2

// Texts of the game run's undo and of the recovery, in both programs.
#define IDS_UNDO_LEFT_HEADER 100
#define IDS_UNDO_LEFT_OVERRIDE 101
#define IDS_UNDO_LEFT_DESCRIPTOR 102
#define IDS_UNDO_LOST_DESCRIPTOR 103
#define IDS_UNDO_LEFT_ARCHIVE 104
#define IDS_UNDO_LEFT_FOOTER 105
#define IDS_UNDO_HELD 106
#define IDS_BUTTON_TRY_AGAIN 107
#define IDS_BUTTON_LEAVE_FOR_NOW 108
#define IDS_WAIT_FOR_GAME 109
#define IDS_BUTTON_STOP_WAITING 110
#define IDS_WAIT_GAME_RUNS 111
#define IDS_BUTTON_PUT_BACK_NOW 112
#define IDS_BUTTON_KEEP_WAITING 113
#define IDS_JOURNAL_DAMAGED 120
#define IDS_BUTTON_KEEP_ASIDE 121
#define IDS_UNDO_NOT_YET 122

#define IDC_MOD_LIST 1001
#define IDC_PLAY 1002
#define IDC_EDITOR 1003
#define IDC_INFO_PANE 1004
#define IDC_DESCRIPTION_PANE 1005
#define IDC_PARAMETERS_LABEL 1006
#define IDC_PARAMETERS 1007
#define IDC_REPARSE 1008
#define IDC_WINDOW_MODE 1009
#define IDC_NO_MUSIC 1010
#define IDC_NO_SOUND 1011
#define IDC_LEVEL_LABEL 1012
#define IDC_LEVEL_CAPTION 1013
#define IDC_LEVEL 1014
#define IDC_CONVERT_TEXTURES 1015
#define IDC_CONVERT_DATA 1016
#define IDC_CONVERT_ALL 1017
#define IDC_PHYSICAL_FIRST 1018

// Hidden labels just before the list and the panes in the tab order: screen
// readers speak them as the names of the controls after them.
#define IDC_MOD_LIST_LABEL 1019
#define IDC_INFO_PANE_LABEL 1020
#define IDC_DESCRIPTION_PANE_LABEL 1021

// The starters' own messages about a game run that cannot go as the mod says.
#define IDS_NAME_NOT_PLAIN 200
#define IDS_PATH_TOO_LONG 201
#define IDS_DESCRIPTOR_NOT_IN_PLACE 202
#define IDS_OVERRIDES_NOT_WRITTEN 203
#define IDS_ARCHIVE_MISSING 204
#define IDS_ARCHIVE_NOT_ACTIVATED 205
#define IDS_START_WITHOUT_CHANGE 206
#define IDS_START_NOT_LISTED 207
#define IDS_BUTTON_START_WITHOUT 208
#define IDS_BUTTON_DO_NOT_START 209
#define IDS_ARCHIVE_NOT_PARKED 220

// The end of a list that a box names only in part.
#define IDS_MORE_NOT_NAMED 240
