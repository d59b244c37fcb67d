#define IDR_MAINFRAME                   128
#define	ID_X	0x8006
 #define INDENTED 1
#define APSTUDIO_INVOKED
#define MAX(a, b) ((a) > (b))
#ifdef APSTUDIO_INVOKED
#define _APS_NEXT_COMMAND_VALUE         32771L
#endif
