//{{NO_DEPENDENCIES}}
// Test project for the command line tool.
//
#define IDR_MAINFRAME                   128
#define ID_EDIT_RED                     32771
#define ID_EDIT_GREEN                   32772
#define ID_EDIT_BLUE                    32773

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        129
#define _APS_NEXT_COMMAND_VALUE         32774
#define _APS_NEXT_CONTROL_VALUE         1000
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
