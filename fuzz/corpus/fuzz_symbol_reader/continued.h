#define ID_CONTINUED \
        32780
#define ID_CAST ((UINT)32781) /* cast */
#define ID_NEGATIVE -32757
#if 0
#define ID_OFF 1
#else
#define ID_ON (WORD) 2
#endif
#undef ID_ON
#define _APS_NEXT_COMMAND_VALUE \
    0x8010
